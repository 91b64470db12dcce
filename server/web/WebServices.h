#pragma once

#include <filesystem>

#include "server/world/Features.h"

namespace server {

// Adds the services that a client uses before it logs in, and those that only take note. Also loads the tables: a file
// in the folder "updates" of the data directory replaces the shipped one, here as well as in the clients.
void addWebServices(Features& features, const std::filesystem::path& dataDir, int gamePort);

}  // namespace server
