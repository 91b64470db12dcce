#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Number and duration texts, splitting, server time and the packing of battle records. Bad input gives an empty text
// or an unchanged copy, never an exception. Safe on any thread.
namespace StringUtil {

std::string chars2string(const char* text);
std::string int2string(int value);
// Values from 2^63 up print as negative numbers.
std::string int64ToString(uint64_t value);
// Two decimals.
std::string float2string(float value);
// The number that a text begins with, blanks skipped; 0 when there is none.
int toInt(std::string_view text);
float toFloat(std::string_view text);

// Local time as "2030-01-31 23:59:00".
std::string timeStamp2str(int64_t seconds);
// The moment that "year-month-day-hour-minute" names in local time; missing parts are 0.
int64_t convertTime(std::string_view text);

// Strips newlines, then carriage returns, then tabs, then blanks from both ends, one pass for each.
[[nodiscard]] std::string trim(std::string_view text);
// Removes the dots of a version text.
[[nodiscard]] std::string trimACharacter(std::string_view text);
// Empty pieces stay, except an empty last one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// Replaces the first `count` occurrences, or all of them for -1.
[[nodiscard]] std::string replace(std::string_view source, std::string_view find, std::string_view with,
                                  int count = -1);
bool startWith(std::string_view text, std::string_view prefix);
bool endWith(std::string_view text, std::string_view suffix);

// Server time minus device time in seconds, learnt at login.
std::atomic<int32_t>& serverTimeOffset();
int getSecondsServerCurrentTime();
std::string getServerCurrentTime();

// The words after the numbers of a duration text. Set once, before other threads start.
struct DurationUnits {
    std::string day = "天", hour = "时", minute = "分", second = "秒";
};
void setDurationUnits(DurationUnits units);

// A duration in at most two units; empty when it is not positive.
std::string second2Clock(int seconds);
// A duration in every unit from the largest down; empty when it is not positive.
std::string second2DetailClock(int seconds);
// The time left until a moment of the device's clock: like second2Clock, and as "hh:mm:ss" (empty once it has passed).
std::string restTime(int64_t endTime);
std::string restTime4English(int64_t endTime);

// The zlib and gzip formats; an empty text on failure.
std::string compress_string(std::string_view bytes, int level = 9);
std::string decompress_string(std::string_view bytes);
std::string compress_gzip(std::string_view bytes, int level = 9);
std::string decompress_gzip(std::string_view bytes);

// Stands for a NUL byte of a compressed battle record inside a text field. The marker itself is not escaped.
inline constexpr std::string_view kNulMarker = "6158";
std::string handleSendToServerCompressStrByStr(std::string_view bytes, std::string_view marker = kNulMarker);
std::string restoreSendToServerCompressStrByStr(std::string_view text, std::string_view marker = kNulMarker);

}  // namespace StringUtil

namespace FileUtil {

// The bytes of the file at a path or, for a bare name, of the shipped resource; empty when it cannot be read.
std::string readFull(const std::filesystem::path& path);

}  // namespace FileUtil
