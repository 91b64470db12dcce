/*
 * Checks that packed battle records are read back correctly, that incomplete entries are dropped,
 * and that data which is no record is refused.
 */
#include "data/rules/BattleRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleRecord, SurvivesPacking) {
    // Three sections are divided by #: aliases, events and samples, the samples being split again
    // by @. The id 4294967297 is 2^32 + 1, so it would not survive in 32 bits. In the samples a1
    // stands for that id and 7 for 25030, while 12 has no alias and resolves to itself. The
    // closing @ adds no third sample.
    const auto record =
        BattleRecord::unpack(BattleRecord::pack("4294967297:a1;25030:7;#5,1,12,25001,9,-40,63,3,2,1;900,3,4294967297,"
                                                "11000,0;1200,4;#a1,12;12,3,4,a1;@12,3,5,7;@"));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->events.size(), 3u);
    EXPECT_EQ(record->events[0].fields, (std::vector{12, 25001, 9, -40, 63, 3, 2, 1}));
    EXPECT_EQ(record->events[1].id, 4294967297u);
    EXPECT_EQ(record->length(), 1200);
    ASSERT_EQ(record->samples.size(), 2u);
    EXPECT_EQ(record->samples[0][0].id, 4294967297u);
    EXPECT_EQ(record->resolve(record->samples[0][1].target), 4294967297u);
    EXPECT_EQ(record->resolve(record->samples[1][0].target), 25030u);
    EXPECT_EQ(record->resolve("12"), 12u);
}

TEST(BattleRecord, LeavesOutShortEntriesAndNeedsNoSamples) {
    // Of six entries only a spell and an end are kept. "broken" has no colon and so gives no
    // alias, and without a second # there are no samples.
    const auto record = BattleRecord::parse("broken;#1,1,12,21000;2,3,12;3,5,31000,1,5;4,6,1;5,5,31000,1,5,5;6;");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->events.size(), 2u);
    EXPECT_EQ(record->events[0].type, BattleRecord::Spell);
    EXPECT_EQ(record->events[1].type, BattleRecord::End);
    EXPECT_TRUE(record->aliases.empty());
    EXPECT_TRUE(record->samples.empty());
}

TEST(BattleRecord, RefusesWhatIsNoRecord) {
    // Has both separators of a full record, but 17,825,792 spaces between them, which pack into
    // very little.
    const std::string bomb = "#" + std::string(17 << 20, ' ') + "#";
    for (const std::string& packed : {std::string("short"), std::string("not deflated at all"),
                                      BattleRecord::pack("one section only"), BattleRecord::pack(bomb)}) {
        EXPECT_FALSE(BattleRecord::unpack(packed));
    }
}

}  // namespace
