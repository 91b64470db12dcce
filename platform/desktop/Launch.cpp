/*
 * Puts the account, the logout handler, the host and the web services' address in place before
 * launching the game, and calls initSdk only after the launch has succeeded.
 */
#include "platform/desktop/Launch.h"

#include "net/AppDelegate.h"
#include "net/WebServices.h"
#include "platform/sdk/CQXGameSdk.h"
#include "platform/sdk/DesktopHost.h"
#include "pub/OCBridge.h"

bool launchOnDesktop(const std::string& account, const std::string& server) {
    qxgamesdk::CQXGameSdk::setLocalAccount(account);
    qxgamesdk::CQXGameSdk::setLogoutRequestHandler(HostCalls::logOut);
    OCBridge::setHost(std::make_unique<DesktopHost>());
    WebServices::redirectTo(server);
    if (!Director::get().launch(std::make_unique<AppDelegate>())) return false;
    HostCalls::initSdk();
    return true;
}
