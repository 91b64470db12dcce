/*
 * Keeps the books of a battle. Deployments are taken off the stock in Vars, while casualties and
 * heroes are written out as delimited text that together forms the loss report. The star and
 * destruction fields are turned into a result, and a few map questions are answered, such as where
 * a soldier may not be set down and where each direction enters the grid.
 */
#include <algorithm>

#include "data/PlayerTables.h"
#include "data/Vars.h"
#include "data/rules/HeroGrowth.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "social/BeginnerGuider.h"
#include "units/AIUtil.h"
#include "units/EffectUtil.h"
#include "units/GuideTask.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kEliteStage = 2;
constexpr int kDeployFlashTag = 31;

// The guide waits for the first deployment of each of its two battles.
void tellGuideOfDeployment(int left) {
    const Vars* vars = Vars::getInstance();
    const std::pair progress{vars->m_currentTask, vars->m_currentStep};
    if (progress == std::pair{GuideTask::kFirstBattle, 0} || progress == std::pair{GuideTask::kSecondBattle, 1})
        BeginnerGuider::getInstance()->showNextGuiderView();
    // The number covers only the kind just deployed, so the guide hides when that kind runs out
    // even if other kinds remain.
    if (left < 1) BeginnerGuider::getInstance()->setGuiderVisible(false);
}

}  // namespace

// Answers false only for a code without an entry. The entry stays in the map when its count
// reaches 0, so readers must test the count too, as attackCanGoOn does.
bool TroopsLayer::remove1SoldierInWar(int code) {
    Vars* vars = Vars::getInstance();
    const auto held = vars->m_troopCounts.find(code);
    if (held == vars->m_troopCounts.end()) return false;
    const int left = --held->second;
    if (vars->m_flagBeginner) tellGuideOfDeployment(left);
    return true;
}

// Heroes are skipped because getHeroData reports them. Three of code 7 and one of code 9 give
// "7,3;9,1;".
std::string TroopsLayer::deadSoldiers() const {
    std::string list;
    for (const auto& [code, count] : m_usedCounts) {
        if (!Const::isHero(code)) list += fmt::format("{},{};", code, count);
    }
    return list;
}

std::string TroopsLayer::lossesToReport() const {
    return troopsUsed(false) + "|" + deadSoldiers() + "|" + getHeroData(true);
}

std::string TroopsLayer::getHeroData(bool attackers) const {
    std::string list;
    for (const auto& [uid, alive] : attackers ? m_attackHeroes : m_defendHeroes) {
        if (const _HeroDtoData* hero = AIUtil::findHeroDtoByUID(uid, attackers)) {
            list += fmt::format("{},{},{},{:d};", uid, hero->exp, hero->level, alive);
        }
    }
    return list;
}

int TroopsLayer::getStar() const {
    const int stars = m_starTownHall + m_starHalf + m_starAll;
    if (m_warType != WarType::TerritoryNpc && m_warType != WarType::TerritoryPlayer) return stars;
    // A territory has a single star to give: two stars with 100 destruction give 1, two stars with
    // 80 give 0.
    return stars == 3 || m_destruction >= 100 ? 1 : 0;
}

int TroopsLayer::getAddExp() const {
    return m_battleExp * PlayerTables::getSpeedX(HeroGrowth::kExperienceActivity);
}

bool TroopsLayer::isSpecialStage() {
    const auto* stage = warRecord<_PVEDtoData>();
    return stage && stage->progress.stageType == kEliteStage;
}

// Waves still queued count as enemies, so a pause between two waves does not look like the end.
bool TroopsLayer::ecHasMoreEnemy() const {
    return !m_waves.empty() || std::ranges::any_of(m_soldiers, [](const SoldierBase* soldier) {
        return soldier->getSide() == Side::Attacker && isLive(soldier);
    });
}

// An obstacle blocks the eight cells around it as well: one at (10, 10) restricts columns and rows
// 9 to 11. A cell that is not buildable is never restricted, whatever stands beside it.
bool TroopsLayer::isRestrictionGrid(int column, int row) const {
    if (!Grid::isBuildable(column, row)) return false;
    const Vars* vars = Vars::getInstance();
    for (int c = column - 1; c <= column + 1; ++c) {
        for (int r = row - 1; r <= row + 1; ++r) {
            if (vars->hasObstacle(c, r, Vars::kForDeploying)) return true;
        }
    }
    return false;
}

bool TroopsLayer::isRestrictionPoint(float x, float y) const {
    const CPosition cell = Util::cellAt({x, y});
    return isRestrictionGrid(cell.column, cell.row);
}

Vec2 TroopsLayer::mapWay(int direction) {
    constexpr float kMiddle = Grid::kSize / 2.0f;
    constexpr int kLast = Grid::kSize - 1;
    constexpr Vec2 kEntries[] = {{kMiddle, 0}, {kLast, kMiddle}, {kMiddle, kLast}, {0, kMiddle}};
    return kEntries[Const::inRange(direction, 1, 3) ? direction : 0];
}

void TroopsLayer::sendSoEffect(Vec2 position) {
    EffectLayer* layer = MainScene::Instance()->m_effectLayerMid;
    // The tag lets one flash exist at a time; calls made while it is still on the layer are
    // dropped.
    if (layer->getChildByTag(kDeployFlashTag)) return;
    layer->place(EffectUtil::newWhiteExplode(), {.at = position, .z = kDeployFlashTag, .tag = kDeployFlashTag});
}
