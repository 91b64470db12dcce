/*
 * Provides the name field of a rename form, with a label hanging out to its left and a random
 * button to its right. The field starts with a random name, and each press of the button replaces
 * its whole text. Typed text passes through onTextFieldInsertText, which refuses emoji and names
 * that would grow too wide. The owner can set m_onKeyboard to move its layout when the keyboard
 * comes or goes.
 */
#include "social/RenameBox.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "engine/widgets/MessageBox.h"
#include "net/Database.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "ui/Ui.h"

namespace {

constexpr int kRandomButtonPriority = -146;
constexpr float kFontSize = 30;
constexpr float kSpareWidth = 100;

// Each language names its own word files.
std::string randomLine(const char* fileKey) {
    const auto lines = StringUtil::split(StringUtil::trim(FileUtil::readFull(tr(fileKey))), "\n");
    // Without a line to choose from the remainder below would divide by zero.
    if (lines.empty()) return {};
    // The clock picks the line: with 100 lines, a reading of 1234 milliseconds takes the one at
    // index 34.
    return StringUtil::trim(lines[static_cast<unsigned>(Util::millisecondNow()) % lines.size()]);
}

}  // namespace

bool RenameBox::init() {
    Sprite* background = place(Sprite::create("name_show.png"), {.anchor = Anchor::BottomLeft});
    // The node is only as wide as the field's background, and the label and the button lie outside
    // it. This width is also what the length limit for names is taken from.
    setContentSize({background->width(), 70});
    setAnchorPoint(Anchor::Centre);
    place(ui::plain(tr("palaceRename.name"), kFontSize, {83, 52, 34}),
          {.at = {-10, background->height() / 2}, .anchor = Anchor::Right});
    m_randomButton =
        place(ui::textButton(tr("rnd.name"), {this, &RenameBox::randomBtnCallback},
                             {.size = {160, 68}, .color = ButtonColor::Yellow, .priority = kRandomButtonPriority}),
              {.at = {width() + 10, background->height() / 2}, .anchor = Anchor::Left});

    m_field = place(
        TextField::create(tr("palaceRename.textFieldWithPlaceHolder"), StrokeLabel::getCharacterFont(), kFontSize),
        {.at = {16, background->height() / 2}, .anchor = Anchor::Left});
    m_field->setTextColor({137, 85, 24});
    m_field->setPlaceholderColor({255, 247, 223});
    m_field->setHooks({.mayInsert = [this](std::string_view typed) { return onTextFieldInsertText(typed); },
                       .keyboardShown =
                           [this](Rect covered) {
                               // The hook may be unset, and calling an empty std::function would
                               // throw.
                               if (m_onKeyboard) m_onKeyboard(covered.size().height);
                           },
                       .keyboardHidden =
                           [this] {
                               if (m_onKeyboard) m_onKeyboard(0);
                           }});
    // This writes into m_field, so it can only run once the field has been made.
    randomBtnCallback();
    Vars::getInstance()->m_head.m_errorId = ErrorId::None;
    return true;
}

std::string RenameBox::getOneRandomName() {
    return randomLine("palaceRename.surnameFile") + randomLine("palaceRename.givenNameFile");
}

std::string RenameBox::addHuoxingwenToName(const std::string& name) {
    return randomLine("palaceRename.prefixFile") + name;
}

Node* RenameBox::refuse(const char* key) {
    return showMessageBox(tr("palaceRename.prompt"), tr(key), {{tr("btn.confirm"), {}}});
}

// Only a name that the server has accepted becomes the player's.
void RenameBox::randomBtnCallback() {
    // The result reads prefix, surname, given name, each drawn from its own file.
    m_field->setText(addHuoxingwenToName(getOneRandomName()));
}

bool RenameBox::onTextFieldInsertText(std::string_view typed) {
    // A line break is let through at once, without the emoji and width tests.
    if (typed == "\n") return true;
    const char* objection = nullptr;
    if (OCBridge::stringContainsEmoji(typed)) {
        // The name is measured as it would look after the insertion, in the field's own font size.
        // With a background 400 wide the limit is 300, and a name of exactly 300 still fits.
        objection = "palaceRename.containInvalidText";
    } else if (ui::plain(m_field->getText() + std::string(typed), kFontSize)->width() > width() - kSpareWidth) {
        objection = "palaceRename.nameExceedTextNumberLimit";
    }
    if (!objection) return true;
    // Keys pressed while the notice is open are refused as well, but one notice is enough to close.
    if (!m_notice || !m_notice->getParent()) m_notice = refuse(objection);
    return false;
}
