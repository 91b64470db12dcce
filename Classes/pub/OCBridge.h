#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class HostActivity;

// The game's way to its host, to the platform SDK and to a few facts about the device. Engine thread.
class OCBridge {
public:
    // The distribution channel, in pay orders, login names and logs.
    static constexpr const char* kChannel = "102";

    static OCBridge* getInstance();
    // Without a host, the calls that need one do nothing.
    static void setHost(std::unique_ptr<HostActivity> host);

    // Megabytes.
    static float getSysMemory() { return 512; }
    static std::string getPlatformString() { return ""; }
    static int getPlatformType() { return 0; }
    static int getOS() { return 1; }
    static int getOperators() { return 0; }
    static float getSystemVersion() { return 4.3f; }
    static std::string getVersionId() { return "1.1.8"; }
    static bool stringContainsEmoji(std::string_view) { return false; }

    // A big town on a small device loads its further textures in 16 bits.
    static void texture2DPiexlSetting();
    static void setAliasInAPService();
    // The address that logs this device, or an empty text.
    static std::string getDevStaStr();

    // Starts the payment for a shop's goods; the goods arrive from the game server.
    static void buy(int goodsCode);
    static void android_qxBuy(int goodsCode);
    // Opens the platform's user centre.
    static void showCenterToast();
    static void showToolBar();
    static void hiddenToolBar();

    [[nodiscard]] static std::unique_lock<std::mutex> lockMutex(std::mutex& mutex) { return std::unique_lock(mutex); }

    // Services that this edition's host does not offer.
    static void goToUpVersion() {}
    static void customerServicePrompt() {}
    static void showLoginToast() {}
    static void gotoWebView() {}
};

void callSDKRemoveWelComeImage();
void callSDKLogin();
void callSDKPay(int goodsCode);
void callShowCenterToast();
void callShowToolbar();
void callHiddenToolbar();
std::string callGetDevStatStr();
// Tell the platform who plays on which server.
void submitExtendData();
void notifyZone();

// What the host asks of the game. Any thread.
namespace HostCalls {
void switchAccount();
void sdkLogInSuccess(const std::string& account);
void quitGame();
void logOut();
void initSdk();
void login();
}  // namespace HostCalls
