/*
 * Plays the territory pages through the client's own screens against a test server: searching,
 * scouting, attacking, garrisoning, harvesting and losing a town. Each test first prepares the
 * saved veteran on the server, then logs in, opens the panel through the beacon tower and taps
 * buttons by their text keys. Results are read from the client's data and the texts on screen.
 * Several tests then call expectSameAfterLogin and compare values again, so that a change made
 * only in the client would show.
 */
#include "data/rules/StringUtil.h"
#include "engine/base/Files.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "modes/BuyPhysicalPower.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "scene/BarrackResultLayer.h"
#include "scene/BattleLoading.h"
#include "scene/FightingInterface.h"
#include "social/BeStronger.h"
#include "support/game/RaidJourney.h"
#include "ui/Ui.h"
#include "units/Building.h"

namespace {

constexpr int kSilverTown = 101;
constexpr int kSilverTownHours = 4;
constexpr int kSilverTownYield = 6000;

class TerritoryJourney : public RaidJourney {
protected:
    // The wait after the tap gives the screen time to react before the next step looks at it.
    // Steps that need another wait use tapKey directly.
    void press(std::string_view key) {
        tapKey(key);
        advance(0.8f);
    }

    void openTerritory() {
        advance(1.5f);
        tapBuilding(building(Code::Fenghuotai));
        tapCommand("btn.terr.manage");
        // A message box may be lying over the panel; it is closed so that the following taps reach
        // the panel.
        if (Navigator::hasValidateBoxing()) press("btn.cancel");
        ASSERT_TRUE(Navigator::find<PenetratePanel>());
    }

    void search() {
        press("city.search.liji");
        // The search ends in a loading screen, and the buttons of the town found can be used only
        // once it has gone.
        await("the scouts", [] { return !BattleLoading::current(); });
    }

