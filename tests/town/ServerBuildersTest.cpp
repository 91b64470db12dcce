/*
 * Checks, at the level of requests and replies, what the server lets a player build when no
 * builder is free or the VIP level is too low. Each refusal is followed by checks that the town or
 * the gold is unchanged, and then the obstacle is removed and the same kind of order goes through.
 * New buildings carry ids chosen by the client, which the fixture hands out.
 */
#include "RichTown.h"
#include "data/tables/VIPInfo.h"

namespace {

constexpr uint64_t kLocalId = uint64_t{1'718'762'400} << 32 | 0x2'0001;
constexpr int kVipBanner = 15063;  // an arch that VIP 1 unlocks
constexpr int kFirstVipExp = 60;

class ServerBuilders : public RichTown {
protected:
    // Gives a new id at each call, also for an order that is then refused, so that no two
    // placements in a test share one. The first is kLocalId itself, the next kLocalId + 1.
    uint64_t nextId() { return kLocalId + m_placed++; }

    uint64_t m_placed = 0;
};

// The seeded workers' house has one builder: while a tower goes up, only what needs none may start.
TEST_F(ServerBuilders, WorkWaitsForAFreeBuilderExceptTrapsDecorationsAndTheWorkersHouse) {
    const uint64_t busy = server.addBuilding("ann", Code::ArrowTower, 3);
    const uint64_t idle = server.addBuilding("ann", Code::ArrowTower, 3);
    const uint64_t stone = client.building(Code::FirstObstacle).uid;
    ASSERT_EQ(client.send(request::UpgradeBuilding{busy}), ErrorId::None);
    // Taken after the first upgrade has begun, so that the comparison below shows only what the
    // refused orders changed.
    const BuildingRecords town = client.current<reply::Buildings>().items;
    const int gold = client.player().m_gold;

    // The lambdas have different types; naming std::function gives them one, which the braced list
    // in the loop needs.
    const std::function<int()> placeFarm = [this] {
        return client.send(request::PlaceBuilding{Code::Farm, 14, 22, nextId()});
    };
    const std::function<int()> upgradeTower = [&] { return client.send(request::UpgradeBuilding{idle}); };
    const std::function<int()> clearStone = [&] { return client.send(request::StartObstacleRemoval{stone}); };
    for (const auto& needsBuilder : {placeFarm, upgradeTower, clearStone}) EXPECT_EQ(needsBuilder(), ErrorId::NoWorker);
    EXPECT_TRUE(client.current<reply::Buildings>().items == town);
    EXPECT_EQ(client.player().m_gold, gold);

    EXPECT_EQ(client.send(request::PlaceBuilding{Code::PitTrap, 2, 12, nextId()}), ErrorId::None);
    EXPECT_EQ(client.send(request::PlaceBuilding{Code::FirstDecoration, 2, 15, nextId()}), ErrorId::None);
    const uint64_t house = client.building(Code::WomanHouse).uid;
    EXPECT_EQ(client.send(request::UpgradeBuilding{house}), ErrorId::None);
    // The house reaches level 2 without the clock moving, so its second builder counts at once.
    EXPECT_EQ(client.building(house).level, 2);

    // The worker offer finishes the busy tower first; two levels of the house then keep two jobs going.
    EXPECT_EQ(client.send(request::FastFinishBuilding{busy}), ErrorId::None);
    EXPECT_EQ(upgradeTower(), ErrorId::None);
    EXPECT_EQ(clearStone(), ErrorId::None);
    // The tower and the stone hold both builders, so a third job is refused.
    EXPECT_EQ(placeFarm(), ErrorId::NoWorker);
}

TEST_F(ServerBuilders, AVipDecorationWaitsForItsVipLevel) {
    ASSERT_EQ(infos().vipInfo->getBuildingAvailableLevel(kVipBanner), 1);
    const int gold = client.player().m_gold;
    EXPECT_EQ(client.send(request::PlaceBuilding{kVipBanner, 2, 12, nextId()}), ErrorId::TooManyBuildings);
    // A building that the town does not have is answered as a record with code 0.
    EXPECT_EQ(client.building(kVipBanner).code, 0);
    EXPECT_EQ(client.player().m_gold, gold);

    server.patch("ann", fmt::format(R"({{"vipExp": {}}})", kFirstVipExp));
    ASSERT_EQ(client.player().m_vipLevel, 1);
    EXPECT_EQ(client.send(request::PlaceBuilding{kVipBanner, 2, 12, nextId()}), ErrorId::None);
    EXPECT_EQ(client.building(kVipBanner).level, 1);
}

}  // namespace
