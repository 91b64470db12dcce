/*
 * Checks what the game server does to players as time passes and when they fight each other:
 * evening ranking rewards, arena ranks and towns lost to computer players, and one player's town
 * taken by another. The tests move the server's clock with advance, change saved players with
 * patch, and judge the outcome by the messages that a WireClient receives. ServerRankRewards logs
 * in anew for each look at the mail, while ServerContests keeps a connection of ann's open, so
 * that reports pushed to her are seen too. A player's attack on a town follows a fixed order:
 * SearchCity, StartCityFight, EndCityFight.
 */
#include "data/rules/Territory.h"
#include "server/world/Player.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;
constexpr int kUntilRewards = 11 * kHour;  // the clock starts at 10:00
constexpr int kSilverTown = 101, kSilverTownHours = 4;

class ServerRankRewards : public ServerTest {
protected:
    ServerRankRewards() {
        server.finishGuide("ann");
        const WireClient firstLogin(server, "ann");  // her first day begins
        server.patch("ann", R"({"glory": 90000, "arena": {"rank": 1}})");
    }

    // The mail that a login finds for a place in one of the rankings.
    std::vector<_SystemMessage> rewards(int type) {
        // Each call is a fresh login, so a test that asks about three rankings logs in three
        // times, and those logins must not add letters of their own.
        WireClient ann(server, "ann");
        EXPECT_EQ(std::ranges::count(ann.ids(), static_cast<int>(Reply::Mail)), 1) << "the game would list it twice";
        auto mail = ann.latest<reply::Mail>().items;
        // The title carries the ranking's number, as in rankMail.title.2 for type 2, which is how
        // the letters of one ranking are told from the rest.
        const std::string title = fmt::format("rankMail.title.{}", type);
        std::erase_if(mail, [&](const _SystemMessage& letter) { return letter.title != title; });
        return mail;
    }
};

TEST_F(ServerRankRewards, EachRankingPaysItsBracketOnceAtNineInTheEvening) {
    server.advance(kUntilRewards - 1);
    EXPECT_TRUE(rewards(RankRewardInfo::kGloryType).empty());
    // The first look was at 20:59:59. One second more makes it 21:00:00, when the rewards are due;
    // kDay - 1 more makes it 20:59:59 the next evening, when there must still be one letter for
    // each type, neither repeated nor gone.
    for (const int seconds : {1, kDay - 1}) {
        server.advance(seconds);
        for (const int type : {RankRewardInfo::kGloryType, RankRewardInfo::kGainType, RankRewardInfo::kArenaType}) {
            SCOPED_TRACE(type);
            const auto mail = rewards(type);
            // The constructor put ann at arena rank 1 with 90000 glory, so she is expected in the
            // front bracket of each ranking's table.
            const _RankRewardData first = infos().rankRewardInfo->getRewardDataByType(type).front();
            ASSERT_EQ(mail.size(), 1u);
            EXPECT_EQ(std::tie(mail[0].gold, mail[0].silver, mail[0].food, mail[0].gloryCoin, mail[0].heroCoin),
                      std::tie(first.yuanbao, first.silver, first.food, first.gloryCoin, first.pkCoin));
        }
    }
}

TEST_F(ServerRankRewards, AnAbsenceIsPaidForThreeDaysAndADaysGainOnlyOnce) {
    // From 10:00, five days take in five evenings at 21:00, yet only three glory letters may come.
    server.advance(5 * kDay);
    EXPECT_EQ(rewards(RankRewardInfo::kGloryType).size(), 3u);
    EXPECT_EQ(rewards(RankRewardInfo::kGainType).size(), 1u);
}

class ServerContests : public ServerTest {
protected:
    ServerContests() : ServerTest({.rivals = true}) {
        for (const char* account : {"ann", "bob"}) server.finishGuide(account);
    }

    // Ungarrisoned; no computer player comes for it when the time is 0.
    uint64_t giveAnnATown(int64_t attackTime) {
        // The command answers with the new town's id as text; stoull throws if it answers with
        // anything that does not start with a number.
        const uint64_t id = std::stoull(server.command(fmt::format("giveCity ann {}", kSilverTown)));
        // The path names index 0, so the town given here has to be the first in her list. The
        // doubled braces are how fmt writes single ones.
        server.patch("ann", fmt::format(R"([{{"op": "add", "path": "/holdings/cities/0/attackTime", "value": {}}}])",
                                        attackTime));
        return id;
    }

