/*
 * Fights, sweeps and defends as the account "ann" over a WireClient, and checks that the server
 * pays, charges and teaches by its own tables, not by what the client claims. Most tests patch the
 * account into a known state, ask for a stage's town, send a result that claims too much or comes
 * out of turn, and read the player, items, troops and heroes back. The town request has to come
 * before the result, which is refused without it. Expected values come from the same rule classes
 * and tables wherever they can.
 */
#include "data/rules/Campaign.h"
#include "data/rules/Footprint.h"
#include "data/rules/HeroGrowth.h"
#include "support/game/WireClient.h"

namespace {

// The patches and drop strings below spell 71004, 75000 and 24100 out as text, so a change here
// has to be made there too.
constexpr int kGuideStage = 71001, kFirstStage = 71004, kSecondStage = 75000, kPill = 24100;

class ServerCampaign : public ServerTest {
protected:
    // Silver starts at 0, so what ann holds later is what she was paid, and the ten soldiers make
    // losses easy to read.
    ServerCampaign() {
        server.addBuilding("ann", Code::SilverStorage, 8);
        server.patch("ann", R"({"silver": 0, "guide": {"finished": true}, "troops": {"21000": 10}})");
    }

    // As the client fights a stage: its town first, then the result.
    void finish(int stage, int stars, int silver, std::string drops, std::string heroes = "") {
        ann.send(request::Stage{stage});
        // Each result sent from here reports two dead soldiers: 10 become 8 if the losses count
        // and stay 10 if they do not.
        ann.send(request::EndStage{{.stageId = stage,
                                    .stars = stars,
                                    .silver = silver,
                                    .drops = std::move(drops),
                                    .deadSoldiers = "21000,2;",
                                    .heroes = std::move(heroes)}});
    }
    int items(int code) {
        for (const auto& item : ann.current<reply::Items>().items) {
            if (item.code == code) return item.count;
        }
        return 0;
    }
    static const _PveCheckpointsData& stage(int id) { return infos().pveCheckpointsInfo->getPveCheckpointsData(id); }
    // What the stage's whole town teaches, before the stars count.
    int stageExp(int stageId) {
        // This is a real town request, the same one that finish sends before a result.
        ann.send(request::Stage{stageId});
        int power = 0;
        for (const _BuildingDtoData& building : ann.latest<reply::Stage>().value.buildings)
            power += row(building.code, building.level).combatPower;
        return power;
    }

