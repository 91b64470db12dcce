/*
 * Leads the player to a building: picks one by code or by kind, selects it, opens its commands,
 * points a guide at one of them and moves the camera there. unitSelectedGuide runs these steps,
 * and the helpers above it choose the building from the troops layer. When no building fits, it
 * shows a toast and may open the shop, except in a garrison war, where it does nothing.
 * finishedAtOnceGuide shares openCommands but takes its building from Util and leaves the camera
 * alone.
 */
#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"

namespace ShowUtil {
namespace {

using Buildings = std::vector<Building*>;

constexpr int kArrowStyle = 1;
constexpr int kRingStyle = 2;
constexpr size_t kUpgradeButton = 1;
constexpr size_t kActionButton = 2;  // finish now while a building is worked on

// Train, MakeSpell and Research override the caller's code, so they search for a building even
// when the code is 0.
int codeFor(int kind, int code) {
    switch (kind) {
        case GuideKind::Train: return Code::Barrack;
        case GuideKind::Research: return Code::Lab;
        case GuideKind::MakeSpell: return Code::SpellForge;
        default: return code;
    }
}

const buildingModelData& nextLevelOf(const Building* building) {
    return infos().buildingsInfo->getBuildingModelData(building->getCode(), building->getLv() + 1);
}

Building* cheapestUpgrade() {
    const Buildings all = troopsLayer().getChildrenBuilding();
    Buildings upgradable = all;
    std::erase_if(upgradable, [](const Building* building) {
        const int code = building->getCode();
        const auto& next = nextLevelOf(building);
        // A next level with code 0 counts as no next level, and one paid in Yuanbao is left out
        // too.
        return Const::isObstaclesBuilding(code) || Const::isTrapsBuilding(code) || Const::isDecorationBuilding(code) ||
               next.code == 0 || next.buildResource == ResourceType::Yuanbao;
    });
    // With nothing to upgrade, the first building still gives the guide a target; null comes back
    // only when there are no buildings. Returning here also keeps an empty range from
    // std::ranges::min, which does not allow one.
    if (upgradable.empty()) return all.empty() ? nullptr : all.front();
    return std::ranges::min(upgradable, {}, [](const Building* building) { return nextLevelOf(building).buildCost; });
}

Building* cheapestObstacle() {
    Buildings obstacles = troopsLayer().getChildrenBuilding();
    std::erase_if(obstacles, [](const Building* building) {
        // An obstacle with a finish time is already being cleared.
        return !Const::isObstaclesBuilding(building->getCode()) || building->getUpgradeFinishedTime() > 0;
    });
    if (obstacles.empty()) return nullptr;
    return std::ranges::min(obstacles, {}, [](const Building* building) { return building->getModel().buildCost; });
}

Building* firstHeroCamp(int kind) {
    const auto& heroes = Database::getInstance()->heroDtoDatas;
    for (auto* camp : troopsLayer().getBuildingsByCode(Code::HeroCamp)) {
        // A camp is empty when no hero carries its uid as campId. A hero is healing while
        // healEndTime lies after the server's time.
        const auto hero = std::ranges::find(heroes, camp->getUid(), &_HeroDtoData::campId);
        const bool empty = hero == heroes.end();
        if (kind == GuideKind::EmptyHeroCamp
                ? empty
                : !empty && hero->healEndTime > StringUtil::getSecondsServerCurrentTime()) {
            return camp;
        }
    }
    return nullptr;
}

bool isHeroCampKind(int kind) {
    return kind == GuideKind::EmptyHeroCamp || kind == GuideKind::HealingHeroCamp;
}

// The hero camp kinds ignore the code; for the others, a code other than 0 decides before the kind
// does.
Building* chooseBuilding(int code, int kind) {
    if (isHeroCampKind(kind)) return firstHeroCamp(kind);
    if (code != 0) return troopsLayer().getFirstBuilding(code);
    if (kind == GuideKind::Upgrade) return cheapestUpgrade();
    return kind == GuideKind::ClearObstacle ? cheapestObstacle() : nullptr;
}

void suggestBuilding(int code) {
    if (code == Code::Wall) {
        ui::toast(tr("task.nowall.tobuild"));
        return jumpToShopItemByCode(code);
    }
    if (!Const::isCanAtkBuilding(code)) return ui::toast(tr("task.nosuch.obstack"));
    ui::toast(tr("task.nobuilding.tobuild.one", Util::aiCode2Name(code)));
    jumpToShopItemByCode(code);
}

// The returned list belongs to the shared MenuSet, so read it only after showMenuBtns and do not
// keep it for later.
const std::vector<Ref<CommonMenu>>& openCommands(Building* building) {
    building->setSelectedEffect(true);
    building->showMenuBtns();
    return MenuSet::getInstance()->m_buttons;
}

}  // namespace

void unitSelectedGuide(int code, int kind) {
    const bool garrisoning = troopsLayer().m_warType == WarType::Garrison;
    auto* building = chooseBuilding(codeFor(kind, code), kind);
    if (!building) {
        if (!garrisoning) suggestBuilding(codeFor(kind, code));
        return;
    }
    const auto& commands = openCommands(building);
    const bool upgrading = kind == GuideKind::Upgrade;
    if (!commands.empty() && !(upgrading && code == Code::Wall)) {
        // The clamp takes the last command when there are too few: Train with two commands gives
        // min(2, 1) = 1. The empty test above is needed because size() - 1 would wrap around at 0.
        const size_t wanted = upgrading && building->getUpgradeFinishedTime() <= 0 ? kUpgradeButton : kActionButton;
        commands[std::min(wanted, commands.size() - 1)]->guide(
            kind == GuideKind::Command ? kind : code, isHeroCampKind(kind) && !garrisoning ? kRingStyle : kArrowStyle);
    }
    AIUtil::cameraFocusOn(building);
}

void juyitangUpGuide() {
    unitSelectedGuide(Code::Juyitang);
    ui::toast(tr("juyitang.space.full"));
}

void finishedAtOnceGuide(int flag) {
    if (flag != 1) return;
    auto* building = Util::getShortestTimeBuilding();
    if (!building) return ui::toast(tr("task.nobuilding.upgrading"));
    // An obstacle being cleared has fewer commands.
    const auto& commands = openCommands(building);
    // There is no clamp here: with two commands or fewer, nothing is pointed at.
    if (commands.size() > kActionButton) commands[kActionButton]->guide(0, kArrowStyle);
}

}  // namespace ShowUtil
