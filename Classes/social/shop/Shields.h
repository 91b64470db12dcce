#pragma once

#include <string>

#include "data/rules/Shields.h"

// What the client adds to the rule: the player's standing now, and the words of a refusal.
namespace Shields {

// The player's, now.
Refusal refusal();
// What a refusal tells the player: only the condition that failed.
std::string words(Refusal refusal);

}  // namespace Shields
