#include <numeric>
#include <ranges>

#include "support/game/WireClient.h"

namespace {

using ServerMail = ServerTest;

// Gifts are claimed by the ids that the box lists, so a box too large for one of the client's frames comes in parts.
TEST_F(ServerMail, AMailboxLargerThanAFrameComesWholeInParts) {
    constexpr int kLetters = 2000;
    std::string letters;
    for (int id = 1; id <= kLetters; ++id) {
        letters += fmt::format(R"({}{{"id": {}, "type": {}, "giftId": 1, "title": "mail.gift.title",
            "text": "mail.coupon.text"}})",
                               id == 1 ? "" : ",", id, +MailType::Gift);
    }
    server.patch("ann", fmt::format(R"({{"mail": [{}], "lastSerial": {}}})", letters, kLetters));

    WireClient ann(server, "ann");
    for (const MessageHead& head : ann.heads()) EXPECT_EQ(head.m_errorId, ErrorId::None) << head.m_msgId;
    const std::vector<reply::Mail> parts = ann.each<reply::Mail>();
    EXPECT_GT(parts.size(), 1u);
    std::vector<int> listed;
    for (const reply::Mail& part : parts) {
        // By the notice the game knows a part of the box, whose unread letters it adds to those before.
        ASSERT_FALSE(part.items.empty());
        EXPECT_EQ(part.items.front().type, MailType::Notice);
        for (const _SystemMessage& letter : part.items | std::views::drop(1)) listed.push_back(letter.id);
    }
    std::vector<int> stored(kLetters);
    std::iota(stored.begin(), stored.end(), 1);
    EXPECT_EQ(listed, stored);
    EXPECT_EQ(ann.ids().back(), static_cast<int>(Reply::DefenceReports));
}

}  // namespace
