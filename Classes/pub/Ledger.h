#pragma once

#include <string_view>

// Tells the analytics kit where silver, food and glory come from and go to. The occasion is a text key.
namespace Ledger {
void earned(int resourceType, int amount, std::string_view occasion);
void spent(int resourceType, int amount, std::string_view occasion);
}  // namespace Ledger
