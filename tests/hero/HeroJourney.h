/*
 * Gives hero tests a small fixed town and short ways through the hero panel. A test describes its
 * heroes as JSON with hero() and inCamp(), and logInWith() writes them to the server before
 * logging in. openTab(), press() and cellOf() then work the panel, while owned() reads the
 * client's record of a hero.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/rules/HeroGrowth.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/HeroWidgets.h"
#include "scene/MenuLayer.h"
#include "support/game/RaidJourney.h"
#include "ui/TabBar.h"
#include "units/Building.h"

// A journey in a small town with two hero camps, whose heroes and items the test names.
class HeroJourney : public RaidJourney {
protected:
    static constexpr int kLiaoHua = 25001;
    static constexpr int kZhouCang = 25002;
    static constexpr int kGanNing = 25003;
    static constexpr int kGuanPing = 25016;
    // The id of the first hero camp in the town that stage() writes. The second is 1004, so
    // inCamp(1) yields "campId":1004.
    static constexpr int kFirstCamp = 1003;
    static constexpr int kTownHallLevel = 3;

    // As the server stores a hero; `more` holds further fields.
    static std::string hero(int code, std::string_view more = {}, int level = 1) {
        // Doubled braces come out as single ones. The comma is added only when there are further
        // fields: with inCamp() the text ends in "talentLevel":1,"campId":1003}.
        return fmt::format(R"({{"code":{},"level":{},"star":1,"skillLevel":1,"talentType":7,"talentLevel":1{}{}}})",
                           code, level, more.empty() ? "" : ",", more);
    }
    static std::string inCamp(int index = 0) { return fmt::format(R"("campId":{})", kFirstCamp + index); }

    // Has to run before the login that should see it. The items are bare JSON fields without
    // braces of their own; leaving them out gives an empty object.
    void stage(const std::vector<std::string>& heroes, std::string_view items = {}) {
        std::string list;
        for (const std::string& each : heroes) list += (list.empty() ? "" : ",") + each;
        server.patch(kPlayer, fmt::format(R"({{"gold":5000,"silver":20000,"heroes":[{}],"items":{{{}}},"buildings":[
            {{"id":1001,"code":16000,"level":{},"column":10,"row":10}},{{"id":1002,"code":13005,"level":1,"column":20,"row":14}},
            {{"id":1003,"code":13004,"level":1,"column":20,"row":22}},{{"id":1004,"code":13004,"level":1,"column":27,"row":22}},
            {{"id":1005,"code":12001,"level":10,"column":10,"row":18}},{{"id":1006,"code":13001,"level":1,"column":10,"row":26}}]}})",
                                          list, items, kTownHallLevel));
    }

    void logInWith(const std::vector<std::string>& heroes, std::string_view items = {}) {
        stage(heroes, items);
        logIn();
        advance(1.5f);  // buildings take touches a second after they appear
    }

    void openTab(HeroPanel::Tab tab) {
        // Works from the town as well as from an open panel: the hall is tapped only if it is not
        // yet selected, and the command only if the panel is closed.
        if (!Navigator::find<HeroPanel>()) {
            if (!building(Code::Juyitang)->isSelected()) tapBuilding(building(Code::Juyitang));
            tapCommand("btn.open.heromanager");
        }
        // The search is confined to the tab bar, so the same words elsewhere in the panel are not
        // tapped. The plus turns the tab into its number for the key.
        press(findText(tr(fmt::format("hero.manage.tab.{}", +tab)), find<TabBar>()));
    }

    // Leaves time for what it opens, and for the next tap not to be a double one.
    void press(Node* node) {
        tap(node);
        advance(0.6f);
    }
    void pressKey(std::string_view key) {
        tapKey(key);
        advance(0.6f);
    }
    HeroCell* cellOf(int code) {
        // Finds only cells that exist on the open page, and returns null if there is none for the
        // hero. The cast below is sound because the filter lets through nothing but HeroCell
        // nodes.
        const auto cells = findAll([code](Node* node) {
            const auto* cell = dynamic_cast<HeroCell*>(node);
            return cell && cell->getHeroDto().code == code;
        });
        return cells.empty() ? nullptr : static_cast<HeroCell*>(cells.front());
    }

    static _HeroDtoData& owned(int code) {
        _HeroDtoData* record = HeroUtil::getHeroDto(code);
        // Throws instead of returning null, so a mistake in a test's setup is reported with the
        // hero's code.
        if (!record) throw std::runtime_error(fmt::format("hero {} is not owned", code));
        return *record;
    }
    static bool isLocked() { return scene().m_menuLayer->isLocked(); }

    void expectSameHeroesAfterLogin() {
        // Read before the login, which brings the player's data anew.
        const int power = player().m_fightingPower;
        expectSameAfterLogin();
        EXPECT_EQ(player().m_fightingPower, power);
    }
};
