/*
 * Lays out one chat message: name and age on the top line, with the text below. The row's height
 * follows from the text, so PubChatView can stack rows by their heights.
 */
#include "social/chat/PubMsgItem.h"

#include "data/rules/StringUtil.h"
#include "net/Database.h"
#include "ui/Ui.h"

bool PubMsgItem::init(const _PublicChatData& message) {
    // Made first because its height decides the row's: a text 30 high gives a row of 92, with the
    // name line at 66.
    Node* text = ui::plain(message.text, 23, ui::kInk, {660, 0});
    setContentSize({kWidth, text->height() + 62});
    const float nameLine = height() - 26;
    // Compared by id, since the player's own messages are stored under the word for "me" and not
    // under the player's name.
    const bool own = message.playerId == playerDto().m_playerId;
    place(Sprite::create("chat_msg_line.png"), {.at = {kWidth / 2, 4}});
    place(Sprite::create("chat_msg_01.png"), {.at = {44, height() - 44}});
    place(ui::plain(message.name, 25, own ? Color{38, 116, 40} : Color{160, 44, 28}),
          {.at = {95, nameLine}, .anchor = Anchor::Left});
    place(ui::plain(getTimeDesc(message.time), 18, {124, 89, 62}),
          {.at = {kWidth - 12, nameLine}, .anchor = Anchor::Right});
    place(text, {.at = {95, 16}, .anchor = Anchor::BottomLeft});
    return true;
}

std::string PubMsgItem::getTimeDesc(int time) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    const int ago = StringUtil::getSecondsServerCurrentTime() - time;
    // Also catches a time slightly ahead of the server clock, which gives a negative age.
    if (ago < 2) return tr("chat.now");
    if (ago < kMinute) return std::to_string(ago) + tr("chat.secondago");
    if (ago < kHour) return std::to_string(ago / kMinute) + tr("chat.minago");
    // Hours are the largest unit: 90,000 seconds read as 25 hours. Each division drops the
    // remainder, so 119 seconds are 1 minute.
    return std::to_string(ago / kHour) + tr("chat.hourago");
}
