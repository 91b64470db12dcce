/*
 * Checks the town's heads-up display: its stocks, buttons, countdowns, notices and settings, and
 * the rules behind its reminder dots. The Hud tests log in, change the shared player, database or
 * vars() state directly, ask the HUD to refresh or let time pass, and then read what is visible
 * under a widget's tag. The HudAlert tests need no login, as they call the rules with a chosen
 * time of day. Deadlines are set from the server's clock, so a test states them as seconds from
 * now().
 */
#include "data/rules/StringUtil.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "net/wire/MessageIds.h"
#include "pub/Tags.h"
#include "scene/AllWarLayer.h"
#include "scene/Navigator.h"
#include "social/shop/Shields.h"
#include "support/game/Journey.h"
#include "ui/HudAlerts.h"
#include "ui/MainUILayer.h"
#include "ui/MenuSettingPanel.h"
#include "units/Building.h"

namespace {

using testing::ElementsAre;

class Hud : public Journey {
protected:
    static MainUILayer& hud() { return *scene().mainUI(); }
    static Node* widget(int tag) { return hud().getChildByTag(tag); }
    static int now() { return StringUtil::getSecondsServerCurrentTime(); }

    // Works on its own copy and keeps the order given, so results can be compared with an ordered
    // list. Each tag must belong to a direct child of the HUD, since a missing one would be
    // dereferenced as null.
    static std::vector<int> shownOf(std::vector<int> tags) {
        std::erase_if(tags, [](int tag) { return !widget(tag)->isVisible(); });
        return tags;
    }
};

TEST_F(Hud, CountersRollToTheStockAndLoseWhatTheStoragesCannotHold) {
    server.patch(kPlayer, R"({"silver": 640, "food": 75})");
    logIn();
    saveShot("town-new");
    EXPECT_TRUE(findText("640", widget(HudTag::kSilver))) << shownTexts();
    EXPECT_TRUE(findText("75", widget(HudTag::kFood)));
    EXPECT_TRUE(findText(std::to_string(player().m_gold), widget(HudTag::kYuanbao)));

    // The stock is written past its limit behind the HUD's back. The refresh has to cut the
    // player's stock itself, from 4000 to 1000, and not merely the number drawn.
    player().m_silver = 4000;
    hud().refreshMainUI();
    advance(1.5f);
    EXPECT_EQ(player().m_silver, 1000);
    EXPECT_TRUE(findText("1000", widget(HudTag::kSilver)));
}

// A player who comes back sees the stocks that the login brought at once, while the town that holds them is still being
// put on the map: nothing rolls up to them, as though the storages had been robbed.
TEST_F(Hud, TheStocksShowFromTheTownsFirstPicture) {
    launch(kVeteran);
    waitForFirstPage();
    pressStart();
    await("the town's first picture", [] { return vars().m_inGame && scene().isRunning(); });
    // Guards the moment under test: fewer buildings stand on the map than the login brought. Were
    // the town complete already, the check below would prove nothing.
    ASSERT_LT(troops().getChildrenBuilding().size(), database().buildingDtoDatas.size());
    saveShot("town-first-picture");
    const auto stocksShown = [this] {
        return findText(std::to_string(player().m_silver), widget(HudTag::kSilver)) &&
               findText(std::to_string(player().m_food), widget(HudTag::kFood));
    };
    EXPECT_TRUE(stocksShown()) << shownTexts();
    waitForTown();
    // Asked again once the town is complete, because placing the last storages must not disturb
    // the numbers either.
    EXPECT_TRUE(stocksShown()) << shownTexts();
}

TEST_F(Hud, TheTownHallOpensFeaturesLevelByLevel) {
    using namespace HudTag;
    logIn();
    const std::vector gated{kInvasion, kRanking, kStronger, kArena};
    // Each level keeps what the earlier ones opened. The lists follow the order of gated, which
    // shownOf preserves; another order would fail the comparison.
    const std::map<int, std::vector<int>> openAt{
        {3, {}}, {4, {kInvasion}}, {5, {kInvasion, kRanking, kStronger}}, {6, gated}};
    for (const auto& [level, open] : openAt) {
        // The level is set directly, so no upgrade has to be played. Only the switch to visible
        // below makes the HUD read it.
        vars().m_townHallLevel = level;
        // Hiding everything first means that whatever is visible afterwards was opened by this
        // level and is not left over from the one before.
        hud().setAllMainUIVisible(false);
        EXPECT_FALSE(find<Button>(&hud()));
        hud().setAllMainUIVisible(true);
        EXPECT_EQ(shownOf(gated), open) << level;
    }
}

TEST_F(Hud, AnotherPlayerGetsTheirOwnButtons) {
    logIn(kVeteran);
    EXPECT_TRUE(widget(HudTag::kArena)->isVisible());
    // The second login follows in the same run, so buttons opened for the veteran would still be
    // there if the HUD kept them.
    logIn(kPlayer);
    EXPECT_THAT(shownOf({HudTag::kArena, HudTag::kWarReports, HudTag::kShop}), ElementsAre(HudTag::kShop));
}

TEST_F(Hud, ANewcomerSeesOnlyTheTwoStocks) {
    logIn(kNewcomer);
    EXPECT_FALSE(find<Button>(&hud()));
    EXPECT_THAT(shownOf({HudTag::kSilver, HudTag::kFood, HudTag::kYuanbao}),
                ElementsAre(HudTag::kSilver, HudTag::kFood));
}

TEST_F(Hud, ButtonsThatAreNotOpenYetSayWhy) {
    server.addBuilding(kPlayer, Code::Barrack, 1);
    logIn();
    tap(widget(HudTag::kSilver)->getChildByTag(HudTag::kBuyButton));
    EXPECT_TRUE(findText(tr("shop.unavailable.description", 3)));
    tap(widget(HudTag::kShield)->getChildByTag(HudTag::kBuyButton));
    EXPECT_TRUE(findText(tr("guardTime.unavailable.description", Shields::townHallLevel())));
    // The two refusals are texts alone; neither tap may have opened a panel.
    EXPECT_TRUE(Navigator::panels().empty());
    tap(widget(HudTag::kWar));
    EXPECT_TRUE(findText(tr("fight.no.so")));
}

// A buy button may lie over a building; a tap on it leaves the building unselected.
TEST_F(Hud, ATapOnABuyButtonSelectsNoBuildingBeneath) {
    logIn();
    Building* hall = building(Code::TownHall);
    // True when no building claims the point. The tap that follows relies on it, since hitting a
    // building would select that one.
    const auto onGround = [](Vec2 point) {
        return std::ranges::none_of(troops().getChildrenBuilding(),
                                    [point](Building* building) { return building->isClickOK({.location = point}); });
    };
    for (const int tag : {HudTag::kYuanbao, HudTag::kShield, HudTag::kSilver, HudTag::kFood}) {
        SCOPED_TRACE(tag);
        Node* buy = widget(tag)->getChildByTag(HudTag::kBuyButton);
        AllWarLayer* world = scene().m_allWarLayer;
        const auto [column, row] = hall->getCell();
        // Shifts the map by the way from the hall to the button: with the hall at (400, 300) and
        // the button at (600, 500) it moves by (200, 200), which brings the hall under the button.
        world->moveWorld(world->getPosition() + centreOf(buy) - pointOfCell(column, row));
        advance(0.6f);
        // The map hears where it stands from a player's tap on open ground.
        const Vec2 ground = winSize().centre();
        ASSERT_TRUE(onGround(ground));
        tap(ground);
        // Without this pause the tap on the button could be swallowed as the second of a double
        // tap, and the test would pass without having tried anything.
        advance(0.6f);

        tap(buy);
        advance(1);
        saveShot(fmt::format("hud-buy-over-hall-{}", tag));
        EXPECT_FALSE(hall->isSelected());
    }
}

// The command line's help says how to play as someone else; the player's own screens do not.
TEST_F(Hud, TheUserCentreShowsTheAccountAndItsButtons) {
    logIn();
    tapHud(HudTag::kSettings);
    tapKey("menuSettingPanel.qxCenter");
    advance(0.5f);
    saveShot("user-centre");
    EXPECT_TRUE(findTextContaining(account()));
    // The caption expected follows the language on the screen, told by whether the Chinese word
    // for closing is there.
    EXPECT_TRUE(findText(findText("关闭") ? "退出登录" : "Log out"));
    EXPECT_FALSE(findTextContaining("--"));
}

TEST_F(Hud, TheShieldCountsDownToNone) {
    logIn();
    player().guradTime = 3;
    hud().startGuardCountdown();
    advance(1.1f);
    // A little over one second has gone from three, so two remain on the label.
    EXPECT_TRUE(findText(StringUtil::second2Clock(2), widget(HudTag::kShield)));
    advance(4);
    EXPECT_TRUE(findText(tr("mainLayer.null"), widget(HudTag::kShield)));
    // Five seconds have passed for a shield of three: the countdown stops at 0 and does not run
    // into negative numbers.
    EXPECT_EQ(player().guradTime, 0);
}

TEST_F(Hud, TheClockIsReportedAndTheNewDayAskedForOnce) {
    logIn();
    // The login may have reported the clock already, so only what comes on top of this count is
    // checked.
    const int reports = server.requestCount(static_cast<int>(Request::CheckServerTime));
    player().m_dailyResetTime = now() + 4;
    advance(10);
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::CheckServerTime)), reports + 2);
    // The reset time passes after four of the ten seconds. The remaining six would bring further
    // requests if the HUD asked at every tick beyond it.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::DailyReset)), 1);
}