    static _PenetrateData searchFor(WireClient& finder, uint64_t cityId) {
        // A search may bring up some other town, so it is repeated until the wanted one comes. The
        // limit of 40 turns a town that cannot be found into a failed test instead of an endless
        // loop.
        for (int search = 0; search < 40; ++search) {
            finder.send(request::SearchCity{});
            if (const auto town = finder.latest<reply::CityFound>().value; town.cityId == cityId) return town;
        }
        throw std::runtime_error("the town is never found");
    }

    // As a member, this client connects before the body of the constructor runs, so before
    // finishGuide is called for either account.
    WireClient ann{server, "ann"};
};

TEST_F(ServerContests, AComputerPlayerFromBelowTakesAnUndefendedArenaRank) {
    server.patch("ann", R"({"arena": {"rank": 1}})");
    ann.reload();
    server.advance(12 * kHour);
    ann.receive();
    const _JJCDefendData report = ann.latest<reply::NewArenaReport>().value;
    EXPECT_FALSE(report.win);
    EXPECT_FALSE(report.heroes.empty());
    ann.send(request::ArenaReports{});
    EXPECT_EQ(ann.latest<reply::ArenaReports>().items.size(), 1u);
    // The change counts places lost as a positive number: from rank 1, a change of 4 has to leave
    // her saved at rank 5.
    EXPECT_THAT(server.player("ann"), testing::HasSubstr(fmt::format(R"("rank":{})", 1 + report.rankChange)));
}

TEST_F(ServerContests, AComputerPlayerTakesAnUngarrisonedTownAtItsAppointedTime) {
    server.generateTown("ann", 8);
    const int64_t attackTime = server.now() + kHour;
    giveAnnATown(attackTime);
    server.advance(kHour - 1);
    EXPECT_EQ(ann.current<reply::Cities>().items.size(), 1u);
    // Copied while she still holds the town, because the yield is worked out from it after the
    // town is gone.
    const _CityData town = ann.latest<reply::Cities>().items.at(0);

    // The clock jumps from one second before the attack to 14399 seconds after it. The report must
    // still bear the appointed time, not the time at which the server caught up.
    server.advance(kSilverTownHours * kHour);
    EXPECT_TRUE(ann.current<reply::Cities>().items.empty());
    const _CityDefendData report = ann.latest<reply::NewCityReport>().value;
    EXPECT_FALSE(report.win);
    EXPECT_EQ(report.time, attackTime);
    // What the attacker took and what ann kept add up to the yield as of the attack; the hours
    // after it count for neither.
    EXPECT_EQ(report.amountLost + report.amountGained, Territory::produce(town, static_cast<int>(attackTime)));
}

TEST_F(ServerContests, ATownPassesFromOnePlayerToAnotherOnlyByAWonFight) {
    const uint64_t id = giveAnnATown(0);
    const uint64_t beacon = server.addBuilding("bob", Code::Fenghuotai, 1);
    const uint64_t camp = server.addBuilding("bob", Code::HeroCamp, 1);
    server.patch("bob", fmt::format(R"({{"yuanbao": 100000,
        "heroes": [{{"id": 77, "code": 25001, "level": 1, "star": 1, "campId": {}}}]}})",
                                    camp));
    WireClient bob(server, "bob");
    // Gives the town time to yield something, since the loss is later expected to be above zero.
    server.advance(kHour);
    EXPECT_EQ(searchFor(bob, id).ownerId, ann.player().m_playerId);

    // Plays one whole attack by bob and returns the report that ann gets. The report's win is the
    // holder's: 0 stars for bob is a win for her, 3 stars a loss.
    const auto fight = [&](int stars) {
        bob.send(request::StartCityFight{id});
        bob.send(request::EndCityFight{.cityId = id, .amount = 1'000'000, .win = stars > 0, .stars = stars});
        ann.receive();
        return ann.latest<reply::NewCityReport>().value;
    };
    EXPECT_TRUE(fight(0).win);
    EXPECT_EQ(ann.current<reply::Cities>().items.size(), 1u);

    const _CityDefendData loss = fight(3);
    EXPECT_FALSE(loss.win);
    EXPECT_EQ(loss.attackerId, bob.player().m_playerId);
    EXPECT_GT(loss.amountLost, 0);
    // The silver in bob's tower is compared with the loss in ann's report, not with the 1,000,000
    // that his message names.
    EXPECT_EQ(bob.building(beacon).silverStorage, loss.amountLost);
    EXPECT_TRUE(ann.latest<reply::Cities>().items.empty());
    EXPECT_EQ(bob.current<reply::Cities>().items.at(0).cityId, id);
}

