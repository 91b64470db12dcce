/*
 * Cuts text into views and reads numbers from them without throwing on malformed digits. toInts
 * chains split and toInt; the views stay valid only as long as the text they came from.
 */
#include "data/rules/Parse.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Parse {

std::string_view trim(std::string_view text) {
    for (const char space : {'\n', '\r', '\t', ' '}) {
        while (text.starts_with(space)) text.remove_prefix(1);
        while (text.ends_with(space)) text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // An empty separator yields the whole text as one piece; searching for it would match at 0
        // and never advance.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

int toInt(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a view may lack.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

uint64_t toId(std::string_view digits) {
    uint64_t id = 0;
    // Accepts no leading blank or sign; on failure or overflow id stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

double toDouble(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::vector<int> toInts(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const auto piece : split(text, separator)) numbers.push_back(toInt(piece));
    return numbers;
}

int truncate(double value) {
    // Clamped first, because casting a double outside int's range is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace Parse
