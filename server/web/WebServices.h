#pragma once

#include <filesystem>

#include "server/world/Features.h"

namespace server {

// The language of all that the server writes for players to read, numbered as sys.conf numbers its language files.
enum class Language { Chinese = 1, English = 2 };

// Adds the services that a client uses before it logs in, and those that only take note. Also loads the tables: a file
// in the folder "updates" of the data directory replaces the shipped one, here as well as in the clients. And it loads
// the language file, whose texts tr() then gives.
void addWebServices(Features& features, const std::filesystem::path& dataDir, int gamePort,
                    Language language = Language::Chinese);

}  // namespace server
