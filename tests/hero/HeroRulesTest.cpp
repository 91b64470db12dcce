/*
 * Checks two hero rules directly, without a scene or a server: when battle experience is halved,
 * and how the arena line-up is renumbered.
 */
#include <gtest/gtest.h>

#include "hero/HeroUtil.h"
#include "net/Database.h"

TEST(HeroExperience, IsHalvedOnceAHeroOutgrowsTheChapter) {
    // Levels 20 and 21 in chapter 1005 stand on either side of its limit, as do 90 and 95 in 4001.
    // The last case shows that chapter 0 halves even at level 1.
    const struct {
        int level;
        int chapterId;
        bool half;
    } cases[] = {{20, 1005, false}, {21, 1005, true},   {61, 3001, true}, {90, 4001, false},
                 {95, 4001, true},  {999, 7001, false}, {1, 0, true}};
    for (const auto& each : cases) {
        EXPECT_EQ(HeroUtil::isHalfExp(each.level, each.chapterId), each.half) << each.level << " in " << each.chapterId;
    }
}

// Positions 3, 7 and 5 become 1, 3 and 2, keeping their order. The hero without a position stays
// at 0 and is left out of the line-up, which therefore holds three.
TEST(ArenaLineUp, IsRenumberedInOrderWithoutGaps) {
    Database* database = Database::getInstance();
    database->heroDtoDatas = {
        {.uid = 1, .linePosition = 3}, {.uid = 2, .linePosition = 7}, {.uid = 3}, {.uid = 4, .linePosition = 5}};
    HeroUtil::setCompetitionHeroData();
    std::vector<int> positions;
    for (const _HeroDtoData& hero : database->heroDtoDatas) positions.push_back(hero.linePosition);
    EXPECT_EQ(positions, (std::vector{1, 3, 0, 2}));
    ASSERT_EQ(database->competitionHeros.size(), 3u);
    // The line-up is sorted by position and not by storage: its second place belongs to the hero
    // stored fourth, who had position 5.
    EXPECT_EQ(database->competitionHeros[1], database->heroDtoDatas[3]);
}