    WireClient ann{server, "ann"};
};

TEST_F(ServerCampaign, OnlyAWonOpenStagePaysAndNoMoreThanItHolds) {
    // This stage is still shut, as the first is not won yet, and the next result is a lost fight.
    // Only the lost one costs anything: two soldiers and one stage's stamina. Had both counted, 6
    // soldiers would be left.
    finish(kSecondStage, 3, 100, "24100,1;");
    finish(kFirstStage, 0, 100, "24100,1;");
    EXPECT_EQ(ann.player().m_silver, 0);
    EXPECT_EQ(items(kPill), 0);
    EXPECT_EQ(ann.troops(Code::Knifer), 8);
    EXPECT_EQ(ann.player().m_physicalPower, 120 - stage(kFirstStage).strength);

    // Claims far more than the stage holds and names the pill twice, 100 in all, so a limit kept
    // for each entry alone would pay double. The 25032 is not the stage's to give, and none
    // arrives.
    finish(kFirstStage, 2, 1'000'000, "24100,50;24100,50;25032,9;");
    EXPECT_EQ(ann.player().m_silver, stage(kFirstStage).silver);
    EXPECT_EQ(items(kPill), stage(kFirstStage).pellet.front().count);
    EXPECT_EQ(items(25032), 0);
    // Two stars do not open a stage to sweeping. At three stars the same request gets past this
    // check and meets VipOnly instead, as a later test shows.
    EXPECT_EQ(ann.send(request::SweepStage{{.stageId = kFirstStage}}), ErrorId::BadData);
}

// A result that the client could not have sent wins, spends and loses nothing.
TEST_F(ServerCampaign, AResultCountsOnlyAfterItsTownWithItsStaminaAndAnEliteFightLeft) {
    const int cost = stage(kFirstStage).strength;
    // The cases run in order on one account. The one without a town comes first, before any town
    // has been asked for, and the last puts back the stamina that the second lowered. It also
    // gives stage 71004 three stars, so that 75000 is open and only its five fights of today can
    // refuse it.
    const struct {
        std::string state;
        int stageId;
        bool townFirst;
        int error;
    } kRefused[] = {
        {"{}", kFirstStage, false, ErrorId::BadBattleResult},
        {fmt::format(R"({{"stamina": {}}})", cost - 2), kFirstStage, true, ErrorId::NoResources},
        {R"({"stamina": 120, "stageStars": {"71004": 3}, "campaign": {"fightsToday": {"75000": 5}}})", kSecondStage,
         true, ErrorId::BadBattleResult},
    };
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.state);
        server.patch("ann", refused.state);
        const int stamina = ann.player().m_physicalPower;
        if (refused.townFirst) ann.send(request::Stage{refused.stageId});
        EXPECT_EQ(ann.send(request::EndStage{{.stageId = refused.stageId, .stars = 3, .deadSoldiers = "21000,2;"}}),
                  refused.error);
        EXPECT_EQ(ann.troops(Code::Knifer), 10);
        EXPECT_EQ(ann.player().m_physicalPower, stamina);
        const auto stages = ann.latest<reply::CampaignProgress>().items;
        // The progress has to list the stage even when it was never won, as the result of find is
        // read directly.
        EXPECT_EQ(std::ranges::find(stages, refused.stageId, &_PVEDtoServerDataExceptBuilding::stageId)->stars, 0);
    }

    // The client's clock may be a point ahead.
    server.patch("ann", fmt::format(R"({{"stamina": {}, "stageStars": {{"71004": 0}}}})", cost - 1));
    // With one point too few the result still counts, and stamina stops at 0 instead of falling to
    // -1. Two too few was refused above.
    finish(kFirstStage, 3, 0, "");
    EXPECT_EQ(ann.player().m_physicalPower, 0);
    // The list begins with kGuideStage, 71001, so 71004 is its fourth entry.
    EXPECT_EQ(ann.latest<reply::CampaignProgress>().items.at(3).stars, 3);
}

TEST_F(ServerCampaign, ASweepWithoutATicketAndARunOfSweepsWaitForTheirVipLevels) {
    server.patch("ann", R"({"gold": 100, "stageStars": {"71004": 3}})");
    // The two differ only in sweepKind, which makes the second a run of sweeps.
    const request::SweepStage once{{.stageId = kFirstStage}}, run{{.stageId = kFirstStage, .sweepKind = 1}};
    EXPECT_EQ(ann.send(once), ErrorId::VipOnly);
    server.patch("ann", R"({"campaign": {"sweepTickets": 1}})");
    // A ticket is enough for a single sweep but not for a run. Neither refusal may touch the gold
    // or the stamina.
    EXPECT_EQ(ann.send(run), ErrorId::VipOnly);
    EXPECT_EQ(ann.player().m_gold, 100);
    EXPECT_EQ(ann.player().m_physicalPower, 120);

    EXPECT_EQ(ann.send(once), ErrorId::None);
    server.patch("ann", R"({"vipExp": 300})");
    // Ties 300 vipExp to exactly the level the rule names, so the run is tried at the lowest level
    // that allows it.
    ASSERT_EQ(ann.player().m_vipLevel, Campaign::kVipForRunsAndResets);
    EXPECT_EQ(ann.send(run), ErrorId::None);
    // This sums up both sweeps: the single one went on the ticket and took no gold, the run took
    // kFullSweepRun.
    EXPECT_EQ(ann.player().m_gold, 100 - Campaign::kFullSweepRun);
}

