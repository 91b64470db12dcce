/*
 * Builds the title page with its buttons hidden and walks through the login steps by polling. Each
 * check runs every half second until its condition holds, then unschedules itself and starts the
 * next one, so one check is active at a time. The last one ends in refreshSelectServerInfo(),
 * which copies the chosen server into Database and NotificationLayer and shows the buttons. The
 * server panel calls the same method, and the start button relies on what it stored.
 */
#include "net/FirstPageLayer.h"

#include "data/Vars.h"
#include "engine/services/Settings.h"
#include "net/Database.h"
#include "net/HttpUtil.h"
#include "net/LoadingScene.h"
#include "net/NotificationLayer.h"
#include "net/ServerSelectPanel.h"
#include "net/UDIDUtil.h"
#include "net/WebServices.h"
#include "pub/AudioUtils.h"
#include "pub/OCBridge.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {

constexpr Size kBackdropSize{1136, 640};
constexpr float kPollSeconds = 0.5f;
constexpr float kButtonMargin = 29;

}  // namespace

Scene* FirstPageLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

Sprite* FirstPageLayer::createBackdrop() {
    Sprite* backdrop = Sprite::create("firstPage.jpg");
    backdrop->setContentSize(kBackdropSize);
    // The larger ratio wins, so the picture covers the window and the excess is cut off. A window
    // of 1280 x 800 gives 1.127 and 1.25; at 1.25 the picture is 1420 x 800, and 140 units of its
    // width do not show.
    backdrop->setScale(std::max(winSize().width / kBackdropSize.width, winSize().height / kBackdropSize.height));
    return backdrop;
}

bool FirstPageLayer::init() {
    AIFactory::getInstance()->checkPlistInit("selectServer.plist");
    AudioUtils::init();
    applyStoredSettings();

    m_background = place(createBackdrop(), {.at = {width() / 2, 0}, .anchor = Anchor::Bottom, .tag = kBackground});
    addServerButton();
    m_startButton =
        m_background->place(ui::textButton(tr("selectServer.startGame"),
                                           {this, &FirstPageLayer::clickStartGameCallback}, {.size = {156, 64}}),
                            {.at = {m_background->width() / 2, 10}, .anchor = Anchor::Bottom, .tag = kStartButton});
    // No server is chosen yet, so neither button may be tapped before refreshSelectServerInfo()
    // has run.
    showButtons(false);
    listenToTouch(TouchPriority::kFirstPage);
    listenToBackKey();

    callSDKRemoveWelComeImage();
    callSDKLogin();
    askLoginService();
    return true;
}

void FirstPageLayer::applyStoredSettings() {
    // Despite its name, the key is true once the defaults have been stored. From then on this
    // block is skipped, so that the player's own choices are not overwritten at the next start.
    if (!Settings::getBool("firstStart")) {
        for (const char* key : {"musicOnOff", "soundOnOff", "aotoGetSoldierOnOff", "firstStart"})
            Settings::setBool(key, true);
    }
    if (!Settings::getBool("musicOnOff")) AudioUtils::setBgMusicStates(false);
    if (!Settings::getBool("soundOnOff")) AudioUtils::setSoundStates(false);
    Vars::getInstance()->m_autoGetSoldier = Settings::getBool("aotoGetSoldierOnOff");
}

void FirstPageLayer::addServerButton() {
    Button* button =
        ui::button(NineSlice::create("ss_big_btn.png"), {this, &FirstPageLayer::clickSelectServerCallback});
    m_serverButton = m_background->place(
        button, {.at = {m_background->width() / 2, 94}, .anchor = Anchor::Bottom, .tag = kServerButton});
    const Sprite* namePlate = button->place(Sprite::create("ss_black.png"), {.at = button->centre()});
    m_serverName = button->place(ui::plain(tr("selectServer.placeholder"), 26, kWhite),
                                 {.at = button->centre(), .tag = kServerName});
    // Keeps a long server name inside the dark plate, with 16 units of its width to spare.
    m_serverName->setMaxWidth(namePlate->width() - 16);
    button->place(ui::label(tr("selectServer.clickSelect"), {.color = ui::kGold}),
                  {.at = {button->width() - kButtonMargin, button->height() / 2}, .anchor = Anchor::Right});
}

void FirstPageLayer::showButtons(bool shown) {
    m_serverButton->setVisible(shown);
    m_startButton->setVisible(shown);
}

