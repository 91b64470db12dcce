#pragma once

#include <string_view>

#include "pub/Engine.h"

// What the VIP panels share.
namespace vipUi {

int topLevel();
// A level in the digit pictures whose names start with `prefix`.
Node* levelDigits(std::string_view prefix, int level);
// The VIP badge with a level on it.
Sprite* sign(int level);
// A level's privileges from the texts `<prefix>.lv<level>.<line>`, one under the other; anchored at its lower left.
Node* privileges(std::string_view prefix, int level, float width, float pitch);
// Opens the shop on its yuanbao.
Callback toTreasures();

}  // namespace vipUi
