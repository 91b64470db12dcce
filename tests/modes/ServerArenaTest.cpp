/*
 * Plays the arena as the account "ann" over a WireClient and checks which requests the server
 * grants and what they change. Each test patches the account's stored state, sends a request and
 * then reads the player, the heroes or the arena status back, so a refusal is judged by what
 * stayed the same as well as by its error. The account "bob" exists to be an opponent.
 */
#include "data/rules/Arena.h"
#include "support/game/WireClient.h"

namespace {

// Both accounts get this one hero; the line-ups below name him by his id, 77.
constexpr char kTeam[] = R"({"heroes": [{"id": 77, "code": 25001, "level": 1, "star": 1, "linePosition": 1}]})";

class ServerArena : public ServerTest {
protected:
    ServerArena() {
        for (const char* account : {"ann", "bob"}) {
            server.finishGuide(account);
            server.patch(account, kTeam);
        }
        server.patch("ann", R"({"gold": 100000})");
        server.patch("bob", R"({"arena": {"rank": 1}})");
    }

    int16_t challenge(int opponentId) {
        ann.send(request::StartArenaFight{opponentId, ""});
        return ann.latest<reply::ArenaStatus>().value;
    }

    // As a member, this client is built before the constructor's body runs, so the patches there
    // reach an account whose client already exists.
    WireClient ann{server, "ann"};
};

TEST_F(ServerArena, OnlyAnOpponentOnTheCardsShownMayBeChallenged) {
    const int bob = WireClient(server, "bob").player().m_playerId;
    ann.send(request::ArenaOpponents{0});
    const auto cards = ann.latest<reply::ArenaOpponents>().opponents;
    ASSERT_EQ(cards.size(), 3u);
    // If bob were on a card, his refusal below would prove nothing.
    ASSERT_EQ(std::ranges::count(cards, bob, &_CompetitionPlayersData::playerId), 0);

    EXPECT_EQ(challenge(bob), ChallengeStatus::NoSuchOpponent);
    EXPECT_EQ(ann.player().m_competitionCount, 0);
    EXPECT_EQ(challenge(cards[0].playerId), ChallengeStatus::Accepted);
    // The next challenge needs cards of its own.
    server.patch("ann", R"({"arena": {"coolDownEnd": 0}})");
    // The cooldown has just been cleared, so only the used cards can refuse this. cards[1] was on
    // the same page as the opponent accepted, and the count stays at 1.
    EXPECT_EQ(challenge(cards[1].playerId), ChallengeStatus::NoSuchOpponent);
    EXPECT_EQ(ann.player().m_competitionCount, 1);
}

TEST_F(ServerArena, AnEmptyLineUpIsRefusedAndTheTeamKept) {
    // The second line-up names hero 77 but puts him at position 0, which leaves the team as empty
    // as the blank one does.
    for (const char* lineUp : {"", "77,0;"}) {
        SCOPED_TRACE(lineUp);
        EXPECT_EQ(ann.send(request::SetArenaLineUp{lineUp}), ErrorId::BadData);
        EXPECT_EQ(ann.current<reply::Heroes>().items.at(0).linePosition, 1);
    }
}

TEST_F(ServerArena, ChallengesAreForSaleOnlyWhenTheDaysAreUsedUp) {
    // With no challenge used, the resets decide: 0 used and 0 bought is sold, 0 used and 1 bought
    // is not.
    const struct {
        int used;
        int resets;
        int error;
    } cases[] = {
        {Arena::kDailyChallenges - 1, 0, ErrorId::NotForSale},
        {Arena::kDailyChallenges, 0, ErrorId::None},
        {Arena::kDailyChallenges, 3, ErrorId::None},
        // A page left open across midnight offers them still.
        {0, 0, ErrorId::None},
        {0, 1, ErrorId::NotForSale},
    };
    for (const auto& day : cases) {
        SCOPED_TRACE(testing::Message() << day.used << " used, " << day.resets << " bought");
        // Set ahead of the clock so that a sale shows by clearing it to 0. In the two cases with
        // nothing used, the challenge count is 0 either way and cannot tell.
        const int coolDownEnd = static_cast<int>(server.now()) + 300;
        server.patch("ann",
                     fmt::format(R"({{"arena": {{"challengesToday": {}, "resetsToday": {}, "coolDownEnd": {}}}}})",
                                 day.used, day.resets, coolDownEnd));
        const int gold = ann.player().m_gold;
        EXPECT_EQ(ann.send(request::ResetArena{}), day.error);
        const PlayerDto after = ann.player();
        const bool sold = day.error == ErrorId::None;
        EXPECT_EQ(after.m_gold < gold, sold);
        EXPECT_EQ(after.m_competitionCount, sold ? 0 : day.used);
        EXPECT_EQ(after.m_competitionCD, sold ? 0 : coolDownEnd);
    }
}

}  // namespace
