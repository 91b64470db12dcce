/*
 * Checks the screens and rules around a battle: closing gaps in the troop bar, hero experience,
 * the result screens of an elite stage and of ten sweeps, stage loot and deploying at the edge of
 * the map. The gap test is pure arithmetic; the others log in through RaidJourney, set up the
 * state they need and call the game's classes directly. Where a screen is involved, advance lets
 * its animation run before texts and pictures are looked up.
 */
#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/FightingSelectedBox.h"
#include "support/game/RaidJourney.h"
#include "units/AIFactory.h"

namespace {

constexpr int kHero = 25030;

TEST(TroopBar, BubblesOutOfSightCloseAGapFirst) {
    const struct {
        float pastLeft, pastRight;
        // The two shares add up to the gap of 100. Bubbles out of sight move first and the rest is
        // halved: with 40 past the right edge, 60 remain, giving 30 and 70. When both sides have
        // at least 50 out of sight, each gives 50. With 20 and 200, the left gives its 20 and the
        // right the other 80.
        int leftOnes, rightOnes;
    } cases[] = {{0, 0, 50, 50},   {0, 300, 0, 100},  {0, 40, 30, 70},   {300, 0, 100, 0}, {40, 0, 70, 30},
                 {80, 90, 50, 50}, {20, 200, 20, 80}, {200, 20, 80, 20}, {30, 10, 60, 40}};
    for (const auto& row : cases) {
        const auto closing = FightingSelectedBox::closeGap(row.pastLeft, row.pastRight, 100);
        EXPECT_EQ(std::pair(closing.leftOnes, closing.rightOnes), std::pair(row.leftOnes, row.rightOnes))
            << row.pastLeft << ", " << row.pastRight;
    }
}

using BattleScreens = RaidJourney;

TEST_F(BattleScreens, HeroesLevelUpAsFarAsTheTownHallAllows) {
    logIn();
    const auto needed = [](int level) { return infos().heroLvInfo->getHeroLvExp(level).exp; };
    _HeroDtoData hero{.code = kHero, .level = 3, .star = 1};
    // getHeroLvExp(n) is what it takes to get from level n - 1 to n. From level 3 this pays for
    // levels 4 and 5 and half of 6, hence level 5 at about 50 percent; the tolerance of 1 absorbs
    // rounding.
    const heroWarResult result = BattleResults::grantHeroExp(hero, needed(4) + needed(5) + needed(6) / 2);
    EXPECT_EQ(std::tuple(result.levelBefore, result.level, result.levelUp), std::tuple(3, 5, true));
    EXPECT_NEAR(result.percent, 50, 1);

    EXPECT_EQ(BattleResults::grantHeroExp(hero, 10'000'000).level, 10);
    // The calls change the hero that is passed in, so he is at the limit of 10 by now. Further
    // experience must leave all of him unchanged, with none saved up for later.
    const _HeroDtoData capped = hero;
    EXPECT_FALSE(BattleResults::grantHeroExp(hero, 500).levelUp);
    EXPECT_EQ(hero, capped);
}

TEST_F(BattleScreens, AnEliteStageShowsTheSoldierThatItFrees) {
    logIn();
    auto* screen = BarrackResultLayer::create();
    screen->initWithParrams4PVESpecial(true, 2, Code::Taoist, 2, {},
                                       {{DropItems::HeroFragment, kHero, 1},
                                        {DropItems::SweepTicket, 0, 1},
                                        {DropItems::Element, Code::LargeMaterial, 3}});
    screen->show();
    advance(1.5f);
    saveShot("result-elite");
    EXPECT_NE(findText(tr("barrackres.lock")), nullptr);
    // The win has two stars, so the picture of the second is there and that of the third is not.
    EXPECT_NE(findPicture("fight_win_star02.png"), nullptr);
    EXPECT_EQ(findPicture("fight_win_star03.png"), nullptr);
}

TEST_F(BattleScreens, TenSweepsScrollByBeforeTheWayBackOpens) {
    logIn();
    bool closed = false;
    // Registered before the screen opens; the callback writes to a local variable, so the screen
    // has to be closed within this test.
    Notifications::observe(BarrackResultLayer::kSweepClosed, {&scene(), [&] { closed = true; }});
    auto* screen = BarrackResultLayer::create();
    screen->initWithTenSweep(std::vector<Stored>(10, {.kept = {300, 250}}),
                             {{kHero, 6, 5, 2, true, 40, 30, 0}, {Code::FirstHero + 15, 10, 10, 1, false, 40, 0, 0}},
                             {{DropItems::HeroFragment, kHero, 1, 0}, {DropItems::ExpPill, Code::SmallExpPill, 2, 9}});
    screen->show(TopTag::kSweepResult);
    advance(1.5f);
    saveShot("result-sweeps");
    // After 1.5 seconds the sweeps are still scrolling by, and the way back must not be offered
    // yet.
    EXPECT_EQ(findText(tr("barrackres.wipeback")), nullptr);
    advance(19);
    Node* last = findText(tr("pve.sweep.Reward", 10));
    ASSERT_NE(last, nullptr);
    // Being in the tree is not enough: the heading of the tenth sweep must also have been scrolled
    // into view.
    EXPECT_TRUE(last->containsWorldPoint(centreOf(last))) << "scrolled out of sight";
    tapKey("barrackres.wipeback");
    advance(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(find<BarrackResultLayer>(), nullptr);
}

TEST_F(BattleScreens, StageLootIsNeverNegativeWhenTheStoragesOverflow) {
    server.patch(kPlayer, R"({"silver": 900000, "troops": {"21000": 5}})");
    logIn();
    AIFactory::getInstance()->swift(WarType::Campaign);
    troops().m_warRecord = _PVEDtoData{.stageId = PveCheckpointsInfo::kFirstStage};
    // The silver already fills the storages, so none of the 200 robbed can be added, and the loot
    // must come out as 0 and not below.
    player().m_silver = 900000;
    troops().m_starHalf = true;
    troops().m_robbedSilver = 200;
    troops().showBattleRestult();
    EXPECT_EQ(troops().m_robbedSilver, 0);
}

TEST_F(BattleScreens, ATouchJustOffTheMapDeploysOnItsEdge) {
    server.patch(kPlayer, R"({"troops": {"21000": 5}})");
    logIn();
    AIFactory::getInstance()->swift2war(WarType::Raid, "");
    waitForBattlefield();
    // Six columns off the map is too far and sends no one. Two columns off still counts, and the
    // soldier lands in column 0 of the same row.
    deploy(Code::Knifer, -6, 20);
    EXPECT_TRUE(troops().m_sentCounts.empty());
    deploy(Code::Knifer, -2, 20);
    ASSERT_EQ(troops().m_sentCounts[Code::Knifer], 1);
    EXPECT_EQ(Util::cellAt(troops().m_touchPoint), (CPosition{0, 20}));
}

}  // namespace
