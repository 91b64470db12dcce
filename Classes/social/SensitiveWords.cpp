/*
 * Finds or masks listed words by plain substring search, so case matters and a word also matches
 * inside a longer one. The list is read anew on each call.
 */
#include "social/SensitiveWords.h"

#include <algorithm>
#include <vector>

#include "data/rules/Parse.h"
#include "engine/base/Files.h"

namespace SensitiveWords {
namespace {

std::vector<std::string> words() {
    const std::string file = engine::Files::readResource("sensitiveWords.txt").value_or("");
    std::vector<std::string> list;
    for (const std::string_view line : Parse::split(file, "\n")) {
        // Blank lines must go, because an empty word would be found in every text.
        if (const std::string_view word = Parse::trim(line); !word.empty()) list.emplace_back(word);
    }
    return list;
}

}  // namespace

bool foundIn(std::string_view text) {
    return std::ranges::any_of(words(), [&](const std::string& word) { return text.find(word) != text.npos; });
}

std::string masked(std::string text) {
    for (const std::string& word : words()) {
        // Later words search the already masked text.
        if (const size_t at = text.find(word); at != text.npos) text.replace(at, word.size(), "*");
    }
    return text;
}

}  // namespace SensitiveWords
