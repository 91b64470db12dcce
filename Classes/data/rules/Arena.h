#pragma once

namespace Arena {

inline constexpr int kDailyChallenges = 5;
inline constexpr int kTeamSize = 5;

// The yuanbao that buy another day's worth of challenges, after so many such purchases today.
int resetPrice(int resetsBought);
// Only then are more challenges for sale.
inline bool isOutOfChallenges(int challengesUsed) {
    return challengesUsed >= kDailyChallenges;
}

}  // namespace Arena

// The server's answer to a challenge; each refusal has the text competitionErrorStatus.<number>.
namespace ChallengeStatus {
enum : int { Accepted, NoSuchOpponent, NoChallengesLeft, CoolingDown, NoTeam, OpponentBusy };
}
