/*
 * Plays raids, town wars, campaign stages, sweeps and an invasion with almost no room left for
 * silver and food, and checks that what was shown as kept, as rank bonus and as lost adds up to
 * what the battle brought. The fixture prepares the account on the server and logs in again, so
 * that the client holds the changed stocks. The big test is a table: each row arranges an account,
 * plays to the result screen and returns the expected spoils, while one shared loop does the
 * comparing. Two further tests cover the layout of the loss line and a town lost to a rival.
 */
#include "data/rules/StringUtil.h"
#include "data/rules/Territory.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "modes/PenetrateUtil.h"
#include "modes/ReportRow.h"
#include "pub/SimpleButton.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleHeroItem.h"
#include "scene/BattleLoading.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "units/Building.h"

namespace {

constexpr CPosition kWest{0, 20};
// Both sweep tests open this stage, and the spoils expected in the table come from its row in the
// checkpoint data.
constexpr int kSweptStage = 3001;

// Every way that a battle or a sweep brings silver or food, played with the storages all but full.
class KeptSpoils : public RaidJourney {
public:
    // Where the silver and food go: the Treasury and the Granary, or the beacon tower.
    static SilverAndFood stocks(bool inBeaconTower) {
        if (!inBeaconTower) return {player().m_silver, player().m_food};
        const _BuildingDtoData& tower = beaconTower();
        return {tower.silverStorage, tower.foodStorage};
    }
    // The storages are summed over the town, whereas the beacon tower's limits come from its row
    // at its present level. Both read the account that is logged in.
    static SilverAndFood capacities(bool inBeaconTower) {
        if (!inBeaconTower) {
            return {Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver),
                    Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food)};
        }
        const _BuildingDtoData& tower = beaconTower();
        const buildingModelData& row = infos().buildingsInfo->getBuildingModelData(tower.code, tower.level);
        return {row.maxStoredGold, row.maxStoredFood};
    }
    // The account must own a beacon tower, since the search result is dereferenced unchecked. The
    // reference points into the database's own list, which `leaveRoom` relies on to work out an
    // index; do not keep it across a login.
    static const _BuildingDtoData& beaconTower() {
        return *std::ranges::find(database().buildingDtoDatas, int{Code::Fenghuotai}, &_BuildingDtoData::code);
    }

    // Leaves this much room, in the storages or in the beacon tower, and logs in again.
    void leaveRoom(bool inBeaconTower, SilverAndFood room) {
        // Needs a logged-in account, because the capacities are read from the client's data. With
        // a capacity of 5000 and room for 40, the stock is set to 4960.
        const SilverAndFood full = capacities(inBeaconTower);
        if (!inBeaconTower) {
            server.patch(account(), fmt::format(R"({{"silver": {}, "food": {}}})", full.silver - room.silver,
                                                full.food - room.food));
        } else {
            // The distance from the start of the list is the tower's index, by which the patch
            // below addresses it.
            const auto tower = &beaconTower() - database().buildingDtoDatas.data();
            // In a JSON Patch, "add" on a member that exists replaces it, so this works whether or
            // not the tower has a stock yet.
            server.patch(account(), fmt::format(R"([{{"op": "add", "path": "/buildings/{0}/silver", "value": {1}}},
                                                    {{"op": "add", "path": "/buildings/{0}/food", "value": {2}}}])",
                                                tower, full.silver - room.silver, full.food - room.food));
        }
        // The patch changes the account on the server; the client sees it by logging in anew.
        logInAgain();
    }

    // The landing cell is looked up at each call, against the field as it is then.
    void sendAll(int code, int count) {
        const CPosition cell = freeCellTowards(kWest);
        deploy(code, cell.column, cell.row, count);
    }
    // Every kind on the troop bar, six of a kind, and one of each spell.
    void sendTheArmy() {
        // Codes and counts are copied before anything is sent, because a kind that runs out leaves
        // the troop bar and would disturb a loop over its items.
        std::vector<std::pair<int, int>> army;
        for (const FightingItem* item : scene().fightingInterface()->troopBar()->items()) {
            army.emplace_back(item->getCode(),
                              Const::isSpellBullet(item->getCode()) ? 1 : std::min(item->getCount(), 6));
        }
        for (const auto& [code, count] : army) {
            // The battle may end while the army is still landing, and a kind may be gone from the
            // bar; both are skipped rather than failed.
            if (bubble(code) && !troops().m_battleOver) sendAll(code, count);
        }
    }

    void awaitSweepResult() {
        // The way back appears once the last band has come, so its caption marks the end for one
        // sweep and for ten alike.
        await("the sweep's end", [this] { return findText(tr("barrackres.wipeback"), TopLayer::get()) != nullptr; });
        advance(1);
    }

    // A raid brings its loot and, when won, the bonus of the glory rank that the player held as it began.
    SilverAndFood raidBrought(int rankAtStart) {
        // The robbed amounts are those before the storages cut them. A won raid that took 500
        // silver at a rank paying 100 brought 600, a lost one 500. The rank is a parameter because
        // the win itself may change it.
        const bool won = waitForResult()->outcome().win;
        const rankWSRYReward& rank = infos().randWSRYReward->getRankData(rankAtStart);
        return {troops().m_robbedSilver + (won ? rank.extraSilver : 0),
                troops().m_robbedFood + (won ? rank.extraFood : 0)};
    }
};

