#pragma once

#include <string>
#include <string_view>

// The words of "sensitiveWords.txt", which names may not hold and the chat does not show.
namespace SensitiveWords {

bool foundIn(std::string_view text);
// The first occurrence of each word becomes one "*".
std::string masked(std::string text);

}  // namespace SensitiveWords
