#include "platform/sdk/DesktopHost.h"

#include "engine/base/Log.h"

void DesktopHost::removeWelcomeImage(const std::string& reason) {
    engine::Log::write("host: {}", reason);
}

void DesktopHost::pushSetAlias(const std::string& alias) {
    engine::Log::write("host: push alias {}", alias);
}

void DesktopHost::submitExtendData(const std::string& playerId, const std::string& playerName, const std::string& level,
                                   int serverId, const std::string& serverName) {
    engine::Log::write("host: {} ({}), level {}, on {} ({})", playerName, playerId, level, serverName, serverId);
}

std::optional<std::string> DesktopHost::deviceDescription() {
    return "Linux desktop";
}
