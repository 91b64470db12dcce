#pragma once

#include "platform/sdk/HostActivity.h"

// The host of a desktop. It has no welcome picture, push service or player statistics, and notes each call in the log.
class DesktopHost : public HostActivity {
public:
    void removeWelcomeImage(const std::string& reason) override;
    void pushSetAlias(const std::string& alias) override;
    void submitExtendData(const std::string& playerId, const std::string& playerName, const std::string& level,
                          int serverId, const std::string& serverName) override;
    std::optional<std::string> deviceDescription() override;
};
