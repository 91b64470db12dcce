#include <gmock/gmock.h>

#include "data/rules/SpeedBonus.h"
#include "data/tables/Infos.h"

namespace {

using SpeedBonus::Boost;
using SpeedBonus::Pace;

constexpr int64_t kSecond = 1000;
// A player's two days end at this moment, in server seconds.
constexpr int64_t kEndOfTwoDays = 1'781'000'000;
constexpr int64_t kSince = kEndOfTwoDays - SpeedBonus::kNewcomerSeconds;
constexpr int64_t kEnd = kEndOfTwoDays * kSecond;

int newcomerFactor() {
    return infos().vrlConst->getConstValue("trainningSpeedUpTimeInTwoDays");
}

// Work counted across a change of pace comes to what each side gives at its own pace, and the moment that a piece of
// work is done is the first that counts it whole.
TEST(Pace, CountsEachSideOfTheEndOfTheTwoDaysAtItsOwnSpeed) {
    ASSERT_EQ(newcomerFactor(), 2);
    const Pace pace = SpeedBonus::barrackPace(kSince, 1);
    EXPECT_EQ(pace.at(kEnd - 1), 2);
    EXPECT_EQ(pace.at(kEnd), 1);
    const struct {
        int64_t from;
        int64_t until;
        int seconds;
    } kSpans[] = {
        {kEnd - 20 * kSecond, kEnd + 40 * kSecond, 80},
        {kEnd - 20 * kSecond, kEnd, 40},
        {kEnd, kEnd + 1500, 1},  // the half second left over counts with the next
        {kEnd + 60 * kSecond, kEnd, 0},
    };
    for (const auto& span : kSpans) {
        EXPECT_EQ(pace.secondsBetween(span.from, span.until), span.seconds)
            << span.from - kEnd << " " << span.until - kEnd;
    }
    EXPECT_EQ(pace.momentAfter(kEnd - 20 * kSecond, 80), kEnd + 40 * kSecond);
    EXPECT_EQ(pace.momentAfter(kEnd - 20 * kSecond, 30), kEnd - 5 * kSecond);
    EXPECT_EQ(pace.momentAfter(kEnd - 20 * kSecond, 0), kEnd - 20 * kSecond);

    // The VIP factor adds to both sides.
    const Pace withVip = SpeedBonus::barrackPace(kSince, 10);
    EXPECT_EQ(withVip.at(kEnd - 1), 12);
    EXPECT_EQ(withVip.secondsBetween(kEnd - kSecond, kEnd + kSecond), 22);
    EXPECT_EQ(withVip.momentAfter(kEnd, 1), kEnd + 100);
}

TEST(Pace, AnActivityCountsFromItsFirstSecondToItsLastAndTheFirstOfTwoThatRunCounts) {
    constexpr int64_t kStart = kEndOfTwoDays;
    const std::vector<Boost> boosts = {{kStart, kStart + 99, 3}, {kStart + 50, kStart + 149, 5}};
    const Pace pace(std::nullopt, boosts, 1);
    const struct {
        int64_t second;
        int speed;
    } kMoments[] = {{kStart - 1, 1}, {kStart, 3}, {kStart + 99, 3}, {kStart + 100, 5}, {kStart + 150, 1}};
    for (const auto [second, speed] : kMoments) {
        EXPECT_EQ(pace.at(second * kSecond + kSecond - 1), speed) << second - kStart;
        EXPECT_EQ(pace.at(second * kSecond), speed) << second - kStart;
    }
    const int64_t from = (kStart - 10) * kSecond;
    const int64_t until = (kStart + 160) * kSecond;
    EXPECT_EQ(pace.secondsBetween(from, until), 10 + 300 + 250 + 10);
    EXPECT_EQ(pace.momentAfter(from, 10 + 300 + 250 + 10), until);

    // A workshop knows no newcomer's days, a barracks both.
    EXPECT_EQ(Pace(std::nullopt, {}, 1).at(kEnd - 1), 1);
    EXPECT_EQ(Pace(kSince + 60, boosts, 1).at((kStart + 10) * kSecond), 2 + 3);
}

}  // namespace
