/*
 * Lays out the small question window and wraps its answers. init must come first, because the
 * setters write to the labels it creates. Buttons and the close button both answer through
 * answerOnce.
 */
#include "ui/DialogBox.h"

#include "ui/Ui.h"

namespace {
constexpr float kTextWidth = 480;
// Where the lines of a warning stand: clear above the buttons, whose tops are at 117, and below the text.
constexpr float kWarningBottom = 127;
constexpr float kWarningLine = 28;
constexpr float kWarningGap = 4;
constexpr float kTextTop = 266;
}  // namespace

bool DialogBox::init(std::string_view title, std::string_view content) {
    addBackground(CommponentGen::newBackgroundImg(570, 360));
    m_title = addTitle(title);
    m_content = place(ui::label(content, {.box = {kTextWidth, 136}}), {.at = {285, 194}});
    return true;
}

void DialogBox::setWarning(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    // Lines are placed from the top down. Two lines have their middles at 169 and 141; the text's
    // bottom is then 187, its box 79 high and its middle at 226.5.
    float middle = kWarningBottom + kWarningLine * (static_cast<float>(lines.size()) - 0.5f);
    for (const std::string& line : lines) {
        place(ui::label(line, {.size = 22, .color = ui::kLost, .box = {kTextWidth, kWarningLine}}),
              {.at = {285, middle}});
        middle -= kWarningLine;
    }
    const float textBottom = kWarningBottom + kWarningLine * static_cast<float>(lines.size()) + kWarningGap;
    m_content->setBox({kTextWidth, kTextTop - textBottom});
    m_content->setPosition({285, (kTextTop + textBottom) / 2});
}

void DialogBox::setTitle(std::string_view title) {
    m_title->setText(title);
}

void DialogBox::setContent(std::string_view content) {
    m_content->setText(content);
}

Callback DialogBox::answerOnce(std::function<void()> answer) {
    return {this, [this, answer = std::move(answer)] {
                // The guard works once closing has begun, so an answer that leaves the box open
                // can be given again.
                if (isClosing()) return;
                Director::get().holdTouchesAfterAnswer();
                answer();
            }};
}

SimpleButton* DialogBox::addCloseButton(int priority, std::function<void()> answer) {
    SimpleButton* button = MenuBase::addCloseButton(priority);
    // Without this the handlers set by MenuBase would run beside the answer. Closing the box is
    // now up to the answer.
    button->removeHandlers();
    button->onClick(answerOnce(std::move(answer)));
    return button;
}
