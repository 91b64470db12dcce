/*
 * Stamps each line with the local time and sends it to the file, the console, both or neither.
 * Reports of missing content are filtered to one for each kind and name, logged like other lines
 * and passed to the installed handler. One mutex guards all the state.
 */
#include "engine/base/Log.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"

namespace engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::ofstream file;
    bool console = false;
    std::set<std::string> reported;
    std::function<void(std::string_view, std::string_view)> onMissing;
};

State& state() {
    return immortal<State>();
}

}  // namespace

void toFile(const std::filesystem::path& path) {
    const std::lock_guard lock(state().mutex);
    // Opening empties a file that already exists, and the assignment closes the one used before.
    state().file = std::ofstream(path);
}

void toConsole(bool enabled) {
    const std::lock_guard lock(state().mutex);
    state().console = enabled;
}

void line(std::string_view text) {
    const std::lock_guard lock(state().mutex);
    if (!state().console && !state().file.is_open()) return;
    const std::tm now = Clock::localTime(Clock::seconds());
    const std::string stamped = fmt::format("{:02}:{:02}:{:02} {}\n", now.tm_hour, now.tm_min, now.tm_sec, text);
    // Flushed line by line, so that what was logged is not lost in a buffer if the process dies.
    if (state().file.is_open()) state().file << stamped << std::flush;
    if (state().console) std::cerr << stamped;
}

void missing(std::string_view kind, std::string_view name) {
    const std::string text = fmt::format("missing {} \"{}\"", kind, name);
    std::unique_lock lock(state().mutex);
    if (!state().reported.insert(text).second) return;
    // Copied under the lock, so that onMissing() may replace the handler while this copy runs.
    const auto handler = state().onMissing;
    // line() takes the same mutex, which is not recursive, and the handler may log too: keeping
    // the lock would deadlock.
    lock.unlock();
    line(text);
    if (handler) handler(kind, name);
}

void onMissing(std::function<void(std::string_view, std::string_view)> handler) {
    const std::lock_guard lock(state().mutex);
    state().onMissing = std::move(handler);
}

}  // namespace engine::Log
