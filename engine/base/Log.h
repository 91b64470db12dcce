#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

// Free-text log lines. They go nowhere until a file or the console is switched on. Safe on any thread.
namespace engine::Log {

void toFile(const std::filesystem::path& path);
void toConsole(bool enabled);
void line(std::string_view text);

template <class... Args>
void write(fmt::format_string<Args...> format, Args&&... args) {
    line(fmt::format(format, std::forward<Args>(args)...));
}

// Reports content that should have shipped (kind: "picture", "sound", "text"...), once for each name.
// Play goes on; tests install a handler that fails them.
void missing(std::string_view kind, std::string_view name);
void onMissing(std::function<void(std::string_view kind, std::string_view name)> handler);

}  // namespace engine::Log
