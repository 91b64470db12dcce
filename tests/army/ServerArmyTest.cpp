/*
 * Sends orders for the barracks, the spell forge and the laboratory of one town to a test server
 * and checks its replies. The fixture stages a rich town; a test then sends requests through the
 * client, moves the server's clock with advance and reads the replies the client has received.
 * Expected prices, times and room are taken from the rule tables, so the tests hold no copy of
 * those figures. Where a test patches the town, it does so before the order whose outcome depends
 * on it. A second client, logged in late in a test, shows what the server worked out on its own.
 */
#include <functional>

#include "data/rules/FormulaUtil.h"
#include "server/town/Town.h"
#include "support/game/WireClient.h"
#include "town/RichTown.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRich = 100'000;

const soldierModelData& soldier(int code, int level = 1) {
    return infos().soldierInfo->getSoldierModelData(code, level);
}

const spellModelData& spell(int code) {
    return infos().spellInfo->getSpellModelData(code, 1);
}

class ServerArmy : public ServerTest {
protected:
    // The members below are initialised before this body runs, so the barracks and the forge are
    // already added when the town is staged. The unlocks let the tests order archers (21001)
    // without buying them first; kinds left out, such as Pikka, stay locked, and the refusal tests
    // rely on that.
    ServerArmy() {
        stageGrownTown(server, kRich);
        server.addBuilding("ann", Code::Lab, 3);
        server.patch("ann", R"({"lab": {"unlocked": {"21001": 1, "31001": 1}}})");
    }

    reply::BarrackQueue queue() { return client.current<reply::BarrackQueues>().items.at(0); }
    // Searches a copy of the last reply and returns the entry by value, since that copy ends with
    // the call. A code that is not listed yields an empty entry instead of a read past the end.
    _SoldierSpellLevel research(int code) {
        const auto levels = client.current<reply::ResearchLevels>().items;
        const auto found = std::ranges::find(levels, code, &_SoldierSpellLevel::code);
        return found == levels.end() ? _SoldierSpellLevel{} : *found;
    }

    WireClient client{server, "ann"};
    const uint64_t barrack = server.addBuilding("ann", Code::Barrack, 3);
    const uint64_t forge = server.addBuilding("ann", Code::SpellForge, 4);
    const int swordTime = soldier(Code::Knifer).trainingTime;
    const int bowTime = soldier(Code::Shooter).trainingTime;
};

TEST_F(ServerArmy, TheQueueRunsOnWhileTheServerIsDown) {
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 1});
    client.send(request::TrainSoldiers{barrack, Code::Shooter, 2});
    // A kind that is already queued grows its entry instead of opening a new one: 1 and then 2
    // swordsmen make 3, still ahead of the archers ordered in between.
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 2});
    EXPECT_THAT(queue().slots, ElementsAre(CodeCount{Code::Knifer, 3}, CodeCount{Code::Shooter, 2}));
    EXPECT_EQ(client.player().m_food,
              kRich - 3 * soldier(Code::Knifer).trainingCost - 2 * soldier(Code::Shooter).trainingCost);

    server.stop();
    // The time passes while nothing runs, so the server has to catch up after its start. Three
    // swordsmen are done and the first archer is one second in.
    server.advance(3 * swordTime + 1);
    server.start();
    WireClient later(server, "ann");
    EXPECT_EQ(later.troops(Code::Knifer), 3);
    // Despite its name the field holds the seconds left for the whole queue: two archers less the
    // one second already spent.
    EXPECT_EQ(later.latest<reply::BarrackQueues>().items.at(0).lastActionTime, 2 * bowTime - 1);
}

TEST_F(ServerArmy, SpeedBonusesAddUpAndTheTimeLeftStaysUnscaled) {
    server.patch("ann", fmt::format(R"({{"createdAt": {}, "vipExp": 60}})", server.now()));
    // The newcomer's bonus and the 10 of the VIP level are added, not multiplied: a constant of 2
    // would give 12.
    const int speed = infos().vrlConst->getConstValue("trainningSpeedUpTimeInTwoDays") + 10;
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 15});
    for (int second = 0; second < 5; ++second) server.advance(1);
    // The time left is counted in unscaled training seconds, so a second on the clock takes off as
    // many as the speed: at 12, five seconds take off 60.
    EXPECT_NEAR(queue().lastActionTime, 15 * swordTime - 5 * speed, 1);
    // The work done divided by one soldier's time, rounded down, is the number of soldiers
    // delivered.
    EXPECT_EQ(client.troops(Code::Knifer), (15 * swordTime - queue().lastActionTime) / swordTime);
}

