/*
 * Plays raids over wire clients against a running server and checks what both towns, the raider's
 * army and the reports hold afterwards. The fixture logs Ann in, prepares Bob's town and remembers
 * the town that a search found. Helpers turn that town into battle tallies, so a test first
 * searches, then sends progress or an end, and then logs Bob in to read his side. Expected loot
 * and glory come from the rule functions and the equal starting stocks. A second fixture starts
 * the server with rivals and checks that the recordings destroy as much as their reports claim.
 */
#include <random>

#include "data/rules/Destruction.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/GuideAttack.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/StringUtil.h"
#include "support/game/WireClient.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both players start with this much silver, so expected balances read as kStock plus or minus the
// loot and the costs.
constexpr int kStock = 10'000;
// Equal glory on both sides lets gloryOf() pass the same number for raider and victim.
constexpr int kGlory = 50;

// Ann raids Bob, who is away.
class ServerRaid : public ServerTest {
protected:
    // The members below are initialised before this body runs, so Ann is already logged in, bobId
    // is known and Bob's three extra buildings stand when the patches are applied.
    ServerRaid() {
        for (const char* account : {"ann", "bob"}) {
            server.finishGuide(account);
            server.setLevel(account, Code::TownHall, 5);
            server.addBuilding(account, Code::SilverStorage, 8);
            server.patch(account, fmt::format(R"({{"name": "{}", "silver": {}, "glory": {}, "honor": 0}})", account,
                                              kStock, kGlory));
        }
        // The tests count on these ten swordsmen: a tally that names five dead leaves five. The
        // hero's id is the one that the tallies name under attackingHeroes.
        server.patch("ann", R"({"troops": {"21000": 10, "31000": 1},
                                "heroes": [{"id": 20000001, "code": 25001, "level": 3, "star": 1}]})");
        // Without this report Ann's SearchPlayer for Bob would end in NoOpponent, and findBob()
        // relies on that request.
        raidedByBob("ann");
    }

    // Revenge is taken from a report, so only on one who raided the player.
    void raidedByBob(std::string_view account) {
        // The report is written straight into the saved player, no battle behind it. The doubled
        // braces are fmt's escapes for the braces of the JSON.
        server.patch(
            account,
            fmt::format(R"({{"reports": [{{"battleId": 1, "attackerId": {}, "attackerName": "bob"}}]}})", bobId));
    }

    // Searches for Bob by name and keeps the town in foundTown, which statistics() and fallen()
    // read. Call it, or set foundTown by hand, before building a tally.
    FightPlayerInfo findBob(WireClient& raider) {
        EXPECT_EQ(raider.send(request::SearchPlayer{"bob"}), ErrorId::None);
        return foundTown = raider.latest<reply::Opponent>().value;
    }

    // The town hall falls for a star, half of the other buildings for two, all of them for three.
    std::string fallen(int stars) const {
        // Builds the damage list in two passes: the first counts the buildings that matter, the
        // second names enough of them, in the order of the found town, to earn the stars.
        std::string list;
        int counted = 0;
        for (const _BuildingDtoData& building : foundTown.buildings) counted += countsForDestruction(building);
        // Half is rounded up: of 7 counted buildings two stars fell (7 + 1) / 2 = 4, and three
        // stars fell all 7. One star fells none of them, only the town hall.
        int toFell = stars >= 3 ? counted : stars == 2 ? (counted + 1) / 2 : 0;
        for (const _BuildingDtoData& building : foundTown.buildings) {
            // The order of the && matters: toFell goes down only for a building that counts, so a
            // wall or a trap between them uses up none of the quota. The town hall is decided by
            // the stars alone.
            const bool fells =
                building.code == Code::TownHall ? stars > 0 : countsForDestruction(building) && toFell-- > 0;
            if (fells) list += fmt::format("{},{},{},100;", building.uid, building.code, building.level);
        }
        return list;
    }

    // The town hall is left out because destructionPercent() takes its state as a separate
    // argument.
    static bool countsForDestruction(const _BuildingDtoData& building) {
        return Const::isCanAtkBuilding(building.code) && building.code != Code::TownHall;
    }

    // Builds a tally whose stars and damage list agree, with all loot taken from the storages. The
    // sum of glory is sent without its sign, while the expected balances add gloryOf() with it.
    // Destruction is a plain figure of 0, 30, 60 or 100 for zero to three stars, not worked out
    // from the damage list.
    _EndFightingStatisticsData statistics(int stars, int storeSilver, std::string dead) {
        return {.opponentId = foundTown.playerId,
                .robbedSilver = storeSilver,
                .robbedStoreSilver = storeSilver,
                .gloryChange = std::abs(gloryOf(stars)),
                .win = stars > 0,
                .stars = stars,
                .destruction = stars == 3 ? 100 : stars * 30,
                .deadSoldiers = std::move(dead),
                .damageList = fallen(stars)};
    }

    // What a raid can change on both sides, as text.
    std::string sides() {
        // Compared before and after a refused request, so anything a request could change belongs
        // in this text. It logs Bob in for the reading, so no other client should be playing him
        // at that moment.
        const PlayerDto raider = ann.player();
        std::string text = fmt::format("Ann: {} silver, {} food, {} glory, {} stamina, {} swordsmen;", raider.m_silver,
                                       raider.m_food, raider.m_glory, raider.m_physicalPower, ann.troops(Code::Knifer));
        for (const _HeroDtoData& hero : ann.latest<reply::Heroes>().items)
            text +=
                fmt::format(" hero {} level {} exp {} healed at {};", hero.uid, hero.level, hero.exp, hero.healEndTime);
        WireClient bob(server, "bob");
        const PlayerDto victim = bob.latest<reply::Player>().dto;
        text += fmt::format("\nBob: {} silver, {} glory, shielded until {};", victim.m_silver, victim.m_glory,
                            victim.guradTime);
        for (const _BuildingDtoData& building : bob.latest<reply::Buildings>().items) {
            // Obstacles stay out of the text, so a change among them does not make two snapshots
            // differ.
            if (Const::isObstaclesBuilding(building.code)) continue;
            text += fmt::format(" {} {} bolts {} ruined {};", building.code, building.uid, building.ammunition,
                                building.repairState);
        }
        for (const _HeroDtoData& hero : bob.latest<reply::Heroes>().items)
            text += fmt::format(" hero {} healed at {};", hero.uid, hero.healEndTime);
        for (const Tombstone& grave : bob.latest<reply::Tombstones>().items)
            text += fmt::format(" grave {},{};", grave.x, grave.y);
        const std::vector<_FightingRecordData> reports = bob.latest<reply::DefenceReports>().items;
        for (const _FightingRecordData& report : reports)
            text += fmt::format(" report {} of {} silver {} glory {} stars, seen {};", report.id, report.silverTaken,
                                report.gloryChange, report.stars, report.seen);
        if (!reports.empty()) {
            // The recording is not part of the report list and has to be asked for. Only that of
            // the first report is read.
            bob.send(request::Replay{reports[0].id});
            text += " record " + bob.latest<reply::Replay>().value.dispatchList;
        }
        return text;
    }

    // Glory that a raid with these stars brings the raider, computed for two players who both hold
    // kGlory. The victim's balance moves by the same amount the other way.
    static int gloryOf(int stars) {
        return FormulaUtil::raidGlory(stars, kGlory, kGlory, infos().vrlConst->getConstValue("rob.golory.fact"));
    }

    // The town as the latest search of the test returned it, not as it stands later.
    FightPlayerInfo foundTown;
    // The order of these members matters: Ann's client needs the server from the base class, and
    // the constructor body needs bobId.
    WireClient ann{server, "ann"};
    // The temporary client is gone at the end of this initialiser, which leaves Bob away from home
    // and open to a raid.
    const int bobId = WireClient(server, "bob").player().m_playerId;
    // The uids are kept because the damage, loot and crossbow lists name buildings by uid, not by
    // code.
    const uint64_t mine = server.addBuilding("bob", Code::SilverMine, 5);
    const uint64_t trap = server.addBuilding("bob", Code::JetFire, 1);
    const uint64_t crossbow = server.addBuilding("bob", Code::XBow, 1);
};

