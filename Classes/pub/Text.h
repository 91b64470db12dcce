#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// Short ways to the language file and to "sys.conf". Safe on any thread.

// The language text of a key with its placeholders filled in order. An absent key is reported and gives an empty text.
std::string textWithValues(std::string_view key, const std::vector<std::string>& values);

// text("vip.level", 3): the arguments may be texts or numbers.
template <class... Values>
std::string text(std::string_view key, const Values&... values) {
    return textWithValues(key, {fmt::format("{}", values)...});
}

bool hasText(std::string_view key);
// A number kept in the language file; 0 when the key is absent.
int textNumber(std::string_view key);

// Values of "sys.conf"; empty or 0 when the key is absent.
std::string sysText(std::string_view key);
int sysNumber(std::string_view key);