TEST_F(Hud, NoticesRollByOneAfterAnother) {
    logIn(kVeteran);
    noteEntered({"first", "second"});
    for (const char* words : {"first", "second"}) {
        database().m_scrollMessages.push_back(fmt::format("<font color=255,228,0>{}</font>", words));
    }
    database().m_blackMarketDeadline = now() + 100;
    hud().backMarketAppeared(false);
    advance(2);
    saveShot("town-notice");
    EXPECT_TRUE(findText("first"));
    // The second notice waits in the queue; it may not share the bar with the first.
    EXPECT_FALSE(findText("second"));
    await("the second notice", [&] { return findText("second") != nullptr; });
    EXPECT_FALSE(findText("first"));
    await("the bar to go", [&] { return !findPicture("scrollBar.png"); });
}

TEST_F(Hud, TheBlackMarketLeavesShortlyBeforeItCloses) {
    logIn();
    database().m_blackMarketDeadline = now() + 10;
    hud().backMarketAppeared(false);
    // The button is still there 6.5 seconds before the deadline and gone a second later, so it
    // leaves between 6.5 and 5.5 seconds ahead of the close.
    advance(3.5f);
    EXPECT_TRUE(findText(tr("btn.BACKMARKET")));
    advance(1);
    EXPECT_FALSE(findText(tr("btn.BACKMARKET")));
    EXPECT_FALSE(hud().m_blackMarketShown);
}