TEST_F(ServerRaid, ASearchCostsSilverAndFindsAnotherTownOfLikeStrength) {
    // No town has been found yet; the first search is compared with this 0.
    int previous = 0;
    for (int search = 0; search < 10; ++search) {
        ASSERT_EQ(ann.send(request::SearchOpponent{}), ErrorId::None);
        const FightPlayerInfo found = ann.latest<reply::Opponent>().value;
        // std::exchange stores the new id and hands back the old one, so the line compares two
        // searches in a row. The same town may come again later, but not twice running.
        EXPECT_NE(std::exchange(previous, found.playerId), found.playerId);
        EXPECT_NEAR(found.level, 5, 1);
        for (const _HeroDtoData& hero : found.heroes) {
            // A defending hero is only usable if his camp is among the buildings sent: exactly one
            // building must carry that uid.
            EXPECT_EQ(std::ranges::count(found.buildings, hero.campId, &_BuildingDtoData::uid), 1);
        }
    }
    // Scouting alone costs nothing more.
    EXPECT_EQ(ann.player().m_silver, kStock - 10 * FormulaUtil::getPvpCost(5));
    EXPECT_EQ(ann.player().m_glory, kGlory);
    // Stamina is paid when the battle starts, not for searching, so it is still at 120.
    EXPECT_EQ(ann.player().m_physicalPower, 120);
}

TEST_F(ServerRaid, ABattleBeginsOnlyWithTheStaminaOfARaid) {
    const int cost = infos().vrlConst->getConstValue("pvp.strength.cost");
    // Two points short is refused, one point short is let through below. The search itself
    // succeeds either way, as it asks for no stamina.
    server.patch("ann", fmt::format(R"({{"stamina": {}}})", cost - 2));
    ASSERT_EQ(ann.send(request::SearchOpponent{}), ErrorId::None);
    const int victim = ann.latest<reply::Opponent>().value.playerId;
    EXPECT_EQ(ann.send(request::StartRaid{victim}), ErrorId::NoResources);

    // The client's clock may be a point ahead.
    server.patch("ann", fmt::format(R"({{"stamina": {}}})", cost - 1));
    EXPECT_EQ(ann.send(request::StartRaid{victim}), ErrorId::None);
    // Ann had cost - 1 points and paid what she had, so the balance stops at 0 rather than at -1.
    EXPECT_EQ(ann.player().m_physicalPower, 0);
}

