/*
 * Formats numbers and durations, cuts and replaces text, and reckons server time as the device's
 * clock plus a shared atomic offset. The duration texts pass through `Duration`, which splits a
 * count of seconds into units, and take their words from one static that is read without a lock;
 * hence the rule to set it before other threads start. Parsing of numbers and the splitting itself
 * are left to `Parse`.
 */
#include "data/rules/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/rules/Parse.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

StringUtil::DurationUnits& durationUnits() {
    static StringUtil::DurationUnits units;
    return units;
}

struct Duration {
    // Each field holds what the next larger unit leaves over, and only the days are unbounded:
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
    explicit Duration(int64_t total)
        : days(total / kDay), hours(total / kHour % 24), minutes(total / kMinute % 60), seconds(total % 60) {}

    std::string dayText() const { return std::to_string(days) + durationUnits().day; }
    std::string hourText() const { return std::to_string(hours) + durationUnits().hour; }
    std::string minuteText() const { return std::to_string(minutes) + durationUnits().minute; }
    std::string secondText() const { return std::to_string(seconds) + durationUnits().second; }

    int64_t days, hours, minutes, seconds;
};

// Hours follow the days even when they are 0, while a 0 in second place is dropped after hours or
// minutes: 86400 reads as 1 day 0 hours, 3600 as 1 hour. What is smaller is cut off, not rounded,
// so 3661 reads as 1 hour 1 minute.
std::string twoUnits(int64_t seconds) {
    if (seconds <= 0) return {};
    const Duration time(seconds);
    if (time.days) return time.dayText() + time.hourText();
    if (time.hours) return time.hourText() + (time.minutes ? time.minuteText() : "");
    if (time.minutes) return time.minuteText() + (time.seconds ? time.secondText() : "");
    return time.secondText();
}

}  // namespace

namespace StringUtil {

std::string chars2string(const char* text) {
    return text ? text : "";
}

std::string int2string(int value) {
    return std::to_string(value);
}

std::string int64ToString(uint64_t value) {
    return std::to_string(static_cast<int64_t>(value));
}

std::string float2string(float value) {
    return fmt::format("{:.2f}", value);
}

int toInt(std::string_view text) {
    return Parse::toInt(text);
}

float toFloat(std::string_view text) {
    return static_cast<float>(Parse::toDouble(text));
}

std::string timeStamp2str(int64_t seconds) {
    const std::tm time = engine::Clock::localTime(seconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

int64_t convertTime(std::string_view text) {
    std::array<int, 5> fields{};
    const auto pieces = split(text, "-");
    // Pieces beyond the fifth are ignored.
    for (size_t i = 0; i < std::min(pieces.size(), fields.size()); ++i) fields[i] = toInt(pieces[i]);
    // `std::tm` counts months from 0 and years from 1900; a negative `tm_isdst` says that it is
    // not known whether daylight saving applies.
    return engine::Clock::fromLocalTime({.tm_min = fields[4],
                                         .tm_hour = fields[3],
                                         .tm_mday = fields[2],
                                         .tm_mon = fields[1] - 1,
                                         .tm_year = fields[0] - 1900,
                                         .tm_isdst = -1});
}

std::string trim(std::string_view text) {
    return std::string(Parse::trim(text));
}

std::string trimACharacter(std::string_view text) {
    return replace(text, ".", "");
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    const auto pieces = Parse::split(text, separator);
    // Copied into strings of their own, so the result may outlive `text`.
    return {pieces.begin(), pieces.end()};
}

// Searches only what follows the last hit, so inserted text is never searched again and replacing
// "a" with "aa" ends. An empty `find` would match without end; it is skipped, and the source comes
// back unchanged.
std::string replace(std::string_view source, std::string_view find, std::string_view with, int count) {
    std::string result;
    for (int done = 0; !find.empty() && (count < 0 || done < count); ++done) {
        const size_t at = source.find(find);
        if (at == source.npos) break;
        result.append(source.substr(0, at)).append(with);
        source.remove_prefix(at + find.size());
    }
    return result.append(source);
}

bool startWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::atomic<int32_t>& serverTimeOffset() {
    // Starts at 0, so until an offset is stored the server's time equals the device's.
    static std::atomic<int32_t> offset;
    return offset;
}

int getSecondsServerCurrentTime() {
    return static_cast<int>(engine::Clock::seconds() + serverTimeOffset());
}

std::string getServerCurrentTime() {
    return second2Clock(getSecondsServerCurrentTime());
}

void setDurationUnits(DurationUnits units) {
    durationUnits() = std::move(units);
}

std::string second2Clock(int seconds) {
    return twoUnits(seconds);
}

std::string second2DetailClock(int seconds) {
    if (seconds <= 0) return {};
    const Duration time(seconds);
    // Tests the whole duration, not the single fields, so that zeros in between are shown: 86405
    // reads as 1 day 0 hours 0 minutes 5 seconds.
    return (seconds >= kDay ? time.dayText() : "") + (seconds >= kHour ? time.hourText() : "") +
           (seconds >= kMinute ? time.minuteText() : "") + time.secondText();
}

std::string restTime(int64_t endTime) {
    return twoUnits(endTime - engine::Clock::seconds());
}

std::string restTime4English(int64_t endTime) {
    const int64_t left = endTime - engine::Clock::seconds();
    if (left < 0) return {};
    const Duration time(left);
    // The hours come from the whole span because `time.hours` wraps at 24: 90000 seconds read as
    // 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", left / kHour, time.minutes, time.seconds);
}

}  // namespace StringUtil

std::string FileUtil::readFull(const std::filesystem::path& path) {
    const auto bytes = path.has_parent_path() ? engine::Files::read(path) : engine::Files::readResource(path.string());
    // A caller cannot tell an unreadable file from an empty one.
    return bytes.value_or("");
}
