#pragma once

#include <string>

#include "pub/Engine.h"

// What the game knows of the platform SDK, and the settings that it is started with.
namespace QXSdk {

inline bool s_inited = false;
inline bool s_logined = false;
inline std::string s_sid;
inline int s_initRetryTimes = 0;

inline constexpr bool s_debugMode = false;
inline constexpr int s_loglevel = 2;
inline constexpr int s_orientation = 1;
inline constexpr int s_serverid = 0;
inline constexpr const char* s_servername = "";
inline constexpr bool s_enablePayHistory = true;
inline constexpr bool s_enableLogout = false;

// Calls the SDK's initSDK with these settings and with the ids from "sys.conf".
void init();

}  // namespace QXSdk

// Hears the platform SDK's results, on the engine thread, and has a login's session checked by the publisher.
class QXSdkCallback : public Object {
public:
    static constexpr const char* kVerificationFile = "android_qxLoginReturn.txt";

    static void init_callback(int code, const char* msg);
    static void login_callback(int code, const char* msg);
    static void floatMenu_callback(int code, const char* msg);
    static void logout_callback(int code, const char* msg);
    static void pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName);
    static void userCenter_callback(int code, const char* msg);
    static void exit_callback(int code, const char* msg);

    // Takes the account from the downloaded verification file.
    void android_qxLoginReturnHandler();
};

inline QXSdkCallback* QXSdkCallbackInstance() {
    return singleton<QXSdkCallback>();
}