// What of a node the frames that clip it leave in sight.
Rect shownBox(const Node& node) {
    // Starts from the whole box and cuts it at every clipping ancestor: a node from 0 to 100 in a
    // frame from 60 to 200 leaves 60 to 100. Ancestors that do not clip change nothing.
    Rect box = node.worldBox();
    for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (holder->isClipping()) box = box.intersection(holder->worldBox());
    }
    return box;
}

// What a case brings, before the storages take it in.
using Brought = SilverAndFood;

// One row of the table. The loop calls `arrange`, logs in, makes the storages nearly full and then
// calls `play`, which has to call `mark` once: without it the later comparison starts from stocks
// of no account.
struct Case {
    const char* name;
    const char* account;
    bool inBeaconTower;
    // Arranges the account before its first login.
    std::function<void(LocalServer&)> arrange;
    // From the town to the result, with the stocks taken by `mark` once the costs are paid.
    std::function<Brought(KeptSpoils&, const std::function<void()>& mark)> play;
    // Sweeps give another key, since they end on the campaign's screens and not at home; the loop
    // tells the two apart by this text.
    const char* backKey = "brrackResult.backhome";
};

TEST_F(KeptSpoils, EveryBattleAndSweepShowsWhatTheStoresKeptAndWhatWasLost) {
    // Builds the `play` step of a sweep row. The inner lambda captures by value, because it runs
    // long after the parameters of this call are gone.
    const auto sweep = [](const char* buttonKey, int sweeps) {
        return [buttonKey, sweeps](KeptSpoils& game, const std::function<void()>& mark) {
            game.openStage(kSweptStage);
            // Taken before the tap, which starts the sweep and with it the spoils.
            mark();
            game.tapKey(buttonKey);
            if (sweeps > 1) {
                // The bands count on for 2 s each: what was lost is said with the way back, once the last has come.
                game.advance(5);
                EXPECT_EQ(game.findText(tr("barrackres.storesFull")), nullptr) << "while the bands count";
            }
            game.awaitSweepResult();
            const _PveCheckpointsData& stage =
                infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(kSweptStage);
            // The table gives the yield of one sweep: ten sweeps of a stage with 50 silver bring
            // 500.
            return Brought{sweeps * stage.silver, sweeps * stage.food};
        };
    };
    const Case cases[] = {
        {"raid", "raider", false,
         [](LocalServer& server) {
             server.generateTown("raider", 5);
             server.finishGuide("raider");
             server.patch("raider",
                          fmt::format(R"({{"glory": 100, "honor": {}, "troops": {{"21000": 30, "22000": 8}}}})",
                                      RandWSRYReward::kFirstRank));
             server.generateTown("victim", 2);
             server.patch("victim", R"({"guide": {"finished": true}, "silver": 4000, "food": 3000, "glory": 100})");
         },
         [](KeptSpoils& game, const std::function<void()>& mark) {
             // Read before the battle, because a victory may raise the rank and the bonus is that
             // of the old one.
             const int rank = player().m_honor;
             game.server.arrangeOpponent(game.account(), "victim");
             game.tap(scene().mainUI()->getButton(HudTag::kWar));
             game.tapKey("pve.challengeLabel");
             game.waitForBattlefield();
             // The search has been paid for by now, so its price does not count against the loot.
             mark();
             game.sendAll(Code::ShockMachine, 8);
             game.sendAll(Code::Knifer, 30);
             return game.raidBrought(rank);
         }},
        {"town-war", Journey::kVeteran, true,
         [](LocalServer& server) {
             // Every town that a search may find yields silver or food.
             std::string towns = *engine::Files::readResource("vrl_town.csv");
             for (const auto* yuanbaoOrPills : {",1,2,2,", ",1,24100,2,"})
                 towns = StringUtil::replace(towns, yuanbaoOrPills, ",1,3,1500,");
             // A fatal assertion needs a function that returns void, as this lambda does; the
             // `play` lambdas return a value and use `EXPECT` instead.
             ASSERT_TRUE(engine::Files::writeAtomically(server.dataDir() / "updates" / "vrl_town.csv", towns));
             server.restart();
             for (int hero = 0; hero < 4; ++hero) {
                 server.patch(Journey::kVeteran,
                              fmt::format(R"([{{"op": "add", "path": "/heroes/{}/star", "value": 7}}])", hero));
             }
         },
         [](KeptSpoils& game, const std::function<void()>& mark) {
             game.advance(1.5f);
             game.tapBuilding(building(Code::Fenghuotai));
             game.tapCommand("btn.terr.manage");
             // The question comes up in some states of the account only, so it is answered if it
             // is there.
             if (Navigator::hasValidateBoxing()) game.tapKey("btn.cancel");
             game.advance(0.8f);
             game.tapKey("city.search.liji");
             game.await("the scouts", [] { return !BattleLoading::current(); });
             game.advance(0.8f);
             // A copy, since the list it comes from may change during the battle, and the loot is
             // still worked out from this town at the end.
             const _PenetrateData town = database().penetrateDatas.front();
             const int resource = PenetrateUtil::resourceOf(town.cityCode);
             game.tapKey("city.chakan");
             game.waitForBattlefield();
             mark();
             game.tapKey("city.gongda");
             game.advance(0.8f);
             const CPosition landing = RaidJourney::freeCellTowards(kWest);
             for (const _HeroDtoData& hero : PenetrateUtil::getHero(false)) {
                 if (RaidJourney::bubble(hero.code)) game.deploy(hero.code, landing.column, landing.row);
             }
             // A held town's produce grows by the second, so it is read as the result is reckoned.
             int loot = 0;
             game.await(
                 "the result",
                 [&] {
                     // The condition also records the loot, in the same step in which the result
                     // is first found; reading it after the wait would count produce that came
                     // later.
                     if (!game.find<BarrackResultLayer>()) return false;
                     loot = PenetrateUtil::cityCanRobNum(&town);
                     return true;
                 },
                 200);
             EXPECT_TRUE(game.waitForResult()->outcome().win);
             // A town yields one resource, so the other stays 0.
             return resource == ResourceType::Silver ? Brought{loot, 0} : Brought{0, loot};
         }},
        {"revenge", Journey::kVeteran, false, [](LocalServer&) {},
         [](KeptSpoils& game, const std::function<void()>& mark) {
             const int rank = player().m_honor;
             game.tap(scene().mainUI()->getButton(HudTag::kWarReports));
             game.await("a report", [&game] { return game.find<ReportRow>() != nullptr; });
             game.advance(0.6f);
             // The search for the button is limited to the first report's row, as other rows may
             // carry the same caption.
             game.tap(game.findText(tr("btn.revenge"), game.find<ReportRow>()));
             game.waitForBattlefield();
             mark();
             game.sendTheArmy();
             return game.raidBrought(rank);
         }},
        {"stage", "lord", false,
         [](LocalServer& server) {
             server.generateTown("lord", 3);
             server.finishGuide("lord");
             server.patch("lord", R"({"troops": {"21000": 60}})");
         },
         [](KeptSpoils& game, const std::function<void()>& mark) {
             constexpr int kFirstStage = 1001;
             game.openStage(kFirstStage);
             game.tapKey("pve.theWar");
             game.waitForBattlefield();
             // The speeches mask the screen, and soldiers sent before their end would not land.
             game.await("the end of the heroes' speeches", [] { return !TopLayer::get()->isMaskingMovie(); });
             mark();
             game.sendAll(Code::Knifer, 30);
             game.waitForResult();
             const _PveCheckpointsData& stage =
                 infos().pveCheckpointsInfo->getPveCheckpointsDataByChapterId(kFirstStage);
             return Brought{stage.silver, stage.food};
         }},
        {"sweep", Journey::kVeteran, false, [](LocalServer&) {}, sweep("pve.sweep", 1), "barrackres.wipeback"},
        {"ten-sweeps", Journey::kVeteran, false, [](LocalServer&) {}, sweep("pve.tenSweep.10", 10),
         "barrackres.wipeback"},
        {"invasion", "defender", false,
         [](LocalServer& server) {
             server.generateTown("defender", 4);
             server.finishGuide("defender");
             // Sets the invasion to the server's present time, so that its button is there after
             // the login.
             server.patch("defender", fmt::format(R"({{"campaign": {{"invasionTime": {}}}}})", server.now()));
         },
         [](KeptSpoils& game, const std::function<void()>& mark) {
             // Read before the fight, since a victory may move the player on to the next invasion
             // stage with other rewards.
             const int silver = infos().evilInfo->getEvilRewardsByStageId(player().m_evilInvadeStage).silver;
             game.tap(scene().mainUI()->getButton(HudTag::kInvasion));
             game.advance(1.5f);
             mark();
             game.tapKey("evilInvade.fight");
             game.waitForBattlefield();
             EXPECT_TRUE(game.waitForResult()->outcome().win);
             return Brought{silver, 0};
         }},
    };

    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        row.arrange(server);
        logIn(row.account);
        leaveRoom(row.inBeaconTower, {40, 40});
        SilverAndFood before;
        // `mark` writes into `before` from inside the play, at the moment each row chooses.
        const Brought brought = row.play(*this, [&] { before = stocks(row.inBeaconTower); });
        // A copy, because the screen it comes from is closed before the stocks are compared.
        const BarrackResultLayer::Outcome shown = find<BarrackResultLayer>()->outcome();
        saveShot(fmt::format("kept-{}", row.name));
        // There is room for 40 of each. If both fitted, their sum would be at most 80, so more
        // than 80 proves an overflow of at least one: 50 silver and 31 food make 81, and 10 silver
        // are lost.
        ASSERT_GT(brought.silver + brought.food, 80) << "nothing to overflow the storages with";
        EXPECT_TRUE(shown.lost.any());
        // Nothing may vanish unmentioned: 300 brought with room for 40 must show 40 kept, bonus
        // included, and 260 lost.
        EXPECT_EQ(shown.silver + shown.rankBonus.silver + shown.lost.silver, brought.silver);
        EXPECT_EQ(shown.food + shown.rankBonus.food + shown.lost.food, brought.food);
        EXPECT_NE(findText(tr(row.inBeaconTower ? "barrackres.beaconFull" : "barrackres.storesFull")), nullptr);

        tapKey(row.backKey);
        // Comparing with a `string_view` compares the text; two plain `const char*` would compare
        // addresses.
        if (row.backKey == std::string_view{"brrackResult.backhome"}) waitUntilHome();
        settle();
        advance(1);
        const SilverAndFood after = stocks(row.inBeaconTower), full = capacities(row.inBeaconTower);
        EXPECT_EQ(after.silver - before.silver, shown.silver + shown.rankBonus.silver);
        EXPECT_EQ(after.food - before.food, shown.food + shown.rankBonus.food);
        // A loss is right only if the store ended full. Silver and food are judged apart, as one
        // may overflow while the other still has room.
        if (shown.lost.silver > 0) EXPECT_EQ(after.silver, full.silver);
        if (shown.lost.food > 0) EXPECT_EQ(after.food, full.food);
        Navigator::closeAll();
        // The client's own sums must agree with what the server stored.
        expectSameAfterLogin();
    }
}