TEST_F(Hud, EachSwitchActsAtOnceAndIsStored) {
    logIn();
    tap(widget(HudTag::kSettings));
    tapKey("menuSettingPanel.musicOff");
    EXPECT_FALSE(Audio::isMusicPlaying());
    // The default passed is the opposite of what is expected, so a setting that was never stored
    // would read as true and fail here.
    EXPECT_FALSE(Settings::getBool("musicOnOff", true));
    saveShot("settings");

    tapKey("menuSettingPanel.soundOff");
    EXPECT_FALSE(Settings::getBool("soundOnOff", true));
    // The next tap would otherwise come too soon after the last and be swallowed as a double tap.
    advance(0.6f);
    tapKey("menuSettingPanel.soundOn");
    EXPECT_TRUE(Settings::getBool("soundOnOff"));

    // The switch may start either way, so the test presses the caption for the other state and
    // expects the stored value to flip.
    const bool automatic = vars().m_autoGetSoldier;
    tapKey(automatic ? "menuSettingPanel.aotoGetSoldierOff" : "menuSettingPanel.aotoGetSoldierOn");
    EXPECT_EQ(Settings::getBool("aotoGetSoldierOnOff", automatic), !automatic);

    tapPicture("com_close.png");
    await("the panel to close", [] { return Navigator::panels().empty(); });
    // The music has to stay off after a new login, which shows that the stored choice is obeyed
    // and not only written.
    logInAgain();
    EXPECT_FALSE(Audio::isMusicPlaying());
}

using HudAlert = Driver;

// The test clock starts at ten o'clock, hence hour - 10: today(12) is two hours, or 7200 seconds,
// after the start.
int today(int hour, int minute = 0, int second = 0) {
    return static_cast<int>(Driver::kStartTime) + (hour - 10) * 3600 + minute * 60 + second;
}

TEST_F(HudAlert, TheArenaRewardFallsInTheEvening) {
    EXPECT_EQ(HudAlerts::secondsToArenaReward(today(20, 59, 30)), 90);
    // Past the hour the count turns to the next evening: a day of 86'400 seconds less the 30
    // already gone.
    EXPECT_EQ(HudAlerts::secondsToArenaReward(today(21, 0, 30)), 86'370);
}

TEST_F(HudAlert, TheActivityDotShowsWhileSomethingCanBeTaken) {
    Database& database = *Database::getInstance();
    // Both meals last from their first hour up to, but not including, their last: 13 is served and
    // 14 is not. No other reason for the dot exists yet, so the hour alone decides.
    const std::map<int, bool> mealAt{{11, false}, {12, true}, {13, true}, {14, false}, {18, true}, {20, false}};
    for (const auto& [hour, served] : mealAt) EXPECT_EQ(HudAlerts::isMessageNeedTiShi(today(hour)), served) << hour;
    playerDto().m_lunchTaken = 1;
    EXPECT_FALSE(HudAlerts::isMessageNeedTiShi(today(12)));

    // The hours 10 and 11 lie outside the meals, so the card alone decides. Its end is exclusive:
    // at 11 sharp the dot is gone.
    database.rechargeInfo.monthCard98EndTime = today(11);
    EXPECT_TRUE(HudAlerts::isMessageNeedTiShi(today(10)));
    EXPECT_FALSE(HudAlerts::isMessageNeedTiShi(today(11)));

    constexpr int kWednesday = 2;
    // Filled only now, because an unclaimed reward would light the dot at any hour and spoil the
    // checks above. The index counts from Monday as 0, and at 15 o'clock neither a meal nor the
    // card interferes.
    database.signRewards.resize(7);
    EXPECT_TRUE(HudAlerts::isMessageNeedTiShi(today(15)));
    database.signRewards[kWednesday].claimed = 1;
    EXPECT_FALSE(HudAlerts::isMessageNeedTiShi(today(15)));
}

}  // namespace
