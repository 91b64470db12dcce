#include "social/chat/PubChatView.h"

#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "social/SensitiveWords.h"
#include "ui/Ui.h"

namespace {

// In bytes. A message between the two is shown to its writer alone.
constexpr size_t kLongestSent = 100;
constexpr size_t kLongestShown = 150;
constexpr float kRowWidth = 790;

Node* messageRow(const _PublicChatData& message) {
    Node* text = ui::plain(message.text, 23, ui::kInk, {660, 0});
    Node* row = Node::create({kRowWidth, text->height() + 62});
    const float nameLine = row->height() - 26;
    const bool own = message.playerId == playerDto().m_playerId;
    row->place(Sprite::create("chat_msg_line.png"), {.at = {kRowWidth / 2, 4}});
    row->place(Sprite::create("chat_msg_01.png"), {.at = {44, row->height() - 44}});
    row->place(ui::plain(message.name, 25, own ? Color{38, 116, 40} : Color{160, 44, 28}),
               {.at = {95, nameLine}, .anchor = Anchor::Left});
    row->place(ui::plain(PubChatView::getTimeDesc(message.time), 18, {124, 89, 62}),
               {.at = {kRowWidth - 12, nameLine}, .anchor = Anchor::Right});
    row->place(text, {.at = {95, 16}, .anchor = Anchor::BottomLeft});
    return row;
}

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
    m_list = place(ScrollView::create({kRowWidth, height() - 106}, ScrollView::Direction::Vertical), {.at = {30, 24}});
    setData();
    return true;
}

void PubChatView::setData() {
    Node* rows = m_list->getContainer();
    rows->removeAllChildren();
    float y = 0;
    for (const _PublicChatData& message : Database::getInstance()->publicChatDatas)
        y += rows->place(messageRow(message), {.at = {0, y}})->height();
    m_list->setContainerSize({kRowWidth, y});
    m_list->scrollToTop();
}

std::string PubChatView::getTimeDesc(int time) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    const int ago = StringUtil::getSecondsServerCurrentTime() - time;
    if (ago < 2) return tr("chat.now");
    if (ago < kMinute) return std::to_string(ago) + tr("chat.secondago");
    if (ago < kHour) return std::to_string(ago / kMinute) + tr("chat.minago");
    return std::to_string(ago / kHour) + tr("chat.hourago");
}

void PubChatView::inputMsg() {
    m_field->openKeyboard();
}

void PubChatView::sendPubMsg() {
    const std::string typed = m_field->getText();
    if (typed.empty()) return;
    const std::string text = SensitiveWords::masked(typed.size() > kLongestShown ? tr("chat.msghint") : typed);
    const PlayerDto& player = playerDto();
    Database::getInstance()->publicChatDatas.push_back(
        {player.m_playerId, StringUtil::getSecondsServerCurrentTime(), tr("chat.me"), text});
    setData();
    if (text.size() <= kLongestSent)
        DataInteraction::getInstance()->sendPublicMsg(player.m_playerId, player.m_playerName, text);
    m_field->setText("");
}
