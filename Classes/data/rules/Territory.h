#pragma once

struct _CityData;
struct _PenetrateData;

// What territory towns yield. Moments are server seconds, and a town that the table lacks yields nothing.
namespace Territory {

// How long a searched town may be viewed or attacked.
inline constexpr int kReadySeconds = 540;
// The stamina without which a searched town is not attacked.
inline constexpr int kLeastStamina = 6;

// The produce of an occupied town, which stops growing at its deadline.
int produce(const _CityData& town, int moment);
// What lies in a searched town, and the part of that which its captor takes.
int stock(const _PenetrateData& town, int moment);
int loot(const _PenetrateData& town, int moment);

}  // namespace Territory
