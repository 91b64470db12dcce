#pragma once

#include <functional>
#include <string>
#include <string_view>

// Values kept by key in "settings.xml" of the writable directory. Every change is written at once, atomically;
// a damaged file reads as empty, and one that cannot be replaced (a full disk) keeps what it had. Safe on any thread.
namespace engine::Settings {

int getInt(std::string_view key, int fallback = 0);
bool getBool(std::string_view key, bool fallback = false);
std::string getString(std::string_view key, std::string_view fallback = {});
bool has(std::string_view key);

void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
void setString(std::string_view key, std::string_view value);

// Forgets what is in memory, so that the file is read again.
void reload();

// Called after a change that could not be written, on the thread that made it. The change still holds in memory.
void setWriteFailureHandler(std::function<void()> handler);

}  // namespace engine::Settings
