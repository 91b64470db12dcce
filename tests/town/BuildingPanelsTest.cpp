/*
 * Opens the information and upgrade panels of staged buildings and checks their texts against the
 * data tables and the game's state. Most tests log in with a small town, tap a building, tap a
 * command and search the shown texts; the first walks through a veteran's whole town and shows the
 * panels directly. Some also move the clock, to see that an open panel keeps up.
 */
#include <set>

#include "StagedTown.h"
#include "army/UpgradePanel.h"
#include "data/rules/StringUtil.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "ui/commands/MenuSet.h"
#include "units/buildings/Spell.h"

namespace {

using BuildingPanels = StagedTown;

TEST_F(BuildingPanels, EveryKindOfBuildingHasBothForms) {
    logIn(kVeteran);
    advance(2);
    Navigator::closeAll();
    advance(1);
    saveShot("town-veteran");
    std::set<int> seen;
    for (const Building* each : troops().getChildrenBuilding()) {
        const int code = each->getCode();
        // Walls are let in by name, since the first condition alone would leave them out.
        if (!Const::isCanAtkBuilding(code) && code != Code::Wall) continue;
        // One building of each code is enough; insert reports false for a code already seen.
        if (!seen.insert(code).second) continue;
        const int hitpoints = each->getModel().hitpoints;
        Navigator::show(make<InfoPanel>(each->getAiId()));
        advance(0.3f);
        // An undamaged building shows its hit points twice, such as 400/400.
        EXPECT_TRUE(findText(fmt::format("{0}/{0}", hitpoints))) << code;
        saveShot(fmt::format("info-{}", code));

        const buildingModelData& next = row(code, each->getLv() + 1);
        // At the highest level the table has no next row and answers with a record of another
        // code, so there is no upgrade to show.
        if (next.code != code) continue;
        Navigator::show(make<UpgradePanel>(each->getAiId()));
        advance(0.3f);
        // The gain stands apart from the present value: 400 now and 450 at the next level read
        // "400+50".
        EXPECT_TRUE(findText(fmt::format("{}+{}", hitpoints, next.hitpoints - hitpoints))) << code;
        saveShot(fmt::format("upgrade-{}", code));
    }
    // Keeps the test from passing on a town with few kinds of building.
    EXPECT_GE(seen.size(), 18u);
}

TEST_F(BuildingPanels, TheCommandsComeBackAfterThePanelAndAProducersBarKeepsUp) {
    // Production counts from the start time, so a minute on the clock changes the text of the open
    // panel.
    logInWith({{Code::SilverMine, {20, 20}, 3, fmt::format(R"("collectedAt":{})", kStartTime)}});
    tapBuilding(building(Code::SilverMine));
    tapCommand("btn.info");
    EXPECT_TRUE(MenuSet::getInstance()->m_buttons.empty());
    const std::string before = shownTexts();
    skipSeconds(60);
    EXPECT_NE(shownTexts(), before);
    closePanel();
    EXPECT_TRUE(command("btn.info"));
}

TEST_F(BuildingPanels, AnUpgradeThatTheTownHallDoesNotAllowCannotBeConfirmed) {
    constexpr int kLevel = 7;
    logInWith({{Code::TigerCannon, {20, 20}, kLevel}});
    tapBuilding(building(Code::TigerCannon));
    tapCommand("btn.upgrade");
    EXPECT_TRUE(findText(tr("upgrade.condition", row(Code::TigerCannon, kLevel + 1).townHallLevel)));
    saveShot("upgrade-blocked");
    tap(findTag(UpgradePanel::kConfirmTag));
    advance(1);
    // The panel is still open and the worker still free, so the tap on the confirm button started
    // nothing.
    EXPECT_EQ(Navigator::panels().size(), 1u);
    EXPECT_EQ(Util::freeWorkers(), 1);
}

TEST_F(BuildingPanels, TheBeaconsCardOfATownCountsDownToExhausted) {
    logInWith({{Code::Fenghuotai, {20, 20}}});
    // Any town of the table will do, so the first row is taken.
    const auto& [townCode, town] = *infos().vrlRobcity->rows().begin();
    const int now = StringUtil::getSecondsServerCurrentTime();
    // The hour of production began 3570 seconds ago and has 30 left. Skipping 60 seconds passes
    // the deadline by 30, and the open card must change by itself.
    database().cityDatas = {
        {.cityId = 1, .cityCode = townCode, .productionStart = now - 3570, .productionDeadline = now + 30}};
    tapBuilding(building(Code::Fenghuotai));
    tapCommand("btn.info");
    saveShot("info-beacon-town");
    EXPECT_FALSE(findText(tr("city.product.finish")));
    skipSeconds(60);
    EXPECT_TRUE(findText(tr("city.product.finish")));
    // The search is confined to the panel, as the same number might be shown elsewhere.
    EXPECT_TRUE(findText(std::to_string(town.resourcePerHour), find<InfoPanel>()));
}

TEST_F(BuildingPanels, TheCrossbowsModeButtonOnlyDescribes) {
    logInWith({{Code::XBow, {20, 20}}});
    tapBuilding(building(Code::XBow));
    tapCommand("btn.info");
    tapKey("info.xbow.type.0");
    EXPECT_TRUE(findText(tr("soliderInfoPanel.groundAndAir")));
    // The tap explains the mode, and the stored state must not change with it.
    EXPECT_EQ(building(Code::XBow)->getDto().extraState, 0);
    saveShot("info-crossbow");
}

TEST_F(BuildingPanels, TheSpellFactorysListCountsTheSpellsReadyNotThoseBrewing) {
    logInWith({{Code::SpellForge, {20, 20}}});
    auto* forge = static_cast<Spell*>(building(Code::SpellForge));
    // One spell is ready while the space taken is 3, so a list that counted the space would show
    // 3.
    forge->m_trainedSpells = {{Code::RockSpell, 1}};
    forge->m_spellSpace = 3;
    const int capacity = forge->getModel().housingSpace;
    tapBuilding(forge);
    tapCommand("btn.info");
    EXPECT_TRUE(findText(tr("spell.spellTrainedInfo", 1, capacity), find<InfoPanel>()));
    EXPECT_FALSE(findText(tr("spell.spellTrainedInfo", 3, capacity), find<InfoPanel>()));
}

}  // namespace
