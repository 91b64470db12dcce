/*
 * Lets the player type a public message and lists the messages held in the Database. Sending masks
 * the text, appends it to that shared list, rebuilds the rows through setData() and then, if it is
 * short enough, passes it to the server. The player's own line thus appears without waiting for a
 * reply.
 */
#include "social/chat/PubChatView.h"

#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "social/SensitiveWords.h"
#include "social/chat/PubMsgItem.h"
#include "ui/Ui.h"

namespace {

// In bytes. A message between the two is shown to its writer alone.
constexpr size_t kLongestSent = 100;
constexpr size_t kLongestShown = 150;

}  // namespace

bool PubChatView::init(Size size) {
    setContentSize(size);
    const float inputLine = height() - 42;
    Button* input = place(Button::create(ui::slice("chat_msg_input.png", {700, 62})), {.at = {382, inputLine}});
    input->setZoomOnTouchDown(false);
    input->on(Button::Event::TouchDown, {this, &PubChatView::inputMsg});
    m_field = place(TextField::create("", StrokeLabel::getCharacterFont(), 30, {670, 44}),
                    {.at = {48, inputLine}, .anchor = Anchor::Left});
    place(ui::button("chat_send_btn.png", {this, &PubChatView::sendPubMsg}), {.at = {780, inputLine}});
    m_list = place(ScrollView::create({PubMsgItem::kWidth, height() - 106}, ScrollView::Direction::Vertical),
                   {.at = {30, 24}});
    setData();
    return true;
}

void PubChatView::setData() {
    Node* rows = m_list->getContainer();
    rows->removeAllChildren();
    float y = 0;
    // Rows are stacked upward from the bottom in list order. Two rows of 90 stand at 0 and 90 in a
    // container of 180, so the message added last is at the top, where the view is then scrolled.
    for (const _PublicChatData& message : Database::getInstance()->publicChatDatas)
        y += rows->place(PubMsgItem::create(message), {.at = {0, y}})->height();
    m_list->setContainerSize({PubMsgItem::kWidth, y});
    m_list->scrollToTop();
}

void PubChatView::inputMsg() {
    m_field->openKeyboard();
}

void PubChatView::sendPubMsg() {
    const std::string typed = m_field->getText();
    if (typed.empty()) return;
    // The upper limit is tested on the typed text, the sending limit on the masked text. A message
    // still 120 bytes long after masking is listed here but not sent.
    const std::string text = SensitiveWords::masked(typed.size() > kLongestShown ? tr("chat.msghint") : typed);
    const PlayerDto& player = playerDto();
    Database::getInstance()->publicChatDatas.push_back(
        {player.m_playerId, StringUtil::getSecondsServerCurrentTime(), tr("chat.me"), text});
    setData();
    if (text.size() <= kLongestSent)
        DataInteraction::getInstance()->sendPublicMsg(player.m_playerId, player.m_playerName, text);
    m_field->setText("");
}