TEST_F(ServerRaid, AWonRaidMovesLootAndGloryAndLeavesAReportThatReplays) {
    // One more point of experience takes the hero up a level.
    server.patch("ann", fmt::format(R"({{"shieldEndTime": {}, "heroes": [{{"id": 20000001, "code": 25001, "level": 3,
                                          "exp": {}, "star": 1}}]}})",
                                    server.now() + 100, infos().heroLvInfo->getHeroLvExp(4).exp - 1));
    // Ann was given a shield of 100 seconds above. The raid must take it from her, which the check
    // of her guradTime shows later.
    const FightPlayerInfo town = findBob(ann);
    const int produce = row(Code::SilverMine, 5).resourceMax;
    EXPECT_EQ(std::ranges::find(town.buildings, mine, &_BuildingDtoData::uid)->silverStorage, produce);

    // An empty tally is enough to begin the battle. Tombstones sent after mere scouting would be
    // refused, so this has to come first.
    ann.send(request::RaidProgress{statistics(0, 0, "")});
    // One grave is sent twice and one lies at column 99. Only a single {3, 4} may reach Bob.
    ann.send(request::UploadTombstones{bobId, {{3, 4}, {3, 4}, {99, 0}}});
    EXPECT_THAT(ann.ids(), IsEmpty());
    // The tally names 99 dead swordsmen where Ann has 10. The loss stops at what she owns, so her
    // count ends at 0.
    auto result = statistics(2, 1500, "21000,99;31000,1;");
    // The total is now 1800, of which 1500 comes from the storages and 300 from the mine.
    result.robbedSilver += 300;
    // Three entries for the same mine, with the highest in the middle. The mine must lose 300:
    // neither the sum of 600 nor the last figure of 200.
    result.robbedList = fmt::format("{0},3,100;{0},3,300;{0},3,200;", mine);
    // The mine is only damaged, while the trap and the crossbow are reported at 100. Afterwards
    // the trap is gone and the crossbow is in ruins.
    result.damageList += fmt::format("{},12000,40;{},11004,1,100;{},11011,1,100;", mine, trap, crossbow);
    result.crossbowList = fmt::format("{},700;", crossbow);
    // Claims level 4 with 7 points of experience. The hero stands one point below level 4, so the
    // claim is within reach and is taken as it is.
    result.attackingHeroes = "20000001,7,4,0;";
    ann.send(request::EndRaid{result});
    const uint64_t battle = ann.latest<reply::RaidEnded>().uid;
    // These bytes are not valid UTF-8. The recording has to come back from Replay byte for byte,
    // so it cannot be treated as text on the way.
    const std::string record = "\x78\xDA\xFF raw bytes";
    ann.send(request::UploadBattleRecord{battle, record});

    const PlayerDto raider = ann.player();
    EXPECT_EQ(raider.m_silver, kStock + 1800);
    EXPECT_EQ(raider.m_glory, kGlory + gloryOf(2));
    EXPECT_EQ(raider.guradTime, 0);
    EXPECT_EQ(raider.m_physicalPower, 120 - infos().vrlConst->getConstValue("pvp.strength.cost"));
    EXPECT_EQ(ann.troops(Code::Knifer) + ann.troops(Code::RockSpell), 0);
    const _HeroDtoData hero = ann.latest<reply::Heroes>().items.at(0);
    // Read from Ann's side, the hero has exactly the level and experience that the tally claimed.
    EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(4, 7));
    EXPECT_EQ(hero.healEndTime, server.now() + infos().heroLvInfo->getHeroLvExp(4).recover);
    // The raid gave Bob a shield of twelve hours, so the same search that worked at the start now
    // fails.
    EXPECT_EQ(ann.send(request::SearchPlayer{"bob"}), ErrorId::PlayerShielded);

    WireClient bob(server, "bob");
    EXPECT_THAT(bob.latest<reply::Tombstones>().items, ElementsAre(Tombstone{3, 4}));
    const _FightingRecordData report = bob.latest<reply::DefenceReports>().items.at(0);
    // The report is written from the victim's point of view: win is 0 because Bob lost, although
    // the tally said that Ann won.
    EXPECT_EQ(
        std::tuple(report.id, report.attackerName, report.silverTaken, report.gloryChange, report.win, report.seen),
        std::tuple(battle, "ann", 1800, gloryOf(2), 0, 0));
    // Only the 1500 from the storages leave Bob's balance. The other 300 were still lying in the
    // mine and are taken from its own stock.
    EXPECT_EQ(bob.player().m_silver, kStock - 1500);
    EXPECT_EQ(bob.player().m_glory, kGlory - gloryOf(2));
    EXPECT_EQ(bob.player().guradTime, server.now() + 12 * 3600);
    EXPECT_EQ(bob.building(mine).silverStorage, produce - 300);
    EXPECT_EQ(bob.building(trap).code, 0);
    EXPECT_EQ(bob.building(crossbow).ammunition, 700);
    EXPECT_EQ(bob.building(crossbow).repairState, 1);

    // Logging in delivered the report as unseen. Asking for the list is what marks it as seen.
    bob.send(request::DefenceReports{});
    EXPECT_TRUE(bob.latest<reply::DefenceReports>().items.at(0).seen);
    server.patch("bob", R"({"food": 900})");  // room for the tombstone's food
    bob.send(request::CollectTombstones{});
    // One grave was kept, and it is worth 20 food.
    EXPECT_EQ(bob.player().m_food, 900 + 20);
    bob.send(request::Replay{battle});
    EXPECT_EQ(bob.latest<reply::Replay>().value.dispatchList, record);
    // The replay holds as many buildings as the town that Ann found, though the raid has changed
    // Bob's town since.
    EXPECT_EQ(bob.latest<reply::Replay>().value.buildings.size(), town.buildings.size());
}

