/*
 * Runs the loading screen as a chain of steps whose progress is kept in Network's data load state.
 * The list of changed tables is requested first; its reply starts a batch download, each finished
 * file moves the state up, and the end of the batch loads the tables. From then on the per-frame
 * update reads the state and starts the connection, then the login, and at last hands over to the
 * town. Vars keeps the change list between the callbacks, and each step moves the state on before
 * its own work, so that it is not started twice.
 */
#include "net/LoadingScene.h"

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/FirstPageLayer.h"
#include "net/HttpUtil.h"
#include "net/Network.h"
#include "net/NotificationLayer.h"
#include "net/UDIDUtil.h"
#include "net/WebServices.h"
#include "platform/sdk/Analytics.h"
#include "pub/AudioUtils.h"
#include "pub/Bar.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {

// The keys run from tips.0 to tips.76, so this count has to change together with the texts.
constexpr int kTipCount = 77;
constexpr int kStatusTag = 10;
constexpr const char* kCommonAtlases[] = {
    "vrl-main-ui.plist", "bullets.plist",    "building-explore.plist", "motarExplose.plist", "lab_light.plist",
    "sb-effect.plist",   "bloods-bar.plist", "resourceEffect.plist",   "temp.plist",         "info-icon.plist",
    "heroManage.plist",  "buildings0.plist", "buildings1.plist",       "barrack_head.plist"};

// "heroes.csv" passes. ".csv" alone is too short, and "../x.csv" or "a.b.csv" fail because a dot
// or slash is left once the extension is cut off. Taking each character as unsigned char keeps
// isalnum defined for bytes above 127.
bool isPlainTableName(std::string_view name) {
    constexpr std::string_view kExtension = ".csv";
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    name.remove_suffix(kExtension.size());
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Both conditions are needed: a matching time says nothing if the file has since gone from the
// writable folder. Times are compared as text, so any difference counts as outdated, an older time
// included. With the error_code form, a failed file check gives false instead of throwing, and the
// table is fetched again.
bool isUpToDate(const std::string& name, const std::string& changeTime) {
    std::error_code error;
    return Settings::getString(name, "0") == changeTime && std::filesystem::exists(Files::writableDir() / name, error);
}

}  // namespace

Scene* LoadingScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(make<LoadingScene>());
    return scene;
}

bool LoadingScene::init() {
    // Only a head start: any picture also loads on demand, from whichever atlas holds it. Every screen shares these,
    // so they are kept for the whole game.
    for (const char* atlas : kCommonAtlases) {
        if (Pictures::atlasExists(atlas)) AIFactory::getInstance()->checkCommonPlistInit(atlas);
    }
    Vars::getInstance()->m_sysMemory = static_cast<int>(OCBridge::getSysMemory());
    addPictures();
    scheduleUpdate();
    listenToBackKey();
    // The target is this layer, which keeps it alive until the reply; the handler relies on that
    // through its captured this.
    HttpUtil::httpGet(
        WebServices::gameDataAddress("gdcheck.php"), this,
        [this](const HttpResponse& response) { getFileChangedTime(response); }, "gamedata.txt");
    return true;
}

void LoadingScene::addPictures() {
    // Heights below are given in the backdrop's own units and multiplied by its scale, so the
    // parts stay in place on the picture: at scale 1.5, height 82 becomes 123.
    const float scale = place(FirstPageLayer::createBackdrop(), {.at = centre()})->getScale();
    const auto atHeight = [&](float y) { return Vec2(width() / 2, y * scale); };

    place(Sprite::create("loadingBg.png"), {.at = atHeight(82), .scale = scale});
    // The cast to unsigned comes before the remainder, because a negative value would give a
    // negative index and a key without a text.
    const std::string tip = tr(fmt::format("tips.{}", static_cast<unsigned>(Util::millisecondNow()) % kTipCount));
    place(ui::plain(tip, 18 * scale, kWhite), {.at = atHeight(82)})->setMaxWidth(width());

    // The bar's range is that of the load states, 1 to 66, which lets update pass the state in
    // unconverted.
    m_bar = Bar::BarWithImageAndText(LoadState::Start, LoadState::Done, Bar::From::Left, "loadingBarFore.png",
                                     "loadingBarBg.png", true, tr("loading1.updating"));
    m_bar->getTextLabel()->setVisible(false);
    place(m_bar, {.at = atHeight(124), .anchor = Anchor::Centre, .z = 1, .scale = scale});
    place(ui::label(tr("loading1.tips"), {.size = 20 * scale, .outline = {32, 22, 13}}),
          {.at = atHeight(135), .anchor = Anchor::Bottom, .z = 2, .tag = kStatusTag});
}