    void giveSilverTown() { server.command(fmt::format("giveCity {} {}", kVeteran, kSilverTown)); }
    static int silverInBeacon() { return building(Code::Fenghuotai)->getDto().silverStorage; }
};

TEST_F(TerritoryJourney, ATownIsSearchedScoutedAndTaken) {
    // Strong enough for any guards that the search may bring.
    for (int hero = 0; hero < 4; ++hero) {
        // Done before the login, so that the client loads the heroes with their new stars.
        server.patch(kVeteran, fmt::format(R"([{{"op": "add", "path": "/heroes/{}/star", "value": 7}}])", hero));
    }
    logIn(kVeteran);
    openTerritory();
    saveShot("territory-empty");
    search();
    saveShot("territory-searched");
    // Read after the search and before the attack, so the later comparison shows what the attack
    // itself cost.
    const int stamina = player().m_physicalPower;

    press("city.chakan");
    waitForBattlefield();
    saveShot("territory-scouting");
    press("city.gongda");
    const CPosition landing = freeCellTowards({0, 20});
    for (const _HeroDtoData& hero : PenetrateUtil::getHero(false)) deploy(hero.code, landing.column, landing.row);
    advance(8);
    saveShot("territory-fight");
    waitForResult();
    saveShot("territory-result");
    goHome();
    ASSERT_EQ(database().cityDatas.size(), 1u);
    EXPECT_LT(player().m_physicalPower, stamina);
    const int stored = silverInBeacon();
    expectSameAfterLogin();
    EXPECT_EQ(database().cityDatas.size(), 1u);
    EXPECT_EQ(silverInBeacon(), stored);
}

TEST_F(TerritoryJourney, ATownHeldForAnHourSaysSo) {
    // An update of the towns' table that the server hands out: every town is held for an hour.
    std::string towns = *engine::Files::readResource("vrl_town.csv");
    // The newline ties the match to the last column: a row ending in ",14400" for 4 hours now ends
    // in ",3600". The same number elsewhere in a row stays as it was.
    for (const int hours : {4, 6, 8}) towns = StringUtil::replace(towns, fmt::format(",{}\n", hours * 3600), ",3600\n");
    // The file has to be in place before the login, as that is when the client is handed updates.
    ASSERT_TRUE(engine::Files::writeAtomically(server.dataDir() / "updates" / "vrl_town.csv", towns));
    logIn(kVeteran);
    openTerritory();
    search();
    EXPECT_TRUE(findText(tr("city.occpuated.time", 1))) << shownTexts();
    saveShot("territory-searched-hour");
}

TEST_F(TerritoryJourney, BothAttackButtonsSayWhenStaminaIsShort) {
    server.patch(kVeteran, R"({"stamina": 2})");
    logIn(kVeteran);
    openTerritory();
    search();
    // Each attack button says why it refuses.
    const auto attackRefused = [this](const std::string& shot) {
        tapKey("city.gongda");
        advance(0.3f);
        saveShot(shot);
        EXPECT_TRUE(findText(tr("describeBox.notEnoughStrength")));
    };
    attackRefused("territory-no-stamina");
    EXPECT_TRUE(find<BuyPhysicalPower>());
    closePanel();

    advance(2);
    press("city.chakan");
    waitForBattlefield();
    attackRefused("territory-scouting-no-stamina");
    ASSERT_TRUE(find<FightingInterface>());
    // The refusal leaves the scouting as it was, still waiting for the attack to begin.
    EXPECT_TRUE(find<FightingInterface>()->awaitsCityAttack());
}

TEST_F(TerritoryJourney, ALostTownWarAdvisesOnHeroes) {
    logIn(kVeteran);
    openTerritory();
    search();
    press("city.chakan");
    waitForBattlefield();
    press("city.gongda");
    // No troops are sent in after the attack button, so the war can only be lost.
    ASSERT_FALSE(waitForResult()->outcome().win);
    tapKey("barrackres.stronger");
    waitUntilHome();
    ASSERT_TRUE(Navigator::find<BeStronger>());
    saveShot("territory-lost-advice");
    // The panel shows this button more than once; the first is the one expected to lead to the
    // heroes.
    tap(findAll([](Node* node) { return node->visibleText() == tr("beStronger.go"); }).at(0));
    advance(0.6f);
    EXPECT_TRUE(Navigator::find<HeroPanel>());
}

TEST_F(TerritoryJourney, AGarrisonedTownIsHarvestedThroughTheBeaconTower) {
    giveSilverTown();
    server.patch(kVeteran, R"({"silver": 0})");
    logIn(kVeteran);
    openTerritory();
    saveShot("territory-held");
    press("city.garraison");
    // Both conditions matter: the war type tells that the town is being entered, the missing
    // loading screen that it can be tapped.
    await("the town", [] { return troops().m_warType == WarType::Garrison && !BattleLoading::current(); });
    advance(3);
    saveShot("territory-garrison");
    // This is now the hero camp inside the town, not the one at home.
    tapBuilding(building(Code::HeroCamp));
    tapCommand("btn.setup.hero");
    // Only a hero without a camp can stand guard, so the first with campId 0 is chosen.
    const auto spare = std::ranges::find(database().heroDtoDatas, 0u, &_HeroDtoData::campId);
    const int guard = spare->code;
    saveShot("territory-garrison-heroes");
    tapPicture(fmt::format("logo-normal-{}.png", guard));
    advance(0.8f);
    EXPECT_EQ(HeroUtil::getHeroDto(guard)->cityId, database().cityDatas.front().cityId);
    closePanel();
    tapKey("visit.goHome");
    waitUntilHome();
    expectSameAfterLogin();

    // One hour longer than the town yields for. The harvest must still be exactly 6000, so the
    // fifth hour adds nothing.
    logInAgain(kSilverTownHours + 1);
    const int stored = silverInBeacon();
    openTerritory();
    press("city.lingqu");
    // Collecting moves the yield into the tower's storage, not into the player's silver, and frees
    // the guard. The silver is paid out by the tower's own harvest below.
    EXPECT_EQ(silverInBeacon(), stored + kSilverTownYield);
    EXPECT_EQ(HeroUtil::getHeroDto(guard)->cityId, 0u);
    closePanel();
    // The tower is tapped up to twice, each time only if its harvest command is not yet on show.
    if (!command("btn.res.havest")) tapBuilding(building(Code::Fenghuotai));
    if (!command("btn.res.havest")) tapBuilding(building(Code::Fenghuotai));
    const int silver = player().m_silver;
    tapCommand("btn.res.havest");
    EXPECT_EQ(player().m_silver, silver + stored + kSilverTownYield);
    expectSameAfterLogin();
}

TEST_F(TerritoryJourney, ALostTownLeavesTheOpenPanelAndItsReportPaysOnce) {
    giveSilverTown();
    server.patch(kVeteran, R"({"stamina": 200})");
    logIn(kVeteran);
    // Lets two hours pass with the town held, so that it has something to leave behind when it is
    // lost.
    logInAgain(2);
    openTerritory();
    server.command("cityAttack veteran win");
    advance(1);
    // The panel was open when the town fell and must show the loss without being reopened.
    EXPECT_TRUE(findText(tr("city.no.have")));
    const int kept = silverInBeacon();
    EXPECT_GT(kept, 0);

    press("city.fansoujilu");
    saveShot("territory-reports");
    const int stamina = player().m_physicalPower;
    press("cityDefend.claim");
    EXPECT_GT(player().m_physicalPower, stamina);
    const int rewarded = player().m_physicalPower;
    expectSameAfterLogin();
    // A second payment at login would show here as more stamina than after the claim.
    EXPECT_EQ(player().m_physicalPower, rewarded);
    EXPECT_EQ(silverInBeacon(), kept);
    EXPECT_TRUE(database().cityDatas.empty());
}

}  // namespace