TEST_F(ServerRaid, AnInterruptedRaidIsSettledAndALateResultAddsOnlyTheRest) {
    findBob(ann);
    ann.send(request::RaidProgress{statistics(0, 400, "21000,2;")});
    // The server goes down with the battle still open. After the restart the last progress must
    // count as its result, so Bob is 400 short.
    server.kill();
    server.start();
    EXPECT_EQ(WireClient(server, "bob").player().m_silver, kStock - 400);

    WireClient back(server, "ann", true);
    // Tallies hold running totals. After the settled 400, this 600 takes only 200 more, and Bob
    // has lost 600, not 1000.
    back.send(request::RaidProgress{statistics(1, 600, "21000,3;")});
    back.send(request::AbandonBattle{});
    EXPECT_EQ(WireClient(server, "bob").player().m_silver, kStock - 600);
    // The result is sent twice, as after a lost answer. Both are accepted, but 1000 silver and
    // five swordsmen are charged once in all.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(back.send(request::EndRaid{statistics(1, 1000, "21000,5;")}), ErrorId::None);
    }
    EXPECT_EQ(back.player().m_silver, kStock + 1000);
    EXPECT_EQ(back.player().m_glory, kGlory + gloryOf(1));
    EXPECT_EQ(back.troops(Code::Knifer), 5);
    WireClient bob(server, "bob");
    // Settling after the restart, after giving up and after the late result all belong to one
    // battle, so Bob finds one report.
    EXPECT_EQ(bob.latest<reply::DefenceReports>().items.size(), 1u);
    EXPECT_EQ(bob.player().m_silver, kStock - 1000);
}

// A world saved without the moment that the battle began knows when the search came, before it.
TEST_F(ServerRaid, ARaidSavedWithoutItsBattlesStartTakesItsLateTallyAfterARestart) {
    findBob(ann);
    ann.send(request::RaidProgress{statistics(0, 400, "")});
    server.patch("ann", R"({"raid": {"battleBegunAt": null}})");
    // Makes sure that the field is really missing from the saved player; otherwise the test would
    // not reach the case it is about.
    ASSERT_THAT(server.player("ann"), testing::Not(testing::HasSubstr("battleBegunAt")));
    server.kill();
    server.start();

    WireClient back(server, "ann", true);
    EXPECT_EQ(back.send(request::EndRaid{statistics(1, 1000, "")}), ErrorId::None);
    EXPECT_EQ(back.player().m_silver, kStock + 1000);
    // Just over ten minutes later the same battle takes no further tally, and the higher claim of
    // 1500 changes nothing.
    server.advance(10 * 60 + 1);
    EXPECT_EQ(back.send(request::EndRaid{statistics(2, 1500, "")}), ErrorId::BadBattleResult);
    EXPECT_EQ(back.player().m_silver, kStock + 1000);
}

// The battle runs on the raider's client, whose word is taken for what fell: here the crossbow alone. Every other
// figure of the report asks for more than that, and than the town held.
TEST_F(ServerRaid, AReportGetsNoMoreThanWhatFellAndWhatTheTownHeld) {
    findBob(ann);
    const int produce = row(Code::SilverMine, 5).resourceMax;
    ann.send(request::EndRaid{{.opponentId = bobId,
                               .robbedSilver = 53'000,
                               .robbedStoreSilver = 53'000,
                               .gloryChange = 65'535,
                               .win = 1,
                               .stars = 3,
                               .destruction = 100,
                               .damageList = fmt::format("{},11011,1,100;", crossbow),
                               .attackingHeroes = "20000001,0,180,1;",
                               .robbedList = fmt::format("{},3,1000000;", mine)}});

    // The claim is 53,000 from the storages and 1,000,000 from the mine. What is paid is worked
    // out by the loot rules from what Bob holds.
    const int fromStores = FormulaUtil::lootInStorages(kStock, 5, 1);
    const int fromMine = FormulaUtil::lootInProducer(produce, 1);
    EXPECT_EQ(ann.player().m_silver, kStock + fromStores + fromMine);
    // Three stars are claimed, but the damage list names neither the town hall nor half of the
    // buildings, so the glory is that of a raid without a star.
    EXPECT_EQ(ann.player().m_glory, kGlory + gloryOf(0));
    // The walls are never named among the fallen, so all of them may have been.
    int counted = 0, power = row(Code::XBow, 1).combatPower;
    // Adds up the strength that the raider may have beaten: the crossbow, which power already
    // holds, and the walls. The same loop counts the buildings for the destruction figure.
    for (const _BuildingDtoData& building : foundTown.buildings) {
        counted += countsForDestruction(building);
        if (building.code == Code::Wall) power += row(Code::Wall, building.level).combatPower;
    }
    // The tally claims level 180 for the hero. He gets only the growth that the beaten strength
    // allows, starting from level 3 with no experience.
    const HeroGrowth::Progress learnt = HeroGrowth::afterFight({3, 0}, HeroGrowth::fightShare(power, 0, 1), 5);
    const _HeroDtoData hero = ann.latest<reply::Heroes>().items.at(0);
    EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(learnt.level, learnt.exp));

    WireClient bob(server, "bob");
    const _FightingRecordData report = bob.latest<reply::DefenceReports>().items.at(0);
    // One building fell and the town hall stands, so counted - 1 remain. The claimed 100 percent
    // is replaced by this figure.
    EXPECT_EQ(std::pair(report.stars, report.destruction),
              std::pair(0, destructionPercent(counted, counted - 1, true)));
    EXPECT_EQ(bob.player().m_silver, kStock - fromStores);
    EXPECT_EQ(bob.building(mine).silverStorage, produce - fromMine);
}

// The total claimed is what the town could lose, but the storages and the mine named give nothing of it.
TEST_F(ServerRaid, ARaiderGetsOnlyWhatTheVictimLoses) {
    findBob(ann);
    const int all = FormulaUtil::lootInStorages(kStock, 5, 1) +
                    FormulaUtil::lootInProducer(row(Code::SilverMine, 5).resourceMax, 1);
    // The total and its parts disagree: robbedSilver asks for everything, while the storages and
    // the mine are listed with 0. The parts decide, so Ann gains nothing and Bob loses nothing.
    ann.send(request::EndRaid{{.opponentId = bobId,
                               .robbedSilver = all,
                               .robbedStoreSilver = 0,
                               .damageList = fmt::format("{},11011,1,100;", crossbow),
                               .robbedList = fmt::format("{},3,0;", mine)}});
    EXPECT_EQ(ann.player().m_silver, kStock);
    EXPECT_EQ(WireClient(server, "bob").player().m_silver, kStock);
}

