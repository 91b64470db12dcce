/*
 * Drives the login through the platform SDK as a chain of callbacks. QXSdk::init leads to
 * init_callback, which opens the login UI; login_callback keeps the session id and downloads the
 * publisher's verdict on it into a file; android_qxLoginReturnHandler reads that file and passes
 * the account to Vars::sdkLogin. A failed login or verdict goes to NotificationLayer's network
 * prompt, which ends the session. The state shared between the steps lives in namespace QXSdk.
 */
#include "net/QXSdkCallback.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "engine/base/Files.h"
#include "net/FileDownloader.h"
#include "net/HttpUtil.h"
#include "net/NotificationLayer.h"
#include "net/WebServices.h"
#include "platform/sdk/CQXGameSdk.h"

using qxgamesdk::CQXGameSdk;
namespace Result = qxgamesdk::Result;

namespace {

// Counts the first attempt as well: the tenth failure brings s_initRetryTimes to 10 and stops the
// retries.
constexpr int kMaxInitAttempts = 10;

void logArrival(std::string_view callback, int code, const char* msg) {
    Log::write("received {}: code={}, msg={}", callback, code, msg);
}

void logUnknownError(int code, const char* msg) {
    Log::write("unknown error: code={}, msg={}", code, msg);
}

}  // namespace

void QXSdk::init() {
    const Conf& conf = *Vars::getInstance()->m_sysConf;
    CQXGameSdk::initSDK(s_debugMode, s_loglevel, conf.getPropInt("sdk.cpId"), conf.getPropInt("sdk.gameId"), s_serverid,
                        s_servername, s_enablePayHistory, s_enableLogout, QXSdkCallback::init_callback);
}

void QXSdkCallback::init_callback(int code, const char* msg) {
    logArrival("init_callback", code, msg);
    if (code != Result::Success) {
        Log::write("Failed initing QX game sdk, code={}, msg={}", code, msg);
        // A failure starts the next attempt from within the callback, with no pause. Once the
        // attempts are used up the chain ends without a prompt, and s_inited stays false.
        if (++QXSdk::s_initRetryTimes >= kMaxInitAttempts) return;
        Log::line("retry initing sdk...");
        return QXSdk::init();
    }
    QXSdk::s_inited = true;
    Log::line("init succeeded");
    // The button and the login UI are requested here because they need an SDK that has been
    // initialised.
    CQXGameSdk::createFloatButton(floatMenu_callback);
    CQXGameSdk::showFloatButton(100, 30, true);
    CQXGameSdk::login(login_callback);
}

void QXSdkCallback::login_callback(int code, const char* msg) {
    logArrival("login_callback", code, msg);
    // Closing the login UI is the player's choice and not an error, so it is told apart before the
    // general failure test and raises no prompt.
    if (code == Result::LoginClosed) return Log::line("login UI exit, back to game UI");
    if (code != Result::Success) {
        Log::write("Failed login, code={}, msg={}", code, msg);
        return NotificationLayer::getInstance()->netExceptionPrompt();
    }
    // Says that the SDK accepted the login; the publisher's check of the session is still to come.
    QXSdk::s_logined = true;
    QXSdk::s_sid = CQXGameSdk::getSid();
    // The session id stands for the player's password, so it stays out of the log.
    Log::line("login succeeded");
    make<FileDownloader>()->getFile(
        WebServices::address("/sdk/android_qx/VerifySessionClient.php?sid=" + HttpUtil::urlEncode(QXSdk::s_sid)),
        kVerificationFile, {QXSdkCallbackInstance(), &QXSdkCallback::android_qxLoginReturnHandler});
}

void QXSdkCallback::android_qxLoginReturnHandler() {
    // Positions in the comma-separated verdict. "true,x,1,x,x,bob" logs in bob; at least six
    // fields are needed, and a different value in field 0 or 2 is a refusal.
    constexpr size_t kValid = 0, kAllowed = 2, kAccount = 5;
    const std::string reply = StringUtil::trim(FileUtil::readFull(Files::writableDir() / kVerificationFile));
    Log::write("the str is {} =========", reply);
    const auto items = StringUtil::split(reply, ",");
    if (items.size() > kAccount && items[kValid] == "true" && items[kAllowed] == "1") {
        Vars::getInstance()->sdkLogin(items[kAccount]);
    } else {
        NotificationLayer::getInstance()->netExceptionPrompt();
    }
}

void QXSdkCallback::floatMenu_callback(int code, const char* msg) {
    logArrival("floatMenu_callback", code, msg);
    if (code == Result::MenuOpened) Log::line("user opened the SDK UI");
    if (code == Result::MenuClosed) Log::line("user closed the SDK UI, backed to game UI");
}

void QXSdkCallback::logout_callback(int code, const char* msg) {
    logArrival("logout_callback", code, msg);
    if (code != Result::Success) return logUnknownError(code, msg);
    // The flag and the session id change together, so that no id outlives its login. The
    // connection to the game server is not touched here.
    QXSdk::s_logined = false;
    QXSdk::s_sid.clear();
}

// A payment is only logged here: nothing is credited and the purchasing flag of NotificationLayer
// is left as it is. The order's details are read after the success test.
void QXSdkCallback::pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName) {
    Log::write("received order_callback: code={}", code);
    if (code != Result::Success) return;
    Log::write(
        "received order_callback order info: code={}, orderId={}, orderAmount={:.2f}, payWayId={}, payWayName={}", code,
        orderId, amount, payWayId, payWayName);
}

void QXSdkCallback::userCenter_callback(int code, const char* msg) {
    logArrival("userCenter_callback", code, msg);
    if (code != Result::Success) return logUnknownError(code, msg);
    Log::line("user closed the user center UI, backed to game UI");
}

void QXSdkCallback::exit_callback(int code, const char* msg) {
    logArrival("exit_callback", code, msg);
    // Other codes leave the game running. UDIDUtil::goToExit passes this callback to the SDK's
    // exit dialog.
    if (code == Result::ExitConfirmed) Director::get().end();
}