// "a.csv=5, b.csv=7,x" gives a.csv with 5 and b.csv with 7; the last item has no "=" and is
// skipped. If a name comes twice, emplace keeps the first time.
std::map<std::string, std::string> LoadingScene::parseChangeList(std::string_view reply) {
    std::map<std::string, std::string> changeTimes;
    for (const std::string& item : StringUtil::split(StringUtil::trim(reply), ",")) {
        const auto pair = StringUtil::split(item, "=");
        if (pair.size() < 2) continue;
        const std::string name = StringUtil::trim(pair[0]);
        if (isPlainTableName(name)) changeTimes.emplace(name, StringUtil::trim(pair[1]));
    }
    return changeTimes;
}

void LoadingScene::getFileChangedTime(const HttpResponse& response) {
    if (!response.succeeded()) {
        Log::write("HTTP ERROR:{}", response.error);
        return NotificationLayer::getInstance()->netExceptionPrompt();
    }
    Log::write("the bufferStr is {}", response.body);
    // The whole list is kept, not just the outdated part: the progress callback looks up times in
    // it, and the final load takes its names from it.
    auto& changed = Vars::getInstance()->m_changedGamedataFiles;
    changed = parseChangeList(response.body);

    std::vector<std::string> downloads;
    for (const auto& [name, changeTime] : changed) {
        if (!isUpToDate(name, changeTime)) downloads.push_back(WebServices::gameDataAddress(name));
    }
    BatchFileDownLoader* loader = BatchFileDownLoader::getInstance();
    loader->ini(std::move(downloads), {this, &LoadingScene::finishedGamadataFile},
                Callback::taking<BatchFileDownLoader::Progress>(this, &LoadingScene::saveGamedataChangedTime));
    loader->loads();
}

void LoadingScene::saveGamedataChangedTime(const BatchFileDownLoader::Progress& progress) {
    // Recorded file by file, so that after a loading that was broken off, isUpToDate asks again
    // only for tables not yet recorded.
    Settings::setString(progress.fileName, Vars::getInstance()->m_changedGamedataFiles[progress.fileName]);
    // Capped at 29, since reaching 30 here would make update connect before the tables are loaded.
    // With 40 files, the bar rests at 29 from the 29th file on.
    Network::getInstance()->setDataLoadState(std::min(progress.done, LoadState::TablesLoaded - 1));
}

void LoadingScene::finishedGamadataFile() {
    std::set<std::string> downloaded;
    for (const auto& [name, changeTime] : Vars::getInstance()->m_changedGamedataFiles) downloaded.insert(name);
    // Gets every listed name, including tables that were current and not fetched this time. The
    // state follows only after the load, as update connects on seeing it.
    infos().load(std::move(downloaded));
    Network::getInstance()->setDataLoadState(LoadState::TablesLoaded);
}

void LoadingScene::update(float) {
    // Read once, so at most one step runs per frame. If it is 30, connect takes the state to 32
    // and, on success, to 36, but startGame waits for the next frame.
    const int state = Network::getInstance()->getDataLoadState();
    m_bar->setValue(state);
    if (state == LoadState::TablesLoaded) connect();
    if (state == LoadState::Connected) startGame();
    if (state == LoadState::Done) {
        // Nothing here moves the state off Done, so without this the town would be set up again on
        // each further frame.
        unscheduleUpdate();
        AudioUtils::playBgMusic(Sound::kTownMusic);
        doAfterDataLoaded();
    }
}

void LoadingScene::connect() {
    // Moved on first: if no server is resolved or the connection fails, the state stays at 32 and
    // update does not try again by itself.
    Network::getInstance()->setDataLoadState(LoadState::Connecting);
    if (NotificationLayer::getInstance()->resolveChosenServer()) Network::getInstance()->connect();
}

void LoadingScene::startGame() {
    Network::getInstance()->setDataLoadState(LoadState::LoggingIn);
    verifyPasswordAndLogin(Vars::getInstance()->m_currentAccount);
}

void LoadingScene::verifyPasswordAndLogin(const std::string& account) {
    Vars* vars = Vars::getInstance();
    // Account "ann" on server 3 gives "ann03" followed by channel and system. The name is stored
    // in Vars because a reconnection logs in with it again.
    vars->m_loginName =
        fmt::format("{}0{}{}{}", account, Database::getInstance()->m_serverId, OCBridge::kChannel, OCBridge::getOS());
    // An empty account logs in with the id from UDIDUtil instead, and no analytics account is set
    // for it below.
    DataInteraction::getInstance()->login(account.empty() ? UDIDUtil::getOpenUDID() : account, vars->m_loginName);
    if (!account.empty()) {
        AnalyticsAccount* analytics = playerDto().m_account =
            AnalyticsAccount::setAccount(account + OCBridge::kChannel);
        analytics->setAccountName(account);
        analytics->setAccountType(AnalyticsAccount::kRegistered);
    }
    Settings::setString("m_currentAccount", account);
    OCBridge::setAliasInAPService();
}

void LoadingScene::onBackKey() {
    UDIDUtil::goToExit();
}