// Each tally of a battle counts for what it adds beyond the highest figures settled before it, and one that claims less
// takes nothing back.
TEST_F(ServerRaid, TalliesThatTakeTurnsPayTheirHighestOnce) {
    int raidsWon = 0;
    for (const char* victim : {"bob", "computer13"}) {
        SCOPED_TRACE(victim);
        // What Ann would hold after paying for the search but before any loot, the base for the
        // check that the first tally paid her something.
        const int silver = ann.player().m_silver - FormulaUtil::getPvpCost(5);
        server.arrangeOpponent("ann", victim);
        ASSERT_EQ(ann.send(request::SearchOpponent{}), ErrorId::None);
        foundTown = ann.latest<reply::Opponent>().value;
        const _EndFightingStatisticsData won = statistics(1, 2000, "21000,1;");
        EXPECT_EQ(ann.send(request::EndRaid{won}), ErrorId::None);
        const PlayerDto paid = ann.player();
        // Bob's silver is read in both rounds. In the second, against computer13, it shows that
        // the raid leaves him alone.
        const int victimSilver = WireClient(server, "bob").player().m_silver;
        EXPECT_GT(paid.m_silver, silver);
        for (int round = 0; round < 10; ++round) {
            // A tally of zeros alternates with the full one. If the lower tally became the new
            // base, the next full one would pay again.
            EXPECT_EQ(ann.send(request::EndRaid{{.opponentId = foundTown.playerId}}), ErrorId::None);
            EXPECT_EQ(ann.send(request::EndRaid{won}), ErrorId::None);
        }
        const PlayerDto raider = ann.player();
        EXPECT_EQ(std::tuple(raider.m_silver, raider.m_food, raider.m_glory, raider.m_physicalPower),
                  std::tuple(paid.m_silver, paid.m_food, paid.m_glory, paid.m_physicalPower));
        // The won tally arrives eleven times and names one dead swordsman each time, yet only one
        // of the ten is gone.
        EXPECT_EQ(ann.troops(Code::Knifer), 9);
        EXPECT_EQ(WireClient(server, "bob").player().m_silver, victimSilver);
        // The character class after the number makes the match exact: with 1 expected, a count of
        // 11 would not pass. The victory counts once for each victim.
        EXPECT_THAT(server.player("ann"), testing::ContainsRegex(fmt::format(R"("raidsWon":{}[,}}])", ++raidsWon)));
        // Brings the army back to ten, as the check for the second victim also expects nine.
        server.patch("ann", R"({"troops": {"21000": 10}})");
    }
}

// A tally that a lost connection overtook still adds, but only to the town and the defenders that the battle found,
// and the glory by what it adds to the settled tally.
TEST_F(ServerRaid, ALateTallyActsOnlyOnWhatTheBattleFound) {
    // The hero is placed in a camp before the search, which makes him a defender of the town that
    // Ann finds.
    const uint64_t camp = server.addBuilding("bob", Code::HeroCamp, 1);
    server.patch("bob",
                 fmt::format(R"({{"heroes": [{{"id": 20000002, "code": 25002, "level": 1, "campId": {}}}]}})", camp));
    findBob(ann);
    // Begins the battle with no stars and no loot. The connection is then dropped, so this is the
    // tally already settled when the late one arrives.
    ann.send(request::RaidProgress{statistics(0, 0, "")});
    server.dropConnections();
    server.sync();
    // Meanwhile Bob builds, takes a hero who did not defend, and wins glory elsewhere, and so does Ann.
    const uint64_t newTrap = server.addBuilding("bob", Code::JetFire, 1);
    const uint64_t newCrossbow = server.addBuilding("bob", Code::XBow, 1);
    // Notes the load of the new crossbow, since the late tally will claim that it was shot empty.
    const int bolts = WireClient(server, "bob").building(newCrossbow).ammunition;
    server.patch("bob", fmt::format(R"({{"glory": 3000, "heroes": [{{"id": 20000002, "code": 25002, "level": 1,
                                           "campId": {}}}, {{"id": 20000003, "code": 25003, "level": 1}}]}})",
                                    camp));
    server.patch("ann", R"({"glory": 500})");

    WireClient back(server, "ann", true);
    auto late = statistics(1, 0, "");
    late.damageList += fmt::format("{},11004,1,100;", newTrap);
    // The first crossbow stood during the battle and drops to 700 bolts. The second was built
    // later, so its 0 must be ignored.
    late.crossbowList = fmt::format("{},700;{},0;", crossbow, newCrossbow);
    // Names both heroes as hurt. Only the first was in the town when the battle began.
    late.defendingHeroes = "20000002,0,1,0;20000003,0,1,0;";
    EXPECT_EQ(back.send(request::EndRaid{late}), ErrorId::None);

    // The settled tally already moved gloryOf(0), so only the difference is due. It is computed
    // from the glory at the battle, kGlory on both sides, not from the 500 and 3000 patched in
    // since.
    const int added = gloryOf(1) - gloryOf(0);
    EXPECT_EQ(back.player().m_glory, 500 + added);
    WireClient bob(server, "bob");
    EXPECT_EQ(bob.player().m_glory, 3000 - added);
    EXPECT_EQ(bob.building(newTrap).code, Code::JetFire);
    EXPECT_EQ(bob.building(crossbow).ammunition, 700);
    EXPECT_EQ(bob.building(newCrossbow).ammunition, bolts);
    const std::vector<_HeroDtoData> heroes = bob.latest<reply::Heroes>().items;
    ASSERT_EQ(heroes.size(), 2u);
    // The defender starts to heal now, for the time that a level 1 hero takes. The hero who came
    // later stays at 0.
    EXPECT_EQ(heroes[0].healEndTime, server.now() + infos().heroLvInfo->getHeroLvExp(1).recover);
    EXPECT_EQ(heroes[1].healEndTime, 0);
}

