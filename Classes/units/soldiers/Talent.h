/*
 * Plain integer constants that name talent numbers; the run from 1 to 17 has gaps at 8, 10 and 14,
 * so it is no contiguous index.
 */
#pragma once

// The talents that do something in battle.
namespace Talent {
constexpr int kRebirth = 1;
constexpr int kDodge = 2;
constexpr int kStun = 3;
constexpr int kDeathBlast = 4;
constexpr int kReadyAnger = 5;
constexpr int kCritical = 6;
constexpr int kMight = 7;
constexpr int kVigour = 9;
constexpr int kQuickHands = 11;
constexpr int kAngerDrain = 12;
constexpr int kToughness = 13;
constexpr int kLifeSteal = 15;
constexpr int kFleetFoot = 16;
constexpr int kMightAndVigour = 17;
}  // namespace Talent
