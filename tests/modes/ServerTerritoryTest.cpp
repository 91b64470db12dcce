/*
 * Checks the server's rules for holding territory: how many towns a beacon tower allows, when a
 * found town may be attacked and by which hero, and which hero may guard a town. The fixture gives
 * ann a hero camp, plenty of gold and stamina, and a single hero whose camp and healing time the
 * tests rewrite before each attempt. Requests go through her WireClient, and each refusal is
 * checked twice, by the error returned and by the towns or guards that she has afterwards.
 */
#include "data/rules/Territory.h"
#include "data/rules/TimePrice.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kSilverTown = 101;
constexpr uint64_t kHeroId = 77;

class ServerTerritory : public ServerTest {
protected:
    ServerTerritory() {
        server.finishGuide("ann");
        camp = server.addBuilding("ann", Code::HeroCamp, 1);
        server.patch("ann", R"({"gold": 100000, "stamina": 999})");
        giveHero(camp, 0);
    }

    // Replaces the whole list of heroes, so ann has just this one after each call. A campId of 0
    // means that he belongs to no camp, and healEndTime is a time on the server's clock, not a
    // duration.
    void giveHero(uint64_t campId, int64_t healEndTime) {
        server.patch("ann", fmt::format(R"({{"heroes": [{{"id": {}, "code": 25001, "level": 1, "star": 1,
            "campId": {}, "healEndTime": {}}}]}})",
                                        kHeroId, campId, healEndTime));
    }

    uint64_t giveTown() { return std::stoull(server.command(fmt::format("giveCity ann {}", kSilverTown))); }

    uint64_t search() {
        EXPECT_EQ(ann.send(request::SearchCity{}), ErrorId::None);
        return ann.latest<reply::CityFound>().value.cityId;
    }

    size_t townsHeld() { return ann.current<reply::Cities>().items.size(); }

    uint64_t camp = 0;
    WireClient ann{server, "ann"};
};

TEST_F(ServerTerritory, TheBeaconTowerBoundsTheTownsSearchedAndTaken) {
    // Without a beacon tower the territory pages never open.
    EXPECT_EQ(ann.send(request::SearchCity{}), ErrorId::NoSpace);
    const uint64_t tower = server.addBuilding("ann", Code::Fenghuotai, 1);
    ASSERT_EQ(Territory::townsAllowed(1), 1);

    // She searches while she holds none, and is given another town before she takes the one found.
    const uint64_t found = search();
    giveTown();
    // Taken after the paid-up search, so the comparison below covers both the refused search and
    // the refused capture.
    const int gold = ann.player().m_gold;
    EXPECT_EQ(ann.send(request::SearchCity{}), ErrorId::NoSpace);
    // The start is accepted although she has no room left; the limit is applied when the fight
    // ends.
    EXPECT_EQ(ann.send(request::StartCityFight{found}), ErrorId::None);
    EXPECT_EQ(ann.send(request::EndCityFight{.cityId = found, .win = 1, .stars = 3}), ErrorId::NoSpace);
    EXPECT_EQ(townsHeld(), 1u);
    EXPECT_EQ(ann.player().m_gold, gold);

    server.setLevel("ann", Code::Fenghuotai, 3);
    ASSERT_EQ(ann.building(tower).level, 3);
    EXPECT_EQ(Territory::townsAllowed(3), 2);
    // She holds one town of the two that level 3 allows, so there is room to search again.
    EXPECT_EQ(ann.send(request::SearchCity{}), ErrorId::None);
}

TEST_F(ServerTerritory, AFoundTownIsAttackedWithinItsReadyTimeAndByAHealedHeroFromACamp) {
    server.addBuilding("ann", Code::Fenghuotai, 1);
    // Each row changes one condition. Healing that ends within the clock slack passes, 60 seconds
    // does not; an attack at exactly the ready time plus the slack passes, and one second later
    // the town is no longer an opponent.
    const struct {
        uint64_t camp;
        int healsIn;
        int secondsAfterSearch;
        int error;
    } cases[] = {
        {0, 0, 0, ErrorId::BadData},
        {camp, 60, 0, ErrorId::BadData},
        {camp, kClockSlack - 1, 0, ErrorId::None},
        {camp, 0, Territory::kReadySeconds + kClockSlack, ErrorId::None},
        {camp, 0, Territory::kReadySeconds + kClockSlack + 1, ErrorId::NoOpponent},
    };
    for (const auto& attack : cases) {
        SCOPED_TRACE(testing::Message() << attack.camp << " " << attack.healsIn << " " << attack.secondsAfterSearch);
        giveHero(attack.camp, server.now() + attack.healsIn);
        const uint64_t found = search();
        server.advance(attack.secondsAfterSearch);
        EXPECT_EQ(ann.send(request::StartCityFight{found}), attack.error);
        // A refused attack takes no town.
        ann.send(request::EndCityFight{.cityId = found, .win = 1, .stars = 3});
        EXPECT_EQ(townsHeld(), attack.error == ErrorId::None ? 1u : 0u);
        // The tower allows one town. Without this, the search after a won case would be refused
        // with NoSpace.
        server.patch("ann", R"({"holdings": {"cities": []}})");
    }
}

TEST_F(ServerTerritory, OnlyAHealedHeroFromNoCampGuardsATown) {
    const uint64_t town = giveTown();
    ann.send(request::CityGarrison{town});
    const BuildingRecords map = ann.latest<reply::CityGarrison>().buildings;
    // The town has a map of buildings of its own, and a guard is posted to the hero camp on that
    // map, by its uid.
    const auto guardPost = std::ranges::find(map, int{Code::HeroCamp}, &_BuildingDtoData::code);
    ASSERT_NE(guardPost, map.end());
    // The camp rule is the reverse of the one for attacks: a guard must have campId 0. The
    // accepted row has to stay last, because the steps after the loop expect the hero to be at his
    // post.
    const struct {
        uint64_t camp;
        int healsIn;
        int error;
    } cases[] = {
        {camp, 0, ErrorId::BadData},
        {0, 60, ErrorId::BadData},
        {0, kClockSlack, ErrorId::None},
    };
    for (const auto& hero : cases) {
        SCOPED_TRACE(testing::Message() << hero.camp << " " << hero.healsIn);
        giveHero(hero.camp, server.now() + hero.healsIn);
        EXPECT_EQ(ann.send(request::PutCityHero{town, guardPost->uid, kHeroId}), hero.error);
        ann.send(request::CityGarrison{town});
        EXPECT_EQ(ann.latest<reply::CityGarrison>().heroes.size(), hero.error == ErrorId::None ? 1u : 0u);
    }
    // The hero already there is put again, and taken out.
    EXPECT_EQ(ann.send(request::PutCityHero{town, guardPost->uid, kHeroId}), ErrorId::None);
    // A building of 0 in place of the guard post takes the hero out of the town.
    EXPECT_EQ(ann.send(request::PutCityHero{town, 0, kHeroId}), ErrorId::None);
    ann.send(request::CityGarrison{town});
    EXPECT_TRUE(ann.latest<reply::CityGarrison>().heroes.empty());
}

}  // namespace
