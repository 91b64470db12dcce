#include "platform/sdk/CQXGameSdk.h"

#include <curl/curl.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "engine/widgets/MessageBox.h"

using namespace engine;

namespace qxgamesdk {
namespace {

constexpr int kLocalPayWay = 1;

struct State {
    std::string account = "player";
    bool signedIn = false;
    bool askingToExit = false;
    ResultCallback onLogout = nullptr;
    std::function<void()> requestLogout;
};

State& state() {
    static State instance;
    return instance;
}

// The SDK has texts of its own, in the language that the game is set to.
const char* inLanguage(const char* chinese, const char* english) {
    return Settings::getInt("local", 1) == 1 ? chinese : english;
}

void report(ResultCallback callback, int code, const char* message) {
    if (callback) post([=] { callback(code, message); });
}

// On a phone the SDK's screens cover the game, which relies on both of its hooks running. The game is not left
// paused behind the box, where closing the window would find it unable to send what is pending.
void coverTheGameBriefly() {
    Director::get().enterBackground();
    Director::get().enterForeground();
}

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> result(curl_easy_escape(nullptr, text.c_str(), 0), curl_free);
    return result ? result.get() : "";
}

void notifyPayment(const std::string& url, const std::string& order, float amount, PayCallback callback) {
    HttpRequest request{
        .url = url, .isPost = true, .body = fmt::format("amount={:.2f}&order={}", amount, escaped(order))};
    Http::send(std::move(request), nullptr, [=](const HttpResponse& response) {
        if (!response.succeeded()) {
            showMessageBox(inLanguage("支付", "Payment"), inLanguage("订单未能完成。", "The order did not go through."),
                           {{inLanguage("确定", "OK"), {}}});
        }
        callback(response.succeeded() ? Result::Success : Result::Failed, order.c_str(), amount, kLocalPayWay, "local");
    });
}

}  // namespace

void CQXGameSdk::setLocalAccount(std::string account) {
    state().account = std::move(account);
}

void CQXGameSdk::setLogoutRequestHandler(std::function<void()> handler) {
    state().requestLogout = std::move(handler);
}

void CQXGameSdk::setLogLevel(int level) {
    Log::write("sdk: log level {}", level);
}

void CQXGameSdk::setOrientation(int orientation) {
    Log::write("sdk: orientation {}", orientation);
}

void CQXGameSdk::setLogoutCallback(ResultCallback callback) {
    state().onLogout = callback;
}

void CQXGameSdk::initSDK(bool, int, int cpId, int gameId, int, const std::string&, bool, bool,
                         ResultCallback callback) {
    Log::write("sdk: starting for game {} of developer {}", gameId, cpId);
    report(callback, Result::Success, "ready");
}

void CQXGameSdk::login(ResultCallback callback) {
    state().signedIn = true;
    report(callback, Result::Success, "signed in");
}

std::string CQXGameSdk::getSid() {
    return state().signedIn ? "local:" + state().account : "";
}

void CQXGameSdk::logout() {
    state().signedIn = false;
    coverTheGameBriefly();
    report(state().onLogout, Result::Success, "signed out");
}

void CQXGameSdk::notifyZone(const std::string& zone, const std::string& roleId, const std::string& roleName) {
    Log::write("sdk: {} ({}) plays on {}", roleName, roleId, zone);
}

void CQXGameSdk::pay(bool, float amount, int, const std::string&, const std::string&, const std::string&,
                     const std::string& order, const std::string& notifyUrl, const std::string&, PayCallback callback) {
    coverTheGameBriefly();
    const char* question = inLanguage("标价 ¥{:.2f}。\n这是单机版，不会收取任何费用。\n确认购买吗？",
                                      "Listed at ¥{:.2f}.\nThis is a local game: no money is involved.\nGo ahead?");
    showMessageBox(
        inLanguage("支付", "Payment"), fmt::format(fmt::runtime(question), amount),
        {{inLanguage("确认购买", "Buy for free"), [=] { notifyPayment(notifyUrl, order, amount, callback); }},
         {inLanguage("取消", "Cancel"), [=] { callback(Result::PayClosed, order.c_str(), amount, 0, ""); }}});
}

void CQXGameSdk::enterUserCenter(ResultCallback callback) {
    const char* text = inLanguage("当前账号：{}", "Signed in as {}.");
    showMessageBox(inLanguage("用户中心", "User Centre"), fmt::format(fmt::runtime(text), state().account),
                   {{inLanguage("退出登录", "Log out"), state().requestLogout},
                    {inLanguage("关闭", "Close"), [=] { report(callback, Result::Success, "closed"); }}});
}

void CQXGameSdk::exitSDK(ResultCallback callback) {
    if (std::exchange(state().askingToExit, true)) return;
    const auto answer = [callback](int code) {
        return [=] {
            // Cleared a frame later, so that the back key which closes the box does not open it again.
            post([] { state().askingToExit = false; });
            report(callback, code, "answered");
        };
    };
    showMessageBox(inLanguage("退出游戏", "Quit"), inLanguage("确定要离开吗？", "Leave the game?"),
                   {{inLanguage("退出", "Leave"), answer(Result::ExitConfirmed)},
                    {inLanguage("继续游戏", "Keep playing"), answer(Result::ExitCancelled)}});
}

void CQXGameSdk::createFloatButton(ResultCallback) {
    Log::line("sdk: floating button made");
}

void CQXGameSdk::showFloatButton(float x, float y, bool visible) {
    Log::write("sdk: floating button {} at ({}, {})", visible ? "shown" : "hidden", x, y);
}

}  // namespace qxgamesdk
