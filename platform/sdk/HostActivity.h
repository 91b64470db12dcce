#pragma once

#include <optional>
#include <string>

// What the game asks of the program that hosts it: the desktop's window, or a Java activity through jni/.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void removeWelcomeImage(const std::string& reason) = 0;
    virtual void pushSetAlias(const std::string& alias) = 0;
    virtual void submitExtendData(const std::string& playerId, const std::string& playerName, const std::string& level,
                                  int serverId, const std::string& serverName) = 0;
    // Nothing when the host cannot tell.
    virtual std::optional<std::string> deviceDescription() = 0;
};
