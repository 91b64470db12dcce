/*
 * Carries calls between the game, the platform SDK and the host object kept here. Calls from the
 * game gather the player, town hall and server data that the SDK or the host is given, and the SDK
 * answers through the functions of QXSdkCallback. Requests from the host come in through
 * HostCalls, which posts the work behind them instead of doing it on the caller's thread.
 */
#include "pub/OCBridge.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "net/HttpUtil.h"
#include "net/NotificationLayer.h"
#include "net/QXSdkCallback.h"
#include "net/WebServices.h"
#include "platform/sdk/CQXGameSdk.h"
#include "platform/sdk/HostActivity.h"

using qxgamesdk::CQXGameSdk;

namespace {

constexpr int kSmallMemory = 1024;  // megabytes
constexpr int kLargestSmallTown = 5;

// A static inside a function is built on first use, so the host can be set whatever the order in
// which other files' statics are built.
std::unique_ptr<HostActivity>& host() {
    static std::unique_ptr<HostActivity> instance;
    return instance;
}

std::string playerId() {
    return std::to_string(playerDto().m_playerId);
}

std::string townHallLevel() {
    return std::to_string(Vars::getInstance()->m_townHallLevel);
}

// Joins six fields with underscores. Id 7001, account ann, pay mode 2, server 5 and goods 12 give
// 7001_ann_102_3_5_12, since every mode other than 1 is written as 3.
std::string newPayOrder(int goodsCode) {
    Vars* vars = Vars::getInstance();
    return fmt::format("{}_{}_{}_{}_{}_{}", StringUtil::int64ToString(vars->allocId()), vars->m_currentAccount,
                       OCBridge::kChannel, vars->m_payMode == 1 ? 1 : 3, Database::getInstance()->m_serverId,
                       goodsCode);
}

}  // namespace

OCBridge* OCBridge::getInstance() {
    static OCBridge instance;
    return &instance;
}

void OCBridge::setHost(std::unique_ptr<HostActivity> newHost) {
    host() = std::move(newHost);
}

void OCBridge::texture2DPiexlSetting() {
    const Vars* vars = Vars::getInstance();
    // Both conditions must hold: with 1024 MB, a town hall at level 6 switches to 4 bits a channel
    // and one at level 5 does not.
    if (vars->m_sysMemory <= kSmallMemory && vars->m_townHallLevel > kLargestSmallTown) {
        Pictures::setDefaultFormat(PixelFormat::Rgba4444);
    }
}

void OCBridge::setAliasInAPService() {
    if (host()) host()->pushSetAlias(Vars::getInstance()->m_loginName);
    Log::line("the setAliasInAPService ");
}

std::string OCBridge::getDevStaStr() {
    return callGetDevStatStr();
}

void OCBridge::buy(int goodsCode) {
    android_qxBuy(goodsCode);
}

void OCBridge::android_qxBuy(int goodsCode) {
    callSDKPay(goodsCode);
}

void OCBridge::showCenterToast() {
    callShowCenterToast();
}

void OCBridge::showToolBar() {
    callShowToolbar();
}

void OCBridge::hiddenToolBar() {
    callHiddenToolbar();
}

void callSDKRemoveWelComeImage() {
    if (host()) host()->removeWelcomeImage("removeWelComeImage");
}

void callSDKLogin() {
    Log::line(QXSdk::s_inited ? "signing in to the platform" : "the platform SDK is not ready to sign in");
    // A login asked for too early is dropped, not queued, so it has to be asked for again once the
    // SDK is ready.
    if (QXSdk::s_inited) CQXGameSdk::login(QXSdkCallback::login_callback);
}

// The price is read from the shop table by goodsCode, not taken from the caller. One order text
// fills two arguments of the SDK call, so build it once: a second newPayOrder would allocate
// another id.
void callSDKPay(int goodsCode) {
    Vars::getInstance()->m_sdkScreenShown = true;
    const std::string order = newPayOrder(goodsCode);
    const auto price = static_cast<float>(infos().shopInfo->getShopModelData(goodsCode).price);
    CQXGameSdk::pay(true, price, 0, playerId(), playerDto().m_playerName, townHallLevel(), order,
                    WebServices::address("/sdk/android_qx/PayCallbackNotify.php"), order, QXSdkCallback::pay_callback);
}

void callShowCenterToast() {
    CQXGameSdk::enterUserCenter(QXSdkCallback::userCenter_callback);
}

void callShowToolbar() {
    CQXGameSdk::showFloatButton(100, 20, true);
}

void callHiddenToolbar() {
    CQXGameSdk::showFloatButton(0, 0, false);
}

std::string callGetDevStatStr() {
    const auto description = host() ? host()->deviceDescription() : std::nullopt;
    if (!description) return {};
    // The description is free text from the host, and encoding it keeps a space or an ampersand
    // from breaking the query.
    std::string address = WebServices::address(
        fmt::format("/device_log/android_{}/mysql.php?machineType={}&channelId={}", Database::getInstance()->m_serverId,
                    HttpUtil::urlEncode(*description), OCBridge::kChannel));
    Log::line(address);
    return address;
}

void submitExtendData() {
    if (!host()) return;
    const Database* database = Database::getInstance();
    host()->submitExtendData(playerId(), playerDto().m_playerName, townHallLevel(), database->m_serverId,
                             database->m_serverName);
}

void notifyZone() {
    // While m_flagBeginner is set the platform hears nothing from here; submitExtendData has no
    // such condition.
    if (Vars::getInstance()->m_flagBeginner) return;
    CQXGameSdk::notifyZone(Database::getInstance()->m_serverName, playerId(), playerDto().m_playerName);
    Log::line("进入notifyZone");
}

namespace HostCalls {

// Goes straight to the new login, whereas logOut first ends the SDK's own session.
void switchAccount() {
    Vars::getInstance()->m_sdkScreenShown = true;
    post([] { NotificationLayer::getInstance()->reLogin(); });
}

void sdkLogInSuccess(const std::string& account) {
    // The account is captured by value, because the caller's string may be gone by the time the
    // posted work runs.
    post([account] {
        Vars::getInstance()->sdkLogin(account);
        Log::write("Vars::getInstance()->sdkLogin {}", account);
    });
}

void quitGame() {
    post([] { Director::get().end(); });
}

void logOut() {
    Vars::getInstance()->m_sdkScreenShown = true;
    post([] {
        CQXGameSdk::logout();
        // After the SDK has reported the logout, which would otherwise undo the first page's login.
        post([] { NotificationLayer::getInstance()->reLogin(); });
    });
}

void initSdk() {
    // The log level, the orientation and the logout callback are handed over ahead of QXSdk::init;
    // keep further settings on that side of it.
    post([] {
        CQXGameSdk::setLogLevel(QXSdk::s_loglevel);
        CQXGameSdk::setOrientation(QXSdk::s_orientation);
        CQXGameSdk::setLogoutCallback(QXSdkCallback::logout_callback);
        QXSdk::init();
    });
}

void login() {
    // The readiness test in callSDKLogin is thus made when the posted call runs, not when the host
    // asks.
    post(callSDKLogin);
}

}  // namespace HostCalls