TEST_F(ServerArmy, AFullCampHoldsASoldierBackUntilItsUpgradeEnds) {
    const int room = row(Code::Camp, 1).housingSpace;
    // Archers take one place each, which leaves a single place free for the four swordsmen.
    server.patch("ann", fmt::format(R"({{"troops": {{"21001": {}}}}})", room - 1));
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 4});
    server.advance(3600);
    EXPECT_EQ(client.troops(Code::Knifer), 1);
    // The first swordsman took the last place. The second is trained but held: he has left the
    // queue, and the flag keeps his code until there is room.
    EXPECT_EQ(client.building(barrack).flagBuildOneMoreSoldier, Code::Knifer);
    EXPECT_THAT(queue().slots, ElementsAre(CodeCount{Code::Knifer, 2}));
    // The queue stands still behind the held soldier, so even after an hour the two that remain
    // need their full time.
    EXPECT_EQ(queue().lastActionTime, 2 * swordTime);

    client.send(request::UpgradeBuilding{client.building(Code::Camp).uid});
    // With nobody connected there is no client to report the camp's end, so the server ends the
    // upgrade by itself at the due time.
    server.dropConnections();
    server.advance(row(Code::Camp, 2).buildTime + swordTime + 1);
    WireClient later(server, "ann");
    // One had joined before, the held one goes at the camp's end and the next follows one training
    // time later. The last is then one second in.
    EXPECT_EQ(later.troops(Code::Knifer), 3);
    EXPECT_EQ(later.building(barrack).flagBuildOneMoreSoldier, 0);
    EXPECT_EQ(later.latest<reply::BarrackQueues>().items.at(0).lastActionTime, swordTime - 1);
}

// An online client reports the camp's end itself, so the server waits the clock's slack for it and counts on meanwhile;
// a report that comes later, as from a minimised window, still lets the held soldier go at the camp's end.
TEST_F(ServerArmy, ACampReportedLateLetsTheHeldSoldierGoAtItsEnd) {
    const int room = row(Code::Camp, 1).housingSpace;
    server.patch("ann", fmt::format(R"({{"troops": {{"21001": {}}}}})", room - 1));
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 4});
    server.advance(3600);
    ASSERT_EQ(client.building(barrack).flagBuildOneMoreSoldier, Code::Knifer);

    client.send(request::UpgradeBuilding{client.building(Code::Camp).uid});
    // One second more than the server waits for a report, so it has just ended the camp itself
    // when the loop is over.
    constexpr int kAfterTheEnd = kClockSlack + 1;
    for (int second = 0; second < row(Code::Camp, 2).buildTime + kAfterTheEnd; ++second) server.advance(1);
    WireClient later(server, "ann");
    // Two are certain, the first and the held one; the rest are those whose whole training fits in
    // since the camp's end.
    EXPECT_EQ(later.troops(Code::Knifer), 2 + kAfterTheEnd / swordTime);
    // The count runs from the camp's end and not from the moment the server acted on it, or the
    // wait would be missing from the time spent.
    EXPECT_EQ(later.latest<reply::BarrackQueues>().items.at(0).lastActionTime, 2 * swordTime - kAfterTheEnd);
}

TEST_F(ServerArmy, CancellingRefundsAllEvenForASoldierJustDelivered) {
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 1});
    client.send(request::TrainSoldiers{barrack, Code::Shooter, 1});
    server.advance(swordTime - 1);
    client.send(request::CancelSoldiers{barrack, Code::Knifer, 1});
    // The swordsman was one second from done, yet none of his progress passes to the archer, who
    // starts with his full time.
    EXPECT_EQ(queue().lastActionTime, bowTime);

    server.advance(bowTime);
    // The archer has left the queue by now, so the cancel takes him out of the army. The second
    // cancel finds nobody left to take.
    client.send(request::CancelSoldiers{barrack, Code::Shooter, 1});
    EXPECT_EQ(client.troops(Code::Shooter), 0);
    EXPECT_EQ(client.send(request::CancelSoldiers{barrack, Code::Shooter, 1}), ErrorId::BadData);
    // Soldiers are refunded in full, so two orders and two cancels leave the food where it began.
    EXPECT_EQ(client.player().m_food, kRich);
}

