#pragma once

#include <functional>
#include <string>

namespace qxgamesdk {

namespace Result {
enum : int {
    Success = 0,
    Failed = -2,
    PayClosed = -500,
    LoginClosed = -600,
    MenuOpened = -700,
    MenuClosed = -701,
    ExitConfirmed = -702,
    ExitCancelled = -703,
};
}

using ResultCallback = void (*)(int code, const char* msg);
using PayCallback = void (*)(int code, const char* orderId, float amount, int payWayId, const char* payWayName);

// The distribution platform's SDK as a desktop has it: one local account, and payments without money. Its screens are
// message boxes. Call it on the engine thread; results arrive there in a later frame.
class CQXGameSdk {
public:
    // For the host: who signs in, and what the user centre's "log out" does.
    static void setLocalAccount(std::string account);
    static void setLogoutRequestHandler(std::function<void()> handler);

    static void setLogLevel(int level);
    static void setOrientation(int orientation);
    static void setLogoutCallback(ResultCallback callback);
    static void initSDK(bool debugMode, int logLevel, int cpId, int gameId, int serverId, const std::string& serverName,
                        bool enablePayHistory, bool enableLogout, ResultCallback callback);

    static void login(ResultCallback callback);
    // Empty while nobody is signed in.
    static std::string getSid();
    static void logout();
    static void notifyZone(const std::string& zone, const std::string& roleId, const std::string& roleName);

    // Once the player agrees, the order is reported to the notification address, whose server delivers the goods.
    static void pay(bool allowContinuousPay, float amount, int serverId, const std::string& roleId,
                    const std::string& roleName, const std::string& grade, const std::string& customInfo,
                    const std::string& notifyUrl, const std::string& transactionNumber, PayCallback callback);
    static void enterUserCenter(ResultCallback callback);
    static void exitSDK(ResultCallback callback);

    // A desktop shows no floating button; the user centre is reached from the game's settings.
    static void createFloatButton(ResultCallback callback);
    static void showFloatButton(float x, float y, bool visible);
};

}  // namespace qxgamesdk