TEST_F(ServerContests, AnAttackOnATownWaitsForItsStamina) {
    server.addBuilding("ann", Code::Fenghuotai, 1);
    const uint64_t camp = server.addBuilding("ann", Code::HeroCamp, 1);
    server.patch(
        "ann",
        fmt::format(R"({{"heroes": [{{"id": 77, "code": 25001, "level": 1, "star": 1, "campId": {}}}]}})", camp));
    ann.send(request::SearchCity{});
    const uint64_t id = ann.latest<reply::CityFound>().value.cityId;
    server.patch("ann", fmt::format(R"({{"stamina": {}}})", Territory::kLeastStamina - 2));
    EXPECT_EQ(ann.send(request::StartCityFight{id}), ErrorId::NoResources);
    // The start was refused, so this claim of a three-star win must not bring her the town.
    ann.send(request::EndCityFight{.cityId = id, .win = true, .stars = 3});
    EXPECT_TRUE(ann.current<reply::Cities>().items.empty());

    // The client's clock may be a point ahead.
    server.patch("ann", fmt::format(R"({{"stamina": {}}})", Territory::kLeastStamina - 1));
    EXPECT_EQ(ann.send(request::StartCityFight{id}), ErrorId::None);
    // The fight was let through one point short, and the stamina stops at 0 instead of going below
    // it.
    EXPECT_EQ(ann.player().m_physicalPower, 0);
}

// A report on a town is among the messages of its holder's every login, so what the attacker wrote into it is cut.
TEST_F(ServerContests, AFailedAttackersLongTroopsListLeavesTheHolderReachable) {
    const uint64_t id = giveAnnATown(0);
    server.addBuilding("bob", Code::Fenghuotai, 1);
    const uint64_t camp = server.addBuilding("bob", Code::HeroCamp, 1);
    server.patch(
        "bob",
        fmt::format(R"({{"heroes": [{{"id": 77, "code": 25001, "level": 1, "star": 1, "campId": {}}}]}})", camp));
    // Each entry has 10 characters, so the loop stops at exactly 110,000 characters, or 11,000
    // entries.
    std::string troops;
    while (troops.size() < 110'000) troops += "21000,1,1;";
    const std::string kept = troops.substr(0, server::kLongestTroopsText);
    const auto attack = [&](WireClient& attacker) {
        EXPECT_EQ(attacker.send(request::StartCityFight{id}), ErrorId::None);
        // An overlong list is no error for the attacker: the fight is settled as usual and only
        // the stored text is shortened.
        EXPECT_EQ(attacker.send(request::EndCityFight{.cityId = id, .troopsUsed = troops}), ErrorId::None);
    };

    // Online, she has the report at once.
    WireClient bob(server, "bob");
    // The town must be found before it can be attacked. The second attack, after the reconnection,
    // relies on this same search, which works because the clock has not moved.
    searchFor(bob, id);
    attack(bob);
    ann.receive();
    EXPECT_EQ(ann.latest<reply::NewCityReport>().value.troops, kept);

    // Away, she finds it and the next at her login.
    server.dropConnections();
    WireClient bobAgain(server, "bob");
    attack(bobAgain);
    WireClient later(server, "ann");
    for (const MessageHead& head : later.heads()) EXPECT_EQ(head.m_errorId, ErrorId::None) << head.m_msgId;
    ASSERT_EQ(later.ids().back(), static_cast<int>(Reply::DefenceReports));
    const auto reports = later.latest<reply::CityReports>().items;
    // Both attacks are listed, the one she was told of while online and the one she missed.
    ASSERT_EQ(reports.size(), 2u);
    for (const _CityDefendData& report : reports) EXPECT_EQ(report.troops, kept);
}

}  // namespace
