/*
 * Shows an arrow button that, as soon as it is touched, opens the chat drawer and requests the
 * chat room's details if they are still pending.
 */
#include "social/ChatBtnItem.h"

#include "data/Vars.h"
#include "net/DataInteraction.h"
#include "social/ChatPanel.h"
#include "ui/Ui.h"

bool ChatBtnItem::init() {
    Button* button = Button::create(ui::holding(ui::picture("chat_arrow_btn.png"), ui::picture("chat_arrow_01.png")));
    button->setTouchPriority(TouchPriority::kHud);
    button->on(Button::Event::TouchDown, {this, &ChatBtnItem::showChatPanel});
    setContentSize(button->getContentSize());
    ui::holding(this, button);
    return true;
}

void ChatBtnItem::showChatPanel() {
    ui::playClick();
    ChatPanel* panel = ChatPanel::create();
    panel->setScale(ui::scale());
    panel->setPosition({-panel->width(), 0});
    Navigator::show(panel, true, Opening::ToLeftEdge);
    // The flag is cleared as it is read, so later openings send no request until it is set again.
    if (std::exchange(Vars::getInstance()->m_chatInfoPending, false))
        DataInteraction::getInstance()->requestChatRoomInfo();
}
