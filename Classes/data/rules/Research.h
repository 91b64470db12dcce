#pragma once

#include <vector>

#include "data/rules/ValuePair.h"

struct _SoldierSpellLevel;

// What the campaign and payment have opened of the soldiers, the spells and their levels, reckoned from the research
// records and the campaign stage that the player is at. The barracks, the spell forge and the laboratory offer exactly
// this, and the server refuses whatever else is asked for.
namespace Research {

// The soldiers (or the spells) to train, as (code, 1 when open or 0 when locked).
std::vector<ValuePair> offers(const std::vector<_SoldierSpellLevel>& levels, int stage, bool spells);
// What a laboratory of a level may raise next, as (code, 1 when open or 0 when locked), in the order of the records;
// spells only while a spell forge stands.
std::vector<ValuePair> choices(const std::vector<_SoldierSpellLevel>& levels, int stage, int labLevel,
                               bool hasSpellForge);
bool isOpen(const std::vector<ValuePair>& list, int code);

// The barracks and the spell forge unlock a kind at its first level, the laboratory the level after the present one.
inline constexpr int kFirstLevel = 1;
int nextLevel(int presentLevel);
// Whether an unlock is one of those, given what the laboratory lists (`choices`).
bool mayUnlock(const std::vector<ValuePair>& labChoices, int code, int presentLevel, int level);

}  // namespace Research