TEST_F(ServerArmy, SpellsKeepTheirOrderAndCancelForHalf) {
    for (const int code : {Code::RockSpell, Code::HealSpell, Code::RockSpell})
        client.send(request::ProduceSpell{forge, code});
    const int food = client.player().m_food;
    server.advance(10);
    client.send(request::CancelSpell{forge, Code::HealSpell, 2});
    // A spell returns half its price, rounded down, where a soldier returns all of it.
    EXPECT_EQ(client.player().m_food, food + spell(Code::HealSpell).trainingCost / 2);
    // Unlike soldiers, equal spells are not merged into one entry: the list keeps one code per
    // spell, in order of production.
    EXPECT_THAT(client.latest<reply::SpellQueue>().codes, ElementsAre(Code::RockSpell, Code::RockSpell));
    const int left = client.latest<reply::SpellQueue>().lastActionTime;
    // Cancelling the second spell leaves the first one's ten seconds of progress alone.
    EXPECT_EQ(left, 2 * spell(Code::RockSpell).trainingTime - 10);

    client.send(request::FastProduceSpells{forge, left});
    EXPECT_EQ(client.troops(Code::RockSpell), 2);
    EXPECT_THAT(client.latest<reply::SpellQueue>().codes, IsEmpty());
    EXPECT_EQ(client.player().m_gold, kRich - FormulaUtil::time2Yuanbao(left));
}

TEST_F(ServerArmy, ResearchIsPricedByThePresentLevelAndRaisesItOnce) {
    const soldierModelData& first = soldier(Code::Knifer);
    client.send(request::StartResearch{Code::Knifer});
    const PlayerDto paid = client.player();
    // The sum of both stores is compared, so the check holds whichever of the two pays for the
    // research.
    EXPECT_EQ(paid.m_food + paid.m_silver, 2 * kRich - first.upgradeCost);
    // The laboratory takes one research at a time.
    EXPECT_EQ(client.send(request::StartResearch{Code::Shooter}), ErrorId::BadData);
    server.advance(first.upgradeTimeS - 1);
    // The fields are the code, the level, the unlocked level, whether research runs and the
    // seconds left. One second before the end the level is still 1.
    EXPECT_EQ(research(Code::Knifer), (_SoldierSpellLevel{Code::Knifer, 1, 1, 1, 1}));

    // The client, a second behind, pays for that second.
    server.advance(1);
    client.send(request::FastFinishResearch{Code::Knifer, 1});
    // The server had already ended the research when the request came, so the level must stay at 2
    // and not rise to 3.
    EXPECT_EQ(research(Code::Knifer), (_SoldierSpellLevel{Code::Knifer, 2, 1, 0, 0}));
    EXPECT_EQ(client.player().m_gold, kRich - 1);
    // The power rises by the difference between the two levels, counted once.
    EXPECT_EQ(client.player().m_fightingPower,
              paid.m_fightingPower + soldier(Code::Knifer, 2).combatPower - first.combatPower);
}

