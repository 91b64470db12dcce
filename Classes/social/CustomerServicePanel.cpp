/*
 * Shows contact numbers from the system settings above a form whose text goes out through
 * UDIDUtil. A touch opens or closes the field's keyboard, the keyboard's hooks move the whole
 * panel, and sending closes it.
 */
#include "social/CustomerServicePanel.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "net/UDIDUtil.h"
#include "ui/Ui.h"

namespace {

constexpr float kFormX = 590;
constexpr float kFormWidth = 620;
constexpr Color kFieldColor{152, 192, 193};

// The caption is a language key, while the number is looked up under the setting's name in
// m_sysConf.
Node* contactLine(std::string_view captionKey, std::string_view setting) {
    const std::string number = Vars::getInstance()->m_sysConf->getProp(setting);
    return ui::row({ui::plain(tr(captionKey), 28, {6, 71, 72}),
                    ui::digits(number, {.size = 28, .color = {241, 98, 144}, .stroke = 0})},
                   12);
}

}  // namespace

bool CustomerServicePanel::init() {
    addWindow(ui::kFullWindow, tr("customer.title"));
    place(ui::fitted("guiderGirl.png", {250, 380}), {.at = {150, 20}, .anchor = Anchor::Bottom});
    addContacts();
    addForm();
    return true;
}

void CustomerServicePanel::addContacts() {
    Node* lines =
        ui::column({contactLine("customer.phone", "sys.servicePhone"), contactLine("customer.QQ", "sys.serviceChat")});
    place(ui::holding(ui::slice("service_wedget.png", {kFormWidth, 120}), lines), {.at = {kFormX, 470}});
}

void CustomerServicePanel::addForm() {
    Node* frame = place(ui::slice("service_input.png", {kFormWidth, 260}), {.at = {kFormX, 268}});
    m_field = frame->place(
        TextField::create(tr("customer.input.click"), StrokeLabel::getCharacterFont(), 25, {kFormWidth - 40, 228}),
        {.at = frame->centre()});
    m_field->setTextColor(kFieldColor);
    m_field->setPlaceholderColor(kFieldColor);
    m_field->setHooks({.keyboardShown = [this](Rect) { slide(true); }, .keyboardHidden = [this] { slide(false); }});

    constexpr Size kButton{170, 80};
    place(ui::textButton(tr("customer.clear"), {this, [this] { m_field->setText(""); }}, {.size = kButton}),
          {.at = {kFormX - 130, 80}});
    place(ui::textButton(tr("customer.send"), {this, &CustomerServicePanel::sendCallBack},
                         {.size = kButton, .color = ButtonColor::Yellow}),
          {.at = {kFormX + 130, 80}});
}

// Both moves are relative, so the panel returns to its place only when each rise of 200 is
// followed by one fall.
void CustomerServicePanel::slide(bool up) {
    runAction(act::moveBy(0.5f, {0, up ? 200 : -200}));
}

bool CustomerServicePanel::onTouchBegan(const Touch& touch) {
    // A touch outside the field puts the keyboard away, even when it lands on a button of the
    // panel that passes it on. MenuBase still gets the touch afterwards.
    m_field->containsWorldPoint(touch.location) ? m_field->openKeyboard() : m_field->closeKeyboard();
    return MenuBase::onTouchBegan(touch);
}

void CustomerServicePanel::sendCallBack() {
    // Trimming serves only this test: a text of blanks sends nothing and leaves the panel open,
    // while " hi " is sent with its blanks.
    if (StringUtil::trim(m_field->getText()).empty()) return;
    UDIDUtil::submitFeedBack(m_field->getText());
    ui::toast(tr("customer.send.secceed"));
    m_field->setText("");
    close();
}
