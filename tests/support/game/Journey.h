#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "net/Database.h"
#include "pub/Engine.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "support/driver/Driver.h"
#include "support/game/LocalServer.h"

class CommonMenu;

// The whole game, in this process, against the real server in another. Both run on the driver's clock, and the network
// takes no game time: whatever a frame sends has been answered before the next frame begins, however loaded the
// machine. WT_LANG=en plays in English.
//     server.patch(kPlayer, R"({"silver": 900})");
//     logIn();
//     tapBuilding(building(Code::TownHall));
//     ...
//     expectSameAfterLogin();
class Journey : public Driver {
public:
    // A new town whose guide is finished, a new player at the start of the guide, and a late-game player.
    static constexpr const char* kPlayer = "player";
    static constexpr const char* kNewcomer = "newcomer";
    static constexpr const char* kVeteran = "veteran";

    Journey();
    explicit Journey(const LocalServer::Options& options);
    ~Journey() override;

    // Sessions. A step that does not come about throws, which fails the test and ends it.

    // Launches the game, or logs out of it, and goes through the first page into the finished town. The window of
    // tasks or activities that greets the player is closed.
    void logIn(const std::string& account = kPlayer);
    // Leaves as a player would, which sends what the game holds back, and returns after that many hours.
    void logInAgain(double hoursAway = 0);
    // The pieces of logIn.
    void launch(const std::string& account = kPlayer);
    void waitForFirstPage();
    void pressStart();
    void waitForTown();
    const std::string& account() const { return m_account; }

    // Time, in the game. The idle time-out never strikes unless it is allowed to.
    void skipSeconds(double seconds) { fastForward(seconds); }
    void skipHours(double hours) { fastForward(hours * 3600); }
    void allowIdleTimeOut() { m_staysAwake = false; }
    // The time passes for the server as well, before anything else is sent.
    void jumpClock(int64_t seconds) override;
    // Runs frames until the condition holds; throws, naming `what`, if that takes longer.
    void await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);
    // Runs frames until every request has been answered and every reply handled.
    void settle();

    // What the client believes: resources, buildings, troops, research, heroes, items and campaign, a line for each.
    std::vector<std::string> snapshot();
    // Checks that the server agrees with all of it, by logging in again; lines with these beginnings are left out.
    void expectSameAfterLogin(const std::vector<std::string>& except = {});

    // The town.
    static PlayerDto& player() { return playerDto(); }
    static Vars& vars() { return *Vars::getInstance(); }
    static Database& database() { return *Database::getInstance(); }
    static MainScene& scene() { return *MainScene::Instance(); }
    static TroopsLayer& troops() { return *scene().m_troopsLayer; }
    // Throws when the town has not that many of the code.
    static Building* building(int code, size_t index = 0);
    template <class T>
    static T* building(int code, size_t index = 0) {
        return dynamic_cast<T*>(building(code, index));
    }
    // Where a cell's middle is in the window.
    static Vec2 pointOfCell(int column, int row);
    // Moves the map to bring a cell to the middle of the window, as far as the map's edges allow.
    void lookAt(int column, int row);
    // Looks at the building, taps it and waits for the command bar. A producer with a bubble is collected instead.
    void tapBuilding(Building* building);
    // Taps what shows the text of a language key.
    void tapKey(std::string_view key) { tapText(tr(key)); }
    // The button of the command bar with that caption; null when the bar has none.
    CommonMenu* command(std::string_view captionKey);
    // Each of these waits for what it opens or closes to have come to rest.
    void tapCommand(std::string_view captionKey);
    void tapHud(int hudTag);
    // The main button of the open question box: confirm, or the price. With a name, a picture of the box first.
    void confirm(const std::string& shot = "");
    // The close button of the topmost panel.
    void closePanel();
    // Opens the shop at the code's category, scrolls to its card and taps it. A building is then being placed.
    void buyFromShop(int code);

    LocalServer server;

protected:
    void beforeStep() override;
    void afterStep() override;
    std::optional<engine::Rect> contentMoves(const engine::Node* node) const override;

private:
    void leave();
    void finishExchanges();
    // Holds the screens to the language that the game was launched in.
    void guardLanguage();

    std::string m_account;
    uint64_t m_framesSeenByServer = 0;
    bool m_staysAwake = true;
};