// Each order is one that the client's barracks, spell forge or laboratory would not offer.
TEST_F(ServerArmy, RefusesWhatTheBuildingsWouldNotOfferAndChangesNothing) {
    const int queueRoom = row(Code::Barrack, 3).unitProduction;
    const int campRoom = row(Code::Camp, 1).housingSpace;
    // Wraps a request for the table so that it is sent when its row is run, after that row's
    // patch. The request is captured by value because the argument is a temporary that is gone by
    // then.
    const auto send = [&](const auto& order) { return [&, order] { return client.send(order); }; };
    // With one archer queued, an order for the whole queue room is one too many. He is also the
    // soldier for whom the full camps have no place in the last row.
    client.send(request::TrainSoldiers{barrack, Code::Shooter, 1});
    const struct {
        std::string state;
        std::function<int()> order;
        int error;
    } kRefused[] = {
        {"{}", send(request::TrainSoldiers{barrack, Code::Thiefer, 1}), ErrorId::BadData},
        {"{}", send(request::TrainSoldiers{barrack, Code::Shooter, queueRoom}), ErrorId::NoSpace},
        {"{}", send(request::ProduceSpell{forge, Code::RageSpell}), ErrorId::BadData},
        {fmt::format(R"({{"troops": {{"31000": {}}}}})", row(Code::SpellForge, 4).housingSpace),
         send(request::ProduceSpell{forge, Code::RockSpell}), ErrorId::NoSpace},
        {"{}", send(request::StartResearch{Code::Thiefer}), ErrorId::BadData},
        {R"({"lab": {"levels": {"21000": 4}, "researching": 0}})", send(request::StartResearch{Code::Knifer}),
         ErrorId::BadData},
        {fmt::format(R"({{"troops": {{"21000": {}}}}})", campRoom), send(request::FastTrainSoldiers{barrack, 1}),
         ErrorId::NoSpace},
    };
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.state);
        server.patch("ann", refused.state);
        // Taken after the patch, so that the comparison shows the effect of the order alone.
        const PlayerDto before = client.player();
        const reply::BarrackQueue queued = queue();
        EXPECT_EQ(refused.order(), refused.error);
        EXPECT_EQ(client.player().m_food, before.m_food);
        EXPECT_EQ(client.player().m_gold, before.m_gold);
        EXPECT_EQ(queue().slots, queued.slots);
        EXPECT_EQ(client.latest<reply::SpellQueue>().codes.size(), 0u);
        EXPECT_EQ(research(Code::Knifer).researching, 0);
    }

    // The camps may be filled exactly, and a stage won opens its soldier.
    server.patch("ann", fmt::format(R"({{"troops": {{"21000": {}}}, "stageStars": {{"71004": 1, "75000": 1, "71005": 1,
                                         "75001": 1, "71006": 1, "75002": 1}}}})",
                                    campRoom - 1));
    // One place is free and the queued archer needs one, so the finish that failed with full camps
    // now passes.
    EXPECT_EQ(client.send(request::FastTrainSoldiers{barrack, 1}), ErrorId::None);
    EXPECT_EQ(client.troops(Code::Shooter), 1);
    // The first row's order, refused there with BadData. The queue accepts it although the camps
    // are full by now.
    EXPECT_EQ(client.send(request::TrainSoldiers{barrack, Code::Thiefer, 1}), ErrorId::None);
}

// The client's countdown, begun before the server heard of the order, may let a soldier go a little sooner.
TEST_F(ServerArmy, AFullQueueTakesOneMoreWhenItsFirstSoldierIsAboutToLeave) {
    const int queueRoom = row(Code::Barrack, 3).unitProduction;
    client.send(request::TrainSoldiers{barrack, Code::Shooter, queueRoom});
    EXPECT_EQ(client.send(request::TrainSoldiers{barrack, Code::Shooter, 1}), ErrorId::NoSpace);
    // Three seconds before the first archer is due, the server counts his place as free. That
    // frees one place, so the second order is refused again.
    server.advance(bowTime - 3);
    EXPECT_EQ(client.send(request::TrainSoldiers{barrack, Code::Shooter, 1}), ErrorId::None);
    EXPECT_EQ(client.send(request::TrainSoldiers{barrack, Code::Shooter, 1}), ErrorId::NoSpace);
}

TEST_F(ServerArmy, ALockedSoldierIsUnlockedForItsPrice) {
    const int power = client.player().m_fightingPower;
    // Locked kinds are listed too, so the 0 on the next line can be read from an entry of its own.
    EXPECT_EQ(client.latest<reply::ResearchLevels>().items.size(), 14u);
    EXPECT_EQ(research(Code::Pikka).unlockedLevel, 0);
    client.send(request::UnlockResearch{Code::Pikka, 1});
    EXPECT_EQ(research(Code::Pikka).unlockedLevel, 1);
    EXPECT_EQ(client.player().m_gold, kRich - soldier(Code::Pikka).unlockCost);
    // The purchase itself raises the power, before a single soldier of the kind is trained.
    EXPECT_EQ(client.player().m_fightingPower, power + soldier(Code::Pikka).combatPower);
    EXPECT_EQ(client.send(request::TrainSoldiers{barrack, Code::Pikka, 1}), ErrorId::None);
}