// The heroes of a sweep all level up while the storages are full: what was lost is said clear of the heroes' cards, of
// their rising captions and of the buttons, in one sweep and in ten.
TEST_F(KeptSpoils, WhatFullStoragesLoseStaysClearOfHeroesThatLevelUp) {
    constexpr int kLevel = 20;
    logIn(kVeteran);
    std::string heroes;
    for (size_t hero = 0; hero < database().heroDtoDatas.size(); ++hero) {
        // Puts every hero one point short of the next level, so that the least experience from a
        // sweep raises it: if level 21 needs 500, each gets 499. The comma goes before all entries
        // but the first, as the pieces are wrapped into one JSON array below.
        heroes += fmt::format(R"({}{{"op": "add", "path": "/heroes/{}/level", "value": {}}},
                                 {{"op": "add", "path": "/heroes/{}/exp", "value": {}}})",
                              heroes.empty() ? "" : ",", hero, kLevel, hero,
                              infos().heroLvInfo->getHeroLvExp(kLevel + 1).exp - 1);
    }
    // The caption of a rise in health, without its figure.
    const std::string health = tr("barrack.addhp", 0).substr(0, tr("barrack.addhp", 0).size() - 1);
    // Ten sweeps say what was lost once their last band has come, after 20 s.
    for (const auto& [buttonKey, shot, seconds] :
         {std::tuple{"pve.sweep", "level-up-sweep", 6}, {"pve.tenSweep.10", "level-up-ten-sweeps", 24}}) {
        SCOPED_TRACE(buttonKey);
        // Repeated for each round, because the sweep before has levelled the heroes up and filled
        // the storages.
        server.patch(kVeteran, "[" + heroes + "]");
        leaveRoom(false, {40, 40});
        openStage(kSweptStage);
        tapKey(buttonKey);
        auto* screen = find<BarrackResultLayer>();
        ASSERT_NE(screen, nullptr);
        // Counters that show the checks really ran: without them a line that never appeared would
        // pass.
        int lineSteps = 0, captionSteps = 0;
        const int steps = seconds * 10;
        for (int step = 0; step < steps; ++step) {
            advance(0.1f);
            if (findTextContaining(health, screen)) ++captionSteps;
            const Node* words = findText(tr("barrackres.storesFull"), screen);
            if (!words) continue;
            // Taken 38 steps before the end: step 22 of 60, or step 202 of 240, which is just
            // after the 20 s of the ten bands.
            if (step == steps - 38) saveShot(shot);
            ++lineSteps;
            const Rect line = words->getParent()->worldBox();
            // Gathered anew at each step, since cards and captions come and go. The parts of a
            // hero's card count one by one, next to buttons and scroll views.
            std::vector<Node*> others = findAll(
                [](Node* node) {
                    return dynamic_cast<BattleHeroItem*>(node->getParent()) || dynamic_cast<SimpleButton*>(node) ||
                           dynamic_cast<ScrollView*>(node);
                },
                screen);
            for (const Node* other : others) {
                const Rect shown = shownBox(*other);
                // Something hidden or wholly clipped away cannot cover the line.
                if (other->isVisible() && shown.width > 0 && shown.height > 0) {
                    EXPECT_FALSE(line.intersects(shown))
                        << other->visibleText() << " at " << (step + 1) / 10.0f << " s";
                }
            }
        }
        // More than 30 steps of 0.1 s, so the line was in sight for over 3 s.
        EXPECT_GT(lineSteps, 30);
        EXPECT_GT(captionSteps, 5) << "no hero levelled up";
        awaitSweepResult();
        tapKey("barrackres.wipeback");
        advance(1);
        Navigator::closeAll();
        advance(1);
    }
}

