#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// How the game's text files are cut up. The results point into the text that was passed.
namespace Parse {

// Strips line feeds, then carriage returns, then tabs, then blanks, each in a pass of its own.
std::string_view trim(std::string_view text);
// Empty pieces stay, except an empty last one; the empty text has no piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
// The leading number after any white space, or 0.
int toInt(std::string_view text);
uint64_t toId(std::string_view digits);
double toDouble(std::string_view text);
std::vector<int> toInts(std::string_view text, std::string_view separator = ";");
// Cuts off the fraction; whatever a damaged file makes of the value, the result is a valid int.
int truncate(double value);

}  // namespace Parse