void FirstPageLayer::askLoginService() {
    Vars* vars = Vars::getInstance();
    // Cleared before the request goes out. After a restart the flags may still be set from the
    // last round, and beginLoginServerCheck() would then move on without waiting for the new
    // reply.
    vars->m_loginServerReady = false;
    vars->m_versionChecked = false;
    NotificationLayer* session = NotificationLayer::getInstance();
    // The reply is handled by NotificationLayer and the handler does not capture this layer, which
    // learns of the outcome only by polling Vars.
    HttpUtil::httpPost(WebServices::loginAddress(), {{"version", OCBridge::getVersionId()}, {"platform", "android"}},
                       session, [session](const HttpResponse& response) { session->getLoginSeverInfo(response); });
    schedule(&FirstPageLayer::beginLoginServerCheck, kPollSeconds);
}

void FirstPageLayer::beginLoginServerCheck() {
    if (!Vars::getInstance()->m_loginServerReady) return;
    Log::line("进入 beginLoginServerCheck 4444");
    unschedule(&FirstPageLayer::beginLoginServerCheck);
    schedule(&FirstPageLayer::beginAccountCheck, kPollSeconds);
}

void FirstPageLayer::beginAccountCheck() {
    // The account is not cleared by askLoginService(), so one that is already known passes at the
    // first poll. The server list is requested once, after the account is there.
    if (Vars::getInstance()->m_currentAccount.empty()) return;
    unschedule(&FirstPageLayer::beginAccountCheck);
    schedule(&FirstPageLayer::beginCheckServerInfo, kPollSeconds);
    NotificationLayer::getInstance()->getServerInfo();
}

void FirstPageLayer::beginCheckServerInfo() {
    if (!NotificationLayer::getInstance()->isServerListReady()) return;
    unschedule(&FirstPageLayer::beginCheckServerInfo);
    refreshSelectServerInfo();
}

void FirstPageLayer::refreshSelectServerInfo() {
    Database* database = Database::getInstance();
    const auto chosen = std::ranges::find(database->m_serverList, database->m_serverId, &_ServerInfoItem::id);
    // An id that is not in the list falls back to the first server, and the id is then overwritten
    // to match. With servers 1 and 2 and a stored id of 7, server 1 is taken and 7 is forgotten.
    // front() needs a list with at least one entry, which is why the first call waits for
    // isServerListReady().
    const _ServerInfoItem& server = chosen != database->m_serverList.end() ? *chosen : database->m_serverList.front();
    database->m_serverId = server.id;
    database->m_serverName = server.name;
    NotificationLayer::getInstance()->m_ipAddress = server.host;
    NotificationLayer::getInstance()->m_port = server.port;

    // This method runs again after a choice in the panel, so the old status mark has to go or the
    // new one would be stacked on it.
    m_serverButton->removeChildByTag(kServerStatus);
    m_serverButton->place(
        ServerSelectPanel::getServerStatusSp(server.status),
        {.at = {kButtonMargin, m_serverButton->height() / 2}, .anchor = Anchor::Left, .tag = kServerStatus});
    m_serverName->setString(server.name);
    showButtons(true);
}

void FirstPageLayer::clickSelectServerCallback() {
    showButtons(false);
    // The panel is built at the first tap and kept; later taps only show it again and refresh its
    // last login entry. The buttons stay hidden until its callback, refreshSelectServerInfo(),
    // brings them back.
    if (m_serverPanel) {
        m_serverPanel->setVisible(true);
        return m_serverPanel->refreshLastLoginItem();
    }
    const Database* database = Database::getInstance();
    m_serverPanel = m_background->place(ServerSelectPanel::create(database->m_serverId, database->m_serverList,
                                                                  {this, &FirstPageLayer::refreshSelectServerInfo}),
                                        {.at = m_background->centre(), .z = 4, .tag = kServerPanel});
}

void FirstPageLayer::clickStartGameCallback() {
    NotificationLayer* session = NotificationLayer::getInstance();
    Log::write("the NotificationLayer::getInstance()->m_ipAddress is {}", session->m_ipAddress);
    Log::write("the NotificationLayer::getInstance()->m_port is {}", session->m_port);
    // When the server cannot be resolved, the page stays as it is and the button can be tapped
    // again.
    if (session->resolveChosenServer()) Director::get().replaceScene(LoadingScene::scene());
}

void FirstPageLayer::onBackKey() {
    UDIDUtil::goToExit();
}
