/*
 * Holds the formulas for prices, loot, glory, raid scores and stuns, an ellipse check and the code
 * ranges to fixed results. Many cases sit in tables that one loop walks, printing an input when a
 * case fails. Inputs are often chosen on both sides of a limit, so a limit moved by one shows up.
 * Only the stun test draws random numbers, and it seeds the generator first.
 */
#include <gmock/gmock.h>

#include "data/rules/Const.h"
#include "data/rules/Destruction.h"
#include "data/rules/FormulaUtil.h"
#include "engine/base/Random.h"
#include "engine/core/Geometry.h"

namespace {

using namespace FormulaUtil;
using testing::ElementsAre;
using Cases = std::vector<std::pair<int, int>>;

TEST(Formula, PricesTimeAndResourcesInBands) {
    // Time is never free: even -5 seconds cost 1. One second past a week moves to another band,
    // and the price jumps from 1000 to 1260.
    for (const auto& [seconds, price] : Cases{{-5, 1},
                                              {0, 1},
                                              {60, 1},
                                              {61, 1},
                                              {600, 5},
                                              {3600, 33},
                                              {3601, 33},
                                              {86400, 411},
                                              {604800, 1000},
                                              {604801, 1260}}) {
        EXPECT_EQ(time2Yuanbao(seconds), price) << seconds;
    }
    // Unlike time, an amount of 0 costs nothing, while a single unit already costs 1.
    for (const auto& [amount, price] : Cases{{0, 0},
                                             {1, 1},
                                             {101, 1},
                                             {325, 2},
                                             {1001, 5},
                                             {10'000, 25},
                                             {100'000, 125},
                                             {1'000'000, 600},
                                             {10'000'000, 3600},
                                             {10'000'001, 3600},
                                             {20'003'750, 6601}}) {
        EXPECT_EQ(resouce2Yuanbao(amount), price) << amount;
    }
    // Only halls 1 to 18 have a price; either side of them gives 0.
    for (const auto& [hall, price] : Cases{{0, 0}, {1, 10}, {18, 750}, {19, 0}})
        EXPECT_EQ(getPvpCost(hall), price) << hall;
}

TEST(Formula, LootShrinksAgainstSmallerTownsAndStaysWithinItsLimits) {
    EXPECT_FLOAT_EQ(getTownHallSubRate(12, 10, 0), 1);
    EXPECT_FLOAT_EQ(getTownHallSubRate(8, 10, 7), 0.9f);
    EXPECT_FLOAT_EQ(getTownHallSubRate(6, 10, 11), 0.525f);
    EXPECT_FLOAT_EQ(getTownHallSubRate(5, 10, 14), 0.275f);
    // An empty store still yields 1000. The two cases of 9'000'000 reach the upper limit instead,
    // which is higher for 17 than for 13.
    EXPECT_EQ(lootInStorages(0, 3, 1), 1000);
    EXPECT_EQ(lootInStorages(100'000, 10, 0.5f), 10'000);
    EXPECT_EQ(lootInStorages(100'000, 11, 1), 18'000);
    EXPECT_EQ(lootInStorages(9'000'000, 13, 1), 250'000);
    EXPECT_EQ(lootInStorages(9'000'000, 17, 1), 350'000);
}

TEST(Formula, StoragesFillEvenlyAndDropWhatIsLeft) {
    EXPECT_THAT(spreadOverStorages(2500, {1000, 1000}), ElementsAre(1000, 1000));
    // The first storage is full at 100 and the third has no room, so the other two share the
    // remaining 900.
    EXPECT_THAT(spreadOverStorages(1000, {100, 5000, 0, 5000}), ElementsAre(100, 450, 0, 450));
    // Shares are whole numbers: 7 over two storages gives 3 each, and the odd 1 is dropped.
    EXPECT_THAT(spreadOverStorages(7, {9, 9}), ElementsAre(3, 3));
    EXPECT_THAT(spreadOverStorages(7, {}), ElementsAre());
}

TEST(Formula, GloryFollowsTheGapToTheOpponent) {
    const struct {
        bool win;
        int opponentLead, factor, glory;
    } cases[] = {{true, 0, 20, 8},       {true, -50, 20, 5},    {true, -900, 20, 1},
                 {true, 100, 20, 20},    {true, 400, 20, 34},   {true, -50, 0, 8},
                 {false, -200, 20, -32}, {false, -75, 20, -15}, {false, 300, 20, -10}};
    // The player stays at 1000, so only the gap varies. A win is worth at least 1 even at -900,
    // and a loss costs more against a weaker opponent.
    for (const auto& [win, lead, factor, glory] : cases)
        EXPECT_EQ(gloryFormula(win, 1000, 1000 + lead, factor), glory) << lead;
}

TEST(Formula, ARaidsGloryIsTheWinsShareByStarsOrTheLoss) {
    // Three stars earn the full 20, two earn 40 / 3 cut to 13, and one earns 20 / 3 cut to 6. No
    // star counts as a lost fight.
    const Cases cases = {{3, 20}, {2, 13}, {1, 6}, {0, -10}};
    for (const auto& [stars, glory] : cases) EXPECT_EQ(raidGlory(stars, 1000, 1100, 20), glory) << stars;
}

TEST(Formula, ARaidScoresNoMoreThanItsFallenBuildingsGive) {
    const struct {
        RaidScore reported;
        int remaining;
        bool townHallFell;
        RaidScore kept;
    } cases[] = {
        {{100, 3}, 0, true, {100, 3}}, {{60, 2}, 4, true, {60, 2}}, {{90, 2}, 0, false, {90, 2}},
        {{100, 3}, 9, false, {10, 0}}, {{40, 3}, 0, true, {40, 1}}, {{50, 3}, 10, true, {9, 1}},
        {{-5, -1}, 5, false, {0, 0}},
    };
    for (const auto& [reported, remaining, townHallFell, kept] : cases) {
        // The raid always has 10 buildings. With 9 standing, a claim of 100 shrinks to 10. With
        // all 10 standing but the hall fallen, 9 is kept, which is 100 / 11 cut, as if the hall
        // came on top of the ten.
        const RaidScore score = withinScore(reported, 10, remaining, townHallFell);
        EXPECT_EQ(std::pair(score.destruction, score.stars), std::pair(kept.destruction, kept.stars)) << remaining;
    }
    // No buildings at all must not lead to a division by zero; the fallen hall still earns its
    // star.
    EXPECT_EQ(withinScore({0, 3}, 0, 0, true).stars, 1);
}

TEST(Formula, StunChanceIsHalfTheRatioOfLevels) {
    // A fixed seed makes every run draw the same numbers. The margin of 60 is almost four standard
    // deviations for 1000 even chances.
    engine::Random::seed(1);
    const auto stunsIn1000 = [](int attacker, int target) {
        int stuns = 0;
        for (int i = 0; i < 1000; ++i) stuns += getStunPercent(attacker, target);
        return stuns;
    };
    EXPECT_NEAR(stunsIn1000(10, 10), 500, 60);
    EXPECT_EQ(stunsIn1000(30, 10), 1000);
    // Half of 1 / 100 is half a percent, which has to come out as no chance at all.
    EXPECT_EQ(stunsIn1000(1, 100), 0);
    // A target of level 0 can't be divided by and is always stunned.
    EXPECT_EQ(stunsIn1000(1, 0), 1000);
}

TEST(Formula, EllipseRefusesPointsOutsideAndFlatEllipses) {
    // The radii are 100 across and 75 down. A point exactly on the edge is inside, and one unit
    // further is out.
    EXPECT_TRUE(isInAttackRangeEllipse(10, 10, 10, 85, 100, 75));
    EXPECT_FALSE(isInAttackRangeEllipse(10, 10, 10, 86, 100, 75));
    EXPECT_TRUE(isInAttackRangeEllipse(10, 10, 110, 10, 100, 75));
    EXPECT_FALSE(isInAttackRangeEllipse(10, 10, 150, 10, 100, 75));
    // With a width of 0 even the center is refused.
    EXPECT_FALSE(isInAttackRangeEllipse(10, 10, 10, 10, 0, 75));
}

TEST(Codes, RangesTellTheKind) {
    // Several codes stand at the end of a range and just past it, such as 16000 and 16001, or
    // 31003 and 31004.
    for (const auto& [code, kind] : Cases{{10999, 0},
                                          {16000, 1},
                                          {16001, 0},
                                          {23002, 2},
                                          {24100, 0},
                                          {25046, 2},
                                          {73999, 2},
                                          {31003, 4},
                                          {31004, 0}}) {
        EXPECT_EQ(static_cast<int>(Const::whatCode(code)), kind) << code;
    }
    for (const int code : {16000, 11010, 13006}) EXPECT_TRUE(Const::isCanAtkBuilding(code)) << code;
    for (const int code : {11002, 11008, 14301, 15063, 21000}) EXPECT_FALSE(Const::isCanAtkBuilding(code)) << code;
    // Fractions count as cut toward zero: 40.9 is still column 40 and -0.5 is row 0, while 41 is
    // outside.
    EXPECT_TRUE(Const::colRowVerify(engine::Vec2{40.9, -0.5}));
    EXPECT_FALSE(Const::colRowVerify(engine::Vec2{41, 3}));
}

}  // namespace