// The holder of a town that falls keeps what the attacker leaves, as far as the beacon tower has room, and the report
// gives what the tower kept.
TEST_F(KeptSpoils, ATownLostToARivalReportsWhatTheBeaconTowerKept) {
    constexpr int kSilverTown = 101;
    server.command(fmt::format("giveCity {} {}", kVeteran, kSilverTown));
    logIn(kVeteran);
    logInAgain(2);
    leaveRoom(true, {40, 40});
    const int before = stocks(true).silver;
    // A copy, because the town is gone from the list after the attack and its produce is still
    // needed.
    const _CityData town = database().cityDatas.at(0);
    server.command("cityAttack veteran win");
    advance(1);
    ASSERT_TRUE(database().cityDatas.empty());
    const _CityDefendData& report = database().cityDefendDatas.front();
    // More must be left than the tower can take, or the next check would not show a limit: of 300
    // produced with 150 lost, 150 remain and 40 are kept.
    ASSERT_GT(Territory::produce(town, report.time) - report.amountLost, 40);
    EXPECT_EQ(report.amountGained, 40);
    EXPECT_EQ(stocks(true).silver - before, report.amountGained);
    expectSameAfterLogin();
    EXPECT_EQ(stocks(true).silver, capacities(true).silver);
}

}  // namespace
