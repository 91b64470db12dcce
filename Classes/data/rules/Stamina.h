#pragma once

// Stamina refills by one point every few minutes, and is kept as the moment at which it will be full.
namespace Stamina {

inline constexpr int kMax = 120;
inline constexpr int kPerPurchase = 120;
// Purchases and rewards may go beyond kMax, up to this.
inline constexpr int kCeiling = 999;

// The points at a moment; `minutesPerPoint` is the constant "perPhysicalAdd" and must be positive.
constexpr int at(int now, int fullTime, int minutesPerPoint) {
    return now < fullTime ? kMax - 1 - (fullTime - now) / (minutesPerPoint * 60) : kMax;
}

}  // namespace Stamina