TEST_F(ServerCampaign, TheGuidesStagesHurtNobodyAndTheirHeroesKeepWhatTheyLearnt) {
    server.patch("ann", R"({"guide": {"finished": false},
                            "heroes": [{"id": 20000001, "code": 25001, "level": 1, "star": 1}]})");
    // The hero's entry gives his id, then his experience and his level: 6 and 2 here, which he
    // keeps. The two dead that finish reports are not taken from the ten.
    finish(kGuideStage, 3, 0, "", "20000001,6,2,0;");
    EXPECT_EQ(ann.troops(Code::Knifer), 10);
    EXPECT_EQ(ann.latest<reply::CampaignProgress>().items.front().stars, 3);
    const _HeroDtoData hero = ann.current<reply::Heroes>().items.at(0);
    EXPECT_EQ(std::tuple(hero.level, hero.exp, hero.healEndTime), std::tuple(2, 6, 0));

    // Once the guide is over, its stages lend nothing, and pay nothing.
    server.finishGuide("ann");
    const int silver = ann.player().m_silver;
    // The same fight, now claiming all of the stage's silver. None is paid, the two dead count, 10
    // - 2 = 8, and the hero has to heal.
    finish(kGuideStage, 3, stage(kGuideStage).silver, "", "20000001,6,2,0;");
    EXPECT_EQ(ann.player().m_silver, silver);
    EXPECT_EQ(ann.troops(Code::Knifer), 8);
    EXPECT_NE(ann.current<reply::Heroes>().items.at(0).healEndTime, 0);
}

// Each claims the top level, the stage's loot and a sweep ticket, which the guide's stages never drop.
TEST_F(ServerCampaign, AGuideStagePaysOnceAtItsFirstWinAndIsNeverSwept) {
    // Goes with the 10 passed to HeroGrowth::afterFight below; change the two together.
    server.setLevel("ann", Code::TownHall, 10);
    server.patch("ann", R"({"guide": {"finished": false}, "food": 0,
                            "heroes": [{"id": 20000001, "code": 25001, "level": 1, "star": 1}]})");
    const _PveCheckpointsData& guideStage = stage(kGuideStage);
    ASSERT_EQ(guideStage.clearPermission, 0);
    const int taught = stageExp(kGuideStage);
    // The stars are left out, so as it stands this is the claim of a lost fight. The wins below
    // copy it and set three.
    const _CheckpointsEndFightingStatisticsData claim{.stageId = kGuideStage,
                                                      .silver = guideStage.silver,
                                                      .food = guideStage.food,
                                                      .heroes = "20000001,0,180,1;",
                                                      .sweepTickets = 1};
    // Compares totals, not gains: silver and food started at 0 and the hero at level 1 without
    // experience, so a second payment at any point would show.
    const auto expectPaidOnce = [&](int tickets) {
        const PlayerDto player = ann.player();
        EXPECT_EQ(std::tuple(player.m_silver, player.m_food, player.m_sweepCount),
                  std::tuple(guideStage.silver, guideStage.food, tickets));
        const _HeroDtoData hero = ann.current<reply::Heroes>().items.at(0);
        const HeroGrowth::Progress once = HeroGrowth::afterFight({1, 0}, HeroGrowth::fightShare(taught, 3, 1), 10);
        EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(once.level, once.exp));
    };

    // A lost one is played again.
    ann.send(request::Stage{kGuideStage});
    ann.send(request::EndStage{claim});
    // The lost fight claimed level 180 and taught nothing.
    EXPECT_EQ(ann.current<reply::Heroes>().items.at(0).level, 1);
    for (int win = 0; win < 10; ++win) {
        ann.send(request::Stage{kGuideStage});
        auto won = claim;
        won.stars = 3;
        ann.send(request::EndStage{won});
    }
    // Ten wins leave the pay of one, and none of the ten tickets claimed.
    expectPaidOnce(0);

    server.finishGuide("ann");
    server.patch("ann", R"({"campaign": {"sweepTickets": 1}})");
    for (int sweep = 0; sweep < 10; ++sweep) {
        // The guide is over and a ticket is in hand, so the stage itself is what refuses the
        // sweep. The ticket must still be there afterwards, and ten refusals in a row must not
        // cost the connection.
        EXPECT_EQ(ann.send(request::SweepStage{claim}), ErrorId::BadBattleResult);
        EXPECT_FALSE(ann.closedByServer());
    }
    expectPaidOnce(1);
}

