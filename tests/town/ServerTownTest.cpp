/*
 * Follows the town's economy through the server's replies: placing, upgrading, collecting,
 * clearing obstacles, selling, shopping, paying and the guide. The tests send requests as a client
 * would, move the server's clock by hand, and compare the stores with the costs and yields in the
 * building tables. Several of them let the two clocks differ by a little, because the server has
 * to accept that without giving anything away twice.
 */
#include "RichTown.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/ResourceType.h"

namespace {

using testing::ElementsAre;

constexpr uint64_t kLocalId = uint64_t{1'718'762'400} << 32 | 0x1'0001;

class ServerTown : public RichTown {
protected:
    // Of the resource in which a level is paid.
    int spent(const buildingModelData& level) {
        // Counts down from kRich, so it holds only while nothing else has changed that store: with
        // 19,700 left it answers 300. A level paid in neither silver nor food is looked up in the
        // yuanbao.
        const PlayerDto player = client.player();
        const int resource = level.buildResource;
        return kRich - (resource == ResourceType::Silver ? player.m_silver
                        : resource == ResourceType::Food ? player.m_food
                                                         : player.m_gold);
    }
};

TEST_F(ServerTown, ANewMineIsPaidForBuiltAndFullAtOnce) {
    const buildingModelData& mine = row(Code::SilverMine, 1);
    client.send(request::PlaceBuilding{Code::SilverMine, 14, 22, kLocalId});
    EXPECT_EQ(client.latest<reply::BuildingPlaced>().uid, kLocalId);
    // The reply gives the moment of completion, not a duration.
    EXPECT_EQ(client.latest<reply::BuildingPlaced>().stateTime, server.now() + mine.buildTime);
    EXPECT_EQ(spent(mine), mine.buildCost);
    EXPECT_EQ(client.building(kLocalId).level, 0);

    // The client's countdown runs out a little early.
    server.advance(mine.buildTime - 1);
    EXPECT_EQ(client.send(request::FinishBuilding{kLocalId}), ErrorId::None);
    const int silver = client.player().m_silver;
    // A new mine starts full, so all but 30 can be taken at once. The later request for 5000 gets
    // only what is left, which brings the total to about one full store; the tolerance of 5 covers
    // small differences.
    client.send(request::CollectResource{kLocalId, mine.resourceMax - 30});
    EXPECT_EQ(client.player().m_silver, silver + mine.resourceMax - 30);
    EXPECT_EQ(client.building(kLocalId).silverStorage, 30);
    client.send(request::CollectResource{kLocalId, 5000});
    EXPECT_NEAR(client.player().m_silver, silver + mine.resourceMax, 5);
}

// A collection may take a little more than is ready, for the two clocks; what it took is owed, not forgotten.
TEST_F(ServerTown, TappingAMineOftenTakesItsLeewayOnce) {
    const uint64_t mine = server.addBuilding("ann", Code::SilverMine, 5);
    const buildingModelData& level = row(Code::SilverMine, 5);
    // Ten seconds of output, rounded down, plus one. A mine that yields 720 an hour would have 720
    // * 10 / 3600 + 1 = 3.
    const int leeway = level.resourcePerHour * 10 / 3600 + 1;
    server.advance(86'400);
    client.send(request::CollectResource{mine, level.resourceMax});
    const int silver = client.player().m_silver;
    // The mine is empty and the clock stands still, so only one of the fifty requests can gain the
    // leeway. If the server forgot what it had advanced, each of them would.
    for (int tap = 0; tap < 50; ++tap) client.send(request::CollectResource{mine, leeway});
    EXPECT_EQ(client.player().m_silver, silver + leeway);

    // The client counts on from the time of each answer, and gets all that it counts.
    for (int hour = 1; hour <= 2; ++hour) {
        server.advance(3600);
        client.send(request::CollectResource{mine, level.resourcePerHour});
        // The leeway stays in the sum once: the hours that follow neither pay it back nor add
        // another.
        EXPECT_EQ(client.player().m_silver, silver + leeway + hour * level.resourcePerHour);
    }
}

TEST_F(ServerTown, ARefusedPlacementIsStillAnsweredAndChangesNothing) {
    server.patch("ann", R"({"silver": 0, "food": 0})");
    const BuildingRecords town = client.current<reply::Buildings>().items;
    // Silver and food are at zero for all of these, yet a farm in a bad place is refused for its
    // place, so space is checked before payment. With INT32_MAX as the column, adding the
    // building's width would overflow, and it still has to count as no space.
    const std::pair<request::PlaceBuilding, int> cases[] = {
        {{Code::Farm, 14, 22, kLocalId}, ErrorId::NoResources},
        {{Code::TownHall, 14, 22, kLocalId}, ErrorId::TooManyBuildings},
        {{Code::Farm, 1, 22, kLocalId}, ErrorId::NoSpace},
        {{Code::Farm, INT32_MAX, 22, kLocalId}, ErrorId::NoSpace},
        {{Code::Farm, 14, 22, town.front().uid}, ErrorId::BadBuildingId},
        {{Code::FirstObstacle, 14, 22, kLocalId}, ErrorId::NotForSale},
    };
    for (const auto& [order, error] : cases) {
        EXPECT_EQ(client.send(order), error);
        // Each refused order is answered with exactly this one message.
        EXPECT_THAT(client.ids(), ElementsAre(40102));
    }
    EXPECT_EQ(client.current<reply::Buildings>().items, town);
}

TEST_F(ServerTown, AnUpgradeCanBeCancelledForHalfOrFinishedForYuanbao) {
    const uint64_t tower = server.addBuilding("ann", Code::ArrowTower, 3);
    const buildingModelData& next = row(Code::ArrowTower, 4);
    client.send(request::UpgradeBuilding{tower});
    // No time has passed since the upgrade began, which is far more than the clocks may differ.
    EXPECT_EQ(client.send(request::FinishBuilding{tower}), ErrorId::ClockOutOfStep);
    // The client's countdown is a little late.
    server.advance(next.buildTime + 1);
    EXPECT_EQ(client.send(request::CancelUpgrade{tower}), ErrorId::None);
    // The refund is half the cost, rounded down, so an odd cost leaves the larger half spent: of
    // 101, 50 come back and 51 are gone.
    EXPECT_EQ(spent(next), next.buildCost - next.buildCost / 2);
    EXPECT_EQ(client.building(tower).level, 3);

    const int power = client.player().m_fightingPower;
    client.send(request::UpgradeBuilding{tower});
    server.advance(10);
    client.send(request::FastFinishBuilding{tower});
    EXPECT_EQ(client.building(tower).level, 4);
    // Ten seconds have already passed, so only the rest of the building time is charged.
    EXPECT_EQ(client.player().m_gold, kRich - FormulaUtil::time2Yuanbao(next.buildTime - 10));
    // The new level's power replaces the old one's, so only the difference is added.
    EXPECT_EQ(client.player().m_fightingPower, power + next.combatPower - row(Code::ArrowTower, 3).combatPower);
}

TEST_F(ServerTown, AProducerRestsDuringItsUpgrade) {
    const uint64_t farm = server.addBuilding("ann", Code::Farm, 3);
    // Empties the farm first, so that the next half hour's output is all it holds.
    client.send(request::CollectResource{farm, row(Code::Farm, 3).resourceMax});
    server.advance(1800);
    const int yield = row(Code::Farm, 3).resourcePerHour / 2;
    client.send(request::UpgradeBuilding{farm});
    const int food = client.player().m_food;
    // What was ready when the upgrade began can still be collected while it runs.
    client.send(request::CollectResource{farm, yield});
    EXPECT_EQ(client.player().m_food, food + yield);

    const int64_t finishTime = server.now() + row(Code::Farm, 4).buildTime;
    // Ten minutes past the end, with no request to finish. The level has risen by itself, and
    // production counts from the finish time, not from the start of the upgrade.
    server.setClock(finishTime + 600);
    const _BuildingDtoData record = client.building(farm);
    EXPECT_EQ(record.level, 4);
    EXPECT_EQ(record.foodStorage, 0);
    EXPECT_EQ(record.lastActionTime, finishTime);
}

TEST_F(ServerTown, WallsNeedNoTimeAndOnlyTrapsAndDecorationsSell) {
    client.send(request::PlaceBuilding{Code::Wall, 5, 20, kLocalId});
    // Sent straight after the placement with the clock unmoved, so both the wall and its second
    // level have to be complete at once.
    client.send(request::UpgradeBuilding{kLocalId});
    EXPECT_EQ(client.building(kLocalId).level, 2);
    EXPECT_EQ(client.send(request::SellBuilding{kLocalId}), ErrorId::NotForSale);

    const uint64_t banner = server.addBuilding("ann", Code::FirstDecoration, 1);
    const buildingModelData& price = row(Code::FirstDecoration, 1);
    const int before = spent(price);
    client.send(request::SellBuilding{banner});
    // A sale returns a tenth of the price, rounded down: 10 for a price of 105.
    EXPECT_EQ(spent(price), before - price.buildCost / 10);
    // Its last move was still waiting in the client's batch.
    EXPECT_EQ(client.send(request::MoveBuilding{banner, 9, 9}), ErrorId::None);
    EXPECT_EQ(client.building(banner).code, 0);
}

TEST_F(ServerTown, AnObstacleYieldsItsRewardOnceAndOthersGrowBack) {
    const _BuildingDtoData chest = client.building(Code::TreasureObstacle);
    const buildingModelData& work = row(chest.code, 1);
    ASSERT_GT(chest.gemReward, 0);
    client.send(request::StartObstacleRemoval{chest.uid});
    client.send(request::CancelObstacleRemoval{chest.uid});
    client.send(request::StartObstacleRemoval{chest.uid});
    // Two starts are paid and one cancellation returns half: at a cost of 100, 200 - 50 = 150.
    EXPECT_EQ(spent(work), 2 * work.buildCost - work.buildCost / 2);
    server.advance(work.buildTime + 60);
    EXPECT_EQ(client.send(request::FinishObstacleRemoval{chest.uid}), ErrorId::None);
    EXPECT_EQ(client.player().m_gold, kRich + chest.gemReward);
    EXPECT_EQ(client.player().m_exp, chest.expReward);
    EXPECT_EQ(client.building(chest.uid).code, 0);

    server.advance(24 * 3600);
    const BuildingRecords town = WireClient(server, "ann").latest<reply::Buildings>().items;
    // The obstacles that grew back are counted by their column of -1. A second client logs in to
    // get the list as it is a day later.
    EXPECT_EQ(std::ranges::count(town, -1, &_BuildingDtoData::column), 2);
}

TEST_F(ServerTown, YuanbaoBuyAShortfallAFullStoreAndShields) {
    const uint64_t tower = server.addBuilding("ann", Code::ArrowTower, 3);
    // Together with the 10 silver set below, this makes up exactly the cost, so the upgrade leaves
    // nothing over.
    const int lack = row(Code::ArrowTower, 4).buildCost - 10;
    server.patch("ann", R"({"silver": 10})");
    client.send(request::BuyResource{0, 0, ResourceType::Silver, lack});
    EXPECT_EQ(client.send(request::UpgradeBuilding{tower}), ErrorId::None);
    EXPECT_EQ(client.player().m_silver, 0);

    const int capacity = silverCapacity();
    client.send(request::BuyResource{0, 1, ResourceType::Silver, capacity});
    EXPECT_EQ(client.player().m_silver, capacity);

    client.send(request::BuyShield{1});
    client.send(request::BuyShield{3});
    EXPECT_EQ(client.latest<reply::ShieldBought>().kind, 3);
    // The second shield is added to the time left on the first: 6 and 24 hours make 30, with the
    // clock unmoved between the purchases.
    EXPECT_EQ(client.latest<reply::ShieldBought>().endTime, server.now() + (6 + 24) * 3600);
    EXPECT_EQ(client.player().m_gold,
              kRich - FormulaUtil::resouce2Yuanbao(lack) - FormulaUtil::resouce2Yuanbao(capacity) - 20 - 60);

    const int shieldsLeft = client.player().m_guardBuyCount;
    server.advance(14 * 3600);
    // The purchases come back bit by bit: fourteen hours return two of them, not the whole day's
    // number.
    EXPECT_EQ(client.player().m_guardBuyCount, shieldsLeft + 2);
}

TEST_F(ServerTown, APaymentIsCreditedOncePerOrder) {
    // The name contains the same underscore that separates the parts of an order, so the order
    // cannot simply be split from the left.
    WireClient buyer(server, "a_b_c");
    const int gold = buyer.player().m_gold;
    const ShopInfoStructure& pack = infos().shopInfo->getShopModelData(10101);
    const auto pay = [&](std::string_view order) {
        const int status = web("/sdk/android_qx/PayCallbackNotify.php", fmt::format("order={}", order)).status;
        // The payment arrives over the web, not through this client, so the messages it causes
        // have to be fetched here.
        buyer.receive();
        return status;
    };
    EXPECT_EQ(pay("77_a_b_c_102_1_1_10101"), 200);
    EXPECT_THAT(buyer.ids(), ElementsAre(41600, 40010, 41403, 40009));
    EXPECT_EQ(buyer.latest<reply::Recharged>().gold, pack.quantity + pack.freeGive);
    EXPECT_GT(buyer.latest<reply::Vip>().level, 0);

    // A repeated order is answered with success but not credited again, as the final gold shows.
    EXPECT_EQ(pay("77_a_b_c_102_1_1_10101"), 200);
    // In turn: an unknown player, a pack that is refused, an order with too few parts, and one
    // whose parts are all empty.
    for (const char* order : {"78_nobody_102_1_1_10101", "79_a_b_c_102_1_1_10600", "10101", "_____"}) {
        EXPECT_EQ(pay(order), 400) << order;
    }
    EXPECT_EQ(buyer.player().m_gold, gold + pack.quantity + pack.freeGive);
}

TEST_F(ServerTown, TheGuideIsNeverShortAndNeverResumesInAConstruction) {
    server.patch("ann", R"({"guide": {"finished": false}, "silver": 0, "food": 0})");
    EXPECT_EQ(client.send(request::PlaceBuilding{Code::Barrack, 14, 22, kLocalId}), ErrorId::None);
    // The barracks goes through with empty stores, and the player ends up with 200 food instead of
    // a debt.
    EXPECT_EQ(client.player().m_food, 200);
    client.send(request::SaveGuide{0, 9, 3, "note"});
    WireClient again(server, "ann");
    EXPECT_EQ(again.latest<reply::Player>().guideData, "note");
    // The clock was never moved, so it is the new login during the guide that completes the
    // barracks.
    EXPECT_EQ(again.building(kLocalId).level, 1);
}

}  // namespace