// A settled raid takes no more word of its battle, but for what a lost connection, a reload or a restart overtook
// soon after the battle began; and one only scouted begins no battle. Whatever has happened in the towns since.
TEST_F(ServerRaid, ASettledRaidIsNotTakenUpAgain) {
    enum class Went { Won, Scouted };
    // Two days, in seconds: far beyond the time in which a late tally still counts.
    constexpr int kDays = 2 * 86'400;
    uint64_t battle = 0, newTrap = 0;
    int graveColumn = 0;
    // Builds the greediest tally: more loot, more dead, a trap built since, an emptied crossbow
    // and a wounded hero. If any part of it were applied, sides() would show it. newTrap is
    // captured by reference, as it changes with every case.
    const auto late = [&] {
        auto tally = statistics(3, 5000, "21000,9;");
        tally.damageList += fmt::format("{},11004,1,100;{},11011,1,100;", newTrap, crossbow);
        tally.crossbowList = fmt::format("{},0;", crossbow);
        tally.defendingHeroes = "20000002,0,1,0;";
        return tally;
    };
    const std::function<int()> end = [&] { return ann.send(request::EndRaid{late()}); };
    const std::function<int()> progress = [&] { return ann.send(request::RaidProgress{late()}); };
    const std::function<int()> start = [&] { return ann.send(request::StartRaid{bobId}); };
    const std::function<int()> graves = [&] {
        // A new column for each call keeps a grave from being dropped as a double of an earlier
        // one, which would hide that it was accepted.
        return ann.send(request::UploadTombstones{bobId, {{static_cast<float>(++graveColumn), 7}}});
    };
    int records = 0;
    const std::function<int()> record = [&] {
        // The recordings are numbered, so one that replaced another would be visible in sides().
        return ann.send(request::UploadBattleRecord{battle, fmt::format("record {}", ++records)});
    };
    const struct {
        std::string name;
        Went went;
        // Seconds that pass between the end of the raid and the request that must be refused.
        int later;
        bool again;  // the request was taken once before
        bool victimAtHome;
        const std::function<int()>& request;
    } kRefused[] = {
        {"a tally days after a won battle", Went::Won, kDays, false, false, end},
        {"a start days after a won battle", Went::Won, kDays, false, false, start},
        {"progress days after a won battle", Went::Won, kDays, false, false, progress},
        {"tombstones days after a won battle", Went::Won, kDays, false, false, graves},
        {"the record days after a won battle", Went::Won, kDays, false, false, record},
        {"tombstones a second time", Went::Won, 0, true, false, graves},
        {"the record a second time", Went::Won, 0, true, false, record},
        {"a tally an hour after scouting", Went::Scouted, 3600, false, false, end},
        {"a start an hour after scouting, the victim at home", Went::Scouted, 3600, false, true, start},
        {"progress at once after scouting", Went::Scouted, 0, false, false, progress},
        {"tombstones after scouting", Went::Scouted, 0, false, false, graves},
    };
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.name);
        // Undoes what the previous case left: a shielded Bob could not be raided again.
        server.patch("bob", R"({"shieldEndTime": 0, "heroes": null})");
        server.arrangeOpponent("ann", "bob");
        ASSERT_EQ(ann.send(request::SearchOpponent{}), ErrorId::None);
        foundTown = ann.latest<reply::Opponent>().value;
        ASSERT_EQ(foundTown.playerId, bobId);
        if (refused.went == Went::Won) {
            auto won = statistics(2, 1500, "21000,1;");
            won.crossbowList = fmt::format("{},700;", crossbow);
            ann.send(request::EndRaid{won});
            // The record request names the battle by this uid, so it has to be read before that
            // request runs, here or in the repeated case below.
            battle = ann.latest<reply::RaidEnded>().uid;
        } else {
            // Gives the raid up straight after the search, so no battle has begun.
            ann.send(request::AbandonBattle{});
        }
        // The first sending is valid and must be accepted. It happens before the snapshot, so its
        // effects are part of what must stay the same.
        if (refused.again) EXPECT_EQ(refused.request(), ErrorId::None);

        server.advance(refused.later);
        // Built after the raid, so a late tally that names it would destroy something the battle
        // never met.
        newTrap = server.addBuilding("bob", Code::JetFire, 1);
        server.patch("bob", fmt::format(R"({{"glory": 3000, "shieldEndTime": {},
                                             "heroes": [{{"id": 20000002, "code": 25002, "level": 1}}]}})",
                                        server.now() + 86'400));
        server.patch("ann", R"({"glory": 500})");
        // Marks the reports as seen before the snapshot. A request that made one unseen again
        // would then change the text.
        WireClient(server, "bob").send(request::DefenceReports{});
        const std::string before = sides();
        std::optional<WireClient> atHome;
        if (refused.victimAtHome) atHome.emplace(server, "bob");
        EXPECT_EQ(refused.request(), ErrorId::BadBattleResult);
        // Bob's client has to go before sides() logs him in once more.
        atHome.reset();
        EXPECT_EQ(sides(), before);
    }
}