// Each claims the top level; the hero gets what the stage's whole town, or a sweep, teaches at that many stars.
TEST_F(ServerCampaign, AHeroLearnsNoMoreThanTheFightTeaches) {
    server.setLevel("ann", Code::TownHall, 10);
    // Counts from level 1 without experience, which is why the loop below puts the hero back there
    // before each fight.
    const auto learnt = [](int gain) { return HeroGrowth::afterFight({1, 0}, gain, 10); };
    const std::string topLevel = "20000001,0,180,1;";
    struct Fight {
        std::function<void()> fight;
        HeroGrowth::Progress learnt;
    };
    // The expected growth is worked out while this table is built, so both stageExp requests go
    // out before the first fight runs. Each finish then asks for its own town again.
    const Fight fights[] = {
        {[&] {
             server.patch("ann", R"({"guide": {"finished": false}})");
             finish(kGuideStage, 3, 0, "", topLevel);
             server.finishGuide("ann");
         },
         learnt(HeroGrowth::fightShare(stageExp(kGuideStage), 3, 1))},
        {[&] { finish(kFirstStage, 1, 0, "", topLevel); }, learnt(HeroGrowth::fightShare(stageExp(kFirstStage), 1, 1))},
        {[&] {
             // The fight before won only one star, so the three that a sweep needs are patched in.
             // A sweep teaches the stage's heroexp, with no share by stars.
             server.patch("ann", R"({"gold": 10, "stageStars": {"71004": 3}, "campaign": {"sweepTickets": 1}})");
             ann.send(request::SweepStage{{.stageId = kFirstStage, .heroes = topLevel}});
         },
         learnt(stage(kFirstStage).heroexp)},
    };
    for (const Fight& each : fights) {
        server.patch("ann", R"({"heroes": [{"id": 20000001, "code": 25001, "level": 1, "star": 1}]})");
        each.fight();
        const _HeroDtoData hero = ann.current<reply::Heroes>().items.at(0);
        // The pointer difference is the index of the fight, which tells a failure's case apart.
        EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(each.learnt.level, each.learnt.exp)) << &each - fights;
    }
}

TEST_F(ServerCampaign, OnlyAnInvasionThatWasBegunAndHeldAdvances) {
    server.setLevel("ann", Code::TownHall, 4);
    // Nothing has begun yet, so this held report must not count.
    ann.send(request::InvasionResult{1});
    ann.send(request::InvasionStart{});
    ann.send(request::InvasionResult{0});
    EXPECT_EQ(ann.player().m_evilInvadeStage, 1);
    // The loss left the begun invasion open, so the first of these reports moves the stage from 1
    // to 2. That ends it, and the second must not make it 3.
    for (int report = 0; report < 2; ++report) ann.send(request::InvasionResult{1});
    EXPECT_EQ(ann.player().m_evilInvadeStage, 2);
    EXPECT_GT(ann.player().m_evilInvadeTime, server.now());
}

TEST_F(ServerCampaign, EveryStageTownLeavesTheOuterRingFreeAndNothingOverlaps) {
    // Goes through every row of the table, so a stage added later is checked without a change
    // here.
    for (const auto& [key, each] : infos().pveCheckpointsInfo->rows()) {
        SCOPED_TRACE(each.ID);
        ASSERT_EQ(ann.send(request::Stage{each.ID}), ErrorId::None);
        const _PVEDtoData town = ann.latest<reply::Stage>().value;
        std::vector<Footprint> taken;
        const auto claim = [&](int code, int level, CPosition cell) {
            // Traps take one cell and are not looked up in the building table; everything else has
            // the width of its row.
            const Footprint place{cell, Const::isTrapsBuilding(code) ? 1 : row(code, level).width};
            EXPECT_TRUE(place.isBuildable()) << code;
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Footprint& other) { return place.overlaps(other); }))
                << code;
            // Added only after the check, or the place would overlap itself. A place that failed
            // is added too, so later ones are still compared with it.
            taken.push_back(place);
        };
        for (const auto& building : town.buildings)
            claim(building.code, building.level, {building.column, building.row});
        for (const auto& npc : town.npcs) {
            // Only an npc of side 0 takes up ground, counted as a level 1 HeroCamp at its cell.
            // The others may stand anywhere.
            if (npc.side == 0) claim(Code::HeroCamp, 1, {npc.column, npc.row});
        }
    }
}

}  // namespace
