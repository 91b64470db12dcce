#pragma once

#include <string>

// Launches the game with the desktop as its host and signs the account in. `server` is the "host:port" of the web
// services, or empty for those of "sys.conf". The caller has a window or a stepped clock ready.
bool launchOnDesktop(const std::string& account, const std::string& server);