TEST_F(ServerRaid, AVictimWhoLogsInWaitsAndIsThenTold) {
    const int64_t start = server.now();
    // Held in an optional so that the test can end this connection at a chosen moment with
    // reset().
    std::optional<WireClient> raider(std::in_place, server, "ann");
    findBob(*raider);
    // This tally begins the battle. Until it is settled, others are told that Bob is under attack.
    raider->send(request::RaidProgress{statistics(1, 1500, "")});
    raidedByBob("cai");
    EXPECT_EQ(WireClient(server, "cai").send(request::SearchPlayer{"bob"}), ErrorId::PlayerUnderAttack);
    server.advance(40);
    WireClient bob(server, "bob");
    EXPECT_TRUE(bob.latest<reply::Player>().dto.m_beingAttacked);
    // In spite of its name the field carries the moment when the battle began: the clock has moved
    // on by 40 seconds, but the value is still the start.
    EXPECT_EQ(bob.latest<reply::Player>().dto.m_attackEndTime, start);

    // Losing the raider settles the raid, which releases Bob, who has been waiting since his
    // login.
    raider.reset();
    bob.receive();
    EXPECT_THAT(bob.ids(), ElementsAre(40206));
    EXPECT_EQ(bob.player().m_silver, kStock - 1500);
    // The load that follows the raid ends with 40602. The reload after it ends with 40113, so that
    // closing answer is not repeated.
    EXPECT_EQ(bob.ids().back(), 40602);
    bob.reload();
    EXPECT_EQ(bob.ids().back(), 40113);
}

TEST_F(ServerRaid, RevengeFindsOnlyAnAttackerAndFightsOnceItsCoolDownIsOverOrBought) {
    // Bob has not raided this account yet, so he cannot be found by name.
    EXPECT_EQ(WireClient(server, "cai").send(request::SearchPlayer{"bob"}), ErrorId::NoOpponent);
    findBob(ann);
    ann.send(request::EndRaid{statistics(0, 0, "")});
    const reply::RevengeLock lock = ann.latest<reply::RevengeLocks>().items.at(0);
    EXPECT_EQ(lock.attackerId, bobId);

    // The client searches first, and pays for the cool-down once it has the town. A reload would settle the raid.
    const int gold = ann.player().m_gold;
    // Searching is allowed during the cool-down. Starting a raid and sending progress are both
    // refused until it is over or paid for.
    findBob(ann);
    EXPECT_EQ(ann.send(request::StartRaid{bobId}), ErrorId::RevengeLocked);
    EXPECT_EQ(ann.send(request::RaidProgress{statistics(1, 100, "")}), ErrorId::RevengeLocked);
    // The price depends on the seconds that remain, so they are taken from the lock's end and the
    // server's clock.
    const auto seconds = static_cast<int>(lock.endTime - server.now());
    ann.send(request::FastRevenge{bobId, seconds});
    EXPECT_EQ(ann.send(request::StartRaid{bobId}), ErrorId::None);
    EXPECT_EQ(ann.player().m_gold, gold - FormulaUtil::time2Yuanbao(seconds));
    // Ending this raid starts a new cool-down, the one that the next step lets run almost to its
    // end.
    ann.send(request::EndRaid{statistics(0, 0, "")});

    // A client whose clock runs a little ahead already counts the cool-down over.
    server.advance(4 * 3600 - 3);
    findBob(ann);
    EXPECT_EQ(ann.send(request::StartRaid{bobId}), ErrorId::None);
    // Bob has a report of Ann's raids, so revenge is open to him, but she is still connected and
    // therefore cannot be raided.
    EXPECT_EQ(WireClient(server, "bob").send(request::SearchPlayer{"ann"}), ErrorId::PlayerOnline);
}

// The guide ends with an attack on the town; its graves are the only ones that the player lays there.
TEST_F(ServerRaid, OnlyTheGuidesLastBattleLaysGravesInTheOwnTown) {
    std::vector<Tombstone> graves;
    for (int cell = 1; cell <= 20; ++cell) graves.push_back({static_cast<float>(cell), 5});
    // Collecting empties the graves, so a second call returns 0 unless new ones were accepted in
    // between.
    const auto collected = [](WireClient& client) {
        client.send(request::CollectTombstones{});
        return client.latest<reply::TombstonesCollected>().value;
    };
    WireClient dan(server, "dan");
    const int danId = dan.player().m_playerId;
    EXPECT_NE(dan.send(request::UploadTombstones{danId, graves}), ErrorId::None);
    // Until this step is saved the same upload is refused. Afterwards it is accepted once.
    dan.send(request::SaveGuide{.finished = 1, .task = 14});
    EXPECT_EQ(dan.send(request::UploadTombstones{danId, graves}), ErrorId::None);
    // The expected number comes from the rules, not from the twenty graves uploaded.
    EXPECT_EQ(collected(dan), GuideAttack::kGraves);
    EXPECT_NE(dan.send(request::UploadTombstones{danId, graves}), ErrorId::None);
    EXPECT_EQ(collected(dan), 0);
    // Ann's guide was finished by the fixture and not by this request, and she may not lay graves
    // in her own town either.
    EXPECT_NE(ann.send(request::UploadTombstones{ann.player().m_playerId, graves}), ErrorId::None);
    EXPECT_EQ(collected(ann), 0);
}