// A cancel that no queue entry answers may take back only what its own building delivered within the clock's slack,
// and each unit once.
TEST_F(ServerArmy, ACancelTakesFromTheArmyOnlyWhatItsBuildingHasJustDelivered) {
    // These five archers did not come from the barracks, so no cancel may turn them into food.
    server.patch("ann", R"({"troops": {"21001": 5}})");
    client.send(request::TrainSoldiers{barrack, Code::Knifer, 1});
    client.send(request::ProduceSpell{forge, Code::RockSpell});
    // Waits for the slower of the two, then one second more than the slack, so both deliveries are
    // too old to take back.
    server.advance(std::max(swordTime, spell(Code::RockSpell).trainingTime) + server::kClockSlack + 1);
    const struct {
        const char* what;
        std::function<int()> order;
    } kRefused[] = {
        {"delivered too long ago",
         [&] {
             return client.send(request::CancelSoldiers{barrack, Code::Knifer, 1});
         }},
        {"never queued",
         [&] {
             return client.send(request::CancelSoldiers{barrack, Code::Shooter, 1});
         }},
        {"made too long ago",
         [&] {
             return client.send(request::CancelSpell{forge, Code::RockSpell, 1});
         }},
    };
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.what);
        const int food = client.player().m_food;
        EXPECT_EQ(refused.order(), ErrorId::BadData);
        EXPECT_EQ(client.player().m_food, food);
        EXPECT_EQ(client.troops(Code::Knifer), 1);
        EXPECT_EQ(client.troops(Code::Shooter), 5);
        EXPECT_EQ(client.troops(Code::RockSpell), 1);
    }

    client.send(request::TrainSoldiers{barrack, Code::Knifer, 1});
    // This swordsman joined two seconds ago and may be taken back. The older one stays, and the
    // second cancel must not reach him.
    server.advance(swordTime + 2);
    EXPECT_EQ(client.send(request::CancelSoldiers{barrack, Code::Knifer, 1}), ErrorId::None);
    EXPECT_EQ(client.send(request::CancelSoldiers{barrack, Code::Knifer, 1}), ErrorId::BadData);
    EXPECT_EQ(client.troops(Code::Knifer), 1);
}

// The barracks and the spell forge unlock a kind's first level, the laboratory the level after the present one of
// what it lists.
TEST_F(ServerArmy, AnUnlockOutOfTurnIsRefused) {
    const struct {
        int code;
        int level;
    } kRefused[] = {{Code::Pikka, 2}, {Code::Shooter, 3}, {Code::HealSpell, 4}};
    for (const auto [code, level] : kRefused) {
        SCOPED_TRACE(code);
        const int unlocked = research(code).unlockedLevel;
        EXPECT_EQ(client.send(request::UnlockResearch{code, level}), ErrorId::BadData);
        EXPECT_EQ(research(code).unlockedLevel, unlocked);
        EXPECT_EQ(client.player().m_gold, kRich);
    }

    EXPECT_EQ(client.send(request::UnlockResearch{Code::Shooter, 2}), ErrorId::None);
    EXPECT_EQ(research(Code::Shooter).unlockedLevel, 2);
    // A client whose research of the kind has just ended unlocks the level after that.
    client.send(request::StartResearch{Code::Knifer});
    // The research has two seconds to run on the server. It accepts the client's word that it is
    // over, ends it and then unlocks level 3 on top of level 2.
    server.advance(soldier(Code::Knifer).upgradeTimeS - 2);
    EXPECT_EQ(client.send(request::UnlockResearch{Code::Knifer, 3}), ErrorId::None);
    EXPECT_EQ(research(Code::Knifer), (_SoldierSpellLevel{Code::Knifer, 2, 3, 0, 0}));
}

// The client offers no training and no research in a building while it is being upgraded.
TEST_F(ServerArmy, ABuildingUnderUpgradeTakesNoOrders) {
    const uint64_t lab = client.building(Code::Lab).uid;
    server.setLevel("ann", Code::SpellForge, 1);
    const struct {
        uint64_t building;
        std::function<int()> order;
    } kBusy[] = {
        {barrack,
         [&] {
             return client.send(request::TrainSoldiers{barrack, Code::Knifer, 1});
         }},
        {forge,
         [&] {
             return client.send(request::ProduceSpell{forge, Code::RockSpell});
         }},
        {lab, [&] { return client.send(request::StartResearch{Code::Knifer}); }},
    };
    for (const auto& busy : kBusy) {
        SCOPED_TRACE(busy.building);
        // Without a running upgrade the refusal below would prove nothing, so the test stops here
        // if it does not start.
        ASSERT_EQ(client.send(request::UpgradeBuilding{busy.building}), ErrorId::None);
        const PlayerDto before = client.player();
        EXPECT_EQ(busy.order(), ErrorId::BadData);
        EXPECT_EQ(client.player().m_food, before.m_food);
        EXPECT_EQ(client.player().m_silver, before.m_silver);
        EXPECT_EQ(client.send(request::FastFinishBuilding{busy.building}), ErrorId::None);
        // The same order passes once the upgrade is finished, which shows that the upgrade was the
        // reason for the refusal.
        EXPECT_EQ(busy.order(), ErrorId::None);
    }
}

}  // namespace