TEST_F(ServerRaid, EverySwitchIsAnsweredEvenWhenItFails) {
    EXPECT_EQ(ann.send(request::SearchPlayer{"nobody"}), ErrorId::NoOpponent);
    // Exactly one answer must arrive even though the search failed. A client that is switching
    // scenes would otherwise wait for it.
    EXPECT_THAT(ann.ids(), ElementsAre(40201));
    EXPECT_NE(ann.send(request::VisitPlayer{.playerName = "nobody"}), ErrorId::None);
    EXPECT_THAT(ann.ids(), ElementsAre(40007));
    EXPECT_EQ(ann.send(request::EndRaid{statistics(3, 5000, "")}), ErrorId::BadBattleResult);
    EXPECT_THAT(ann.ids(), ElementsAre(40204));
    // A report that exists but belongs to another player. Ann must get the same empty replay for
    // it as for an id that does not exist.
    const uint64_t strangers = WireClient(server, "veteran").latest<reply::DefenceReports>().items.at(0).id;
    for (const uint64_t battle : {uint64_t{404}, strangers}) {
        ann.send(request::Replay{battle});
        EXPECT_THAT(ann.ids(), ElementsAre(40601));
        EXPECT_THAT(ann.latest<reply::Replay>().value.buildings, IsEmpty());
    }
    ann.send(request::VisitPlayer{.playerId = bobId, .playerName = "bob"});
    EXPECT_EQ(ann.latest<reply::VisitedTown>().value.silver, kStock);
}

// Undoes the packing of a recording in reverse order: first the form used for sending, then the
// compression.
std::string unpack(const std::string& record) {
    return StringUtil::decompress_string(StringUtil::restoreSendToServerCompressStrByStr(record));
}

TEST_F(ServerRaid, ARecordTooLongForAFrameReplaysWithoutItsSamples) {
    std::string samples;
    // A fixed seed gives the same digits in each run. Random digits compress poorly, so the
    // recording stays large even when packed.
    std::mt19937 random(1);
    while (samples.size() < 230'000) samples += std::to_string(random());
    findBob(ann);
    ann.send(request::EndRaid{statistics(0, 0, "")});
    const uint64_t battle = ann.latest<reply::RaidEnded>().uid;
    // Three sections parted by '#'. The samples are the last one, and only they may be dropped.
    const std::string record =
        StringUtil::handleSendToServerCompressStrByStr(StringUtil::compress_string("1:a1;#900,4;#" + samples));
    ann.send(request::UploadBattleRecord{battle, record});
    while (server.requestCount(static_cast<int>(Request::UploadBattleRecord)) == 0) server.sync();
    ann.send(request::Replay{battle});
    // Both '#' remain, so the recording still splits into three sections, the last of them empty.
    EXPECT_EQ(unpack(ann.latest<reply::Replay>().value.dispatchList), "1:a1;#900,4;#");
}

class ServerRivals : public ServerTest {
protected:
    ServerRivals() : ServerTest({.rivals = true}) {}

    // The record must destroy as much of the replayed town as the report says.
    static void expectReplayAgrees(WireClient& client, const _FightingRecordData& report) {
        client.send(request::Replay{report.id});
        const _FightingPlaybackData replay = client.latest<reply::Replay>().value;
        // The middle section holds the events of the battle, the one searched for fallen buildings
        // below.
        const std::vector<std::string> sections = StringUtil::split(unpack(replay.dispatchList), "#");
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_THAT(sections[1], testing::EndsWith(",4;"));
        int counted = 0, remaining = 0;
        bool townHallStands = true;
        for (const _BuildingDtoData& building : replay.buildings) {
            // A building counts as fallen if the section has an entry for it that ends in 0. The
            // commas around the uid keep 7 from matching inside 17.
            const bool stands =
                sections[1].find(fmt::format(",3,{},{},0;", building.uid, building.code)) == std::string::npos;
            if (building.code == Code::TownHall) {
                townHallStands = stands;
            } else if (Const::isCanAtkBuilding(building.code)) {
                ++counted;
                // Adds 1 for a building that still stands and 0 for a fallen one.
                remaining += stands;
            }
        }
        EXPECT_EQ(destructionPercent(counted, remaining, townHallStands), report.destruction);
    }
};

TEST_F(ServerRivals, TheVeteranStartsWithReportsThatReplay) {
    WireClient veteran(server, "veteran");
    const auto reports = veteran.latest<reply::DefenceReports>().items;
    ASSERT_EQ(reports.size(), 3u);
    for (const _FightingRecordData& report : reports) {
        EXPECT_TRUE(report.seen);
        expectReplayAgrees(veteran, report);
    }
}

TEST_F(ServerRivals, OnlyAnUnshieldedTownIsRaidedWhileItsOwnerIsAway) {
    constexpr int kNights = 12;
    for (const char* account : {"open", "shielded"}) {
        server.finishGuide(account);
        server.generateTown(account, 5);
    }
    // Lasts one day longer than the loop, so the shield cannot run out during the last night.
    server.patch("shielded", fmt::format(R"({{"shieldEndTime": {}}})", server.now() + (kNights + 1) * 86'400));
    for (int night = 0; night < kNights; ++night) {
        server.advance(86'400);
        // The temporary client is gone at the end of the statement, so the owner looks in each
        // morning and is away again before the next night.
        WireClient(server, "open").receive();
        EXPECT_THAT(WireClient(server, "shielded").latest<reply::DefenceReports>().items, IsEmpty());
        server.sync();
    }
    WireClient owner(server, "open");
    const auto reports = owner.latest<reply::DefenceReports>().items;
    // There must be raids, but not one for every night.
    ASSERT_THAT(reports.size(), testing::AllOf(testing::Gt(0u), testing::Lt(size_t{kNights})));
    // The daily logins did not ask for the reports, so the first is still unseen.
    EXPECT_FALSE(reports[0].seen);
    EXPECT_THAT(owner.latest<reply::Tombstones>().items, testing::Not(IsEmpty()));
    expectReplayAgrees(owner, reports[0]);
}

}  // namespace
