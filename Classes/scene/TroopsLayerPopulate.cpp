/*
 * Fills a finished map with the units that belong to the current war type. populate looks at the
 * war type for home and invasion, and otherwise at which kind of war record is held, then hands
 * over to one method per mode. These methods create units through the factory, skip those it
 * cannot make, and place them at their camps, on given cells or in the arena's slots. Campaign
 * stages and territory towns also prepare the patrol map and fill the storages with loot. The
 * arena adds a scheduled method that keeps the camera on the duel.
 */
#include <algorithm>
#include <limits>

#include "data/TownFormulas.h"
#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/ShowHeroCompositionStars.h"
#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/EffectLayer.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "scene/TroopsLayer.h"
#include "ui/ShowUtil.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/EffectUtil.h"
#include "units/buildings/HeroCamp.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kMostNpcStars = 15;
constexpr int kReadyPose = 4;
// The defenders' side of the arena; the challengers stand mirrored.
constexpr Vec2 kArenaSlots[] = {{250, 100}, {250, -100}, {400, 0}, {550, 200}, {550, -200}};
// How fast the view closes on the middle of the duel: each frame it moves this many times the frame's length
// (in seconds) of the way there.
constexpr float kDuelFollowRate = 4;

// Logs a unit the factory cannot make and returns null, so callers skip that one and go on with
// the rest.
SoldierBase* createNpc(int code, int level, int side) {
    SoldierBase* unit = AIFactory::getInstance()->createSoldier(code, level, side);
    if (!unit) Log::write("NPC not exit code={},lv={}", code, level);
    return unit;
}

// Picks whom a unit looks at when the stage opens. A unit that is not an attacker looks at the
// attacking hero; an attacker looks at the defending hero, or failing that at what getNearestAI
// finds. The result may be null.
BaseAI* firstOpponent(const SoldierBase* unit) {
    if (unit->getSide() != Side::Attacker) return AIUtil::getPveAttackHero();
    if (SoldierBase* champion = AIUtil::getPvedefendHero()) return champion;
    return AIUtil::getNearestAI(unit->getPosition(), Side::Attacker, Code::Wall, unit->getAiId());
}

}  // namespace

// Puts the heroes and soldiers that belong to the war type on the finished map.
void TroopsLayer::populate() {
    // Home and invasion are settled first because they depend on the player's own data and not on
    // a war record.
    if (m_warType == WarType::Home) return populateHome();
    if (m_warType == WarType::Invasion) return heroPut(Database::getInstance()->heroDtoDatas);

    if (const auto* opponent = warRecord<FightPlayerInfo>()) {
        heroPut(opponent->heroes);
    } else if (const auto* replay = warRecord<_FightingPlaybackData>()) {
        heroPut(replay->heroes);
    } else if (const auto* host = warRecord<VisitPlayerInfo>()) {
        heroPut(host->heroes);
        // Only a visit also shows the host's soldiers; with any other war type this record brings
        // just the heroes.
        if (m_warType == WarType::Visit) batchInitSoldier(host->troops);
    } else if (auto* stage = warRecord<_PVEDtoData>()) {
        // Passed without const, because populateStage writes the stage's food and silver into the
        // record.
        populateStage(*stage);
    } else if (const auto* town = warRecord<_PenetrateData>()) {
        populateTerritory(*town);
    } else if (const auto* opponentId = warRecord<std::string>()) {
        populateArena(StringUtil::toInt(*opponentId));
    }
}

void TroopsLayer::populateHome() {
    MainScene::Instance()->m_effectLayerMid->showTombstones();
    for (const _HeroDtoData& record : Database::getInstance()->heroDtoDatas) {
        const Building* camp = getBuildingByUid(record.campId);
        // A hero stands on the map only beside its own camp, so one whose camp is missing, or
        // whose campId belongs to another kind of building, is left out. Materials share the list
        // but are not shown.
        if (Const::isMaterial(record.code) || !camp || camp->getCode() != Code::HeroCamp) continue;
        SoldierBase* hero = AIFactory::getInstance()->createSoldier(record.code, record.level, Side::Defender);
        if (!hero) continue;
        addHero(hero, camp->getPosition(), record.uid);
        if (record.healEndTime > StringUtil::getSecondsServerCurrentTime())
            HeroCamp::showRecovering(hero, record.healEndTime);
    }
    // Reading the flag also clears it, so the rank set by raidResult is celebrated once and not on
    // every return home.
    if (std::exchange(m_rankUp, false)) ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::GloryRank, 0);
    // The mark is cleared whatever its value, but only a raid broken off with GoingHome brings the
    // warning.
    if (std::exchange(m_brokenOffRaid, BrokenOffRaid::None) == BrokenOffRaid::GoingHome)
        TopLayer::warnYou(tr("war.raid.brokenOff"));
}

void TroopsLayer::populateStage(_PVEDtoData& stage) {
    const _PveCheckpointsData& row = infos().pveCheckpointsInfo->getPveCheckpointsData(stage.stageId);
    // The table's amounts overwrite those in the record, and the same amounts are then spread over
    // the storages.
    stage.food = row.food;
    stage.silver = row.silver;
    Vars::getInstance()->genRoadSeekMapdata4HeroPatrol();
    FormulaUtil::putResIntoStorageRefresh4PVE(stage.silver, stage.food);

    // The skill level is the thousands of the chapter, at least 1: chapter 3007 gives 3, and
    // chapter 12 gives 0, which is raised to 1.
    for (const _PveNpcDtoData& npc : stage.npcs) addStageNpc(npc, std::max(1, row.chapterID / 1000));
    // Needs a pass of its own: a unit can turn to its opponent only once all of them are on the
    // map.
    for (SoldierBase* unit : getChildrenSoldier()) {
        if (const BaseAI* opponent = firstOpponent(unit)) unit->setFaceTo4Fight(opponent->getPosition());
    }
}

void TroopsLayer::addStageNpc(const _PveNpcDtoData& npc, int skillLevel) {
    Log::write("NPC code={},lv={},star={}", npc.code, npc.level, npc.star);
    SoldierBase* unit = createNpc(npc.code, npc.level, npc.side);
    if (!unit) return;
    addHero(unit, Util::colRow2Point(npc.column, npc.row, 1), 0);
    // Each defender gets a hero camp on its own cell; attackers get none.
    if (npc.side == Side::Defender) {
        unit->cheerAction();
        Building* camp = AIFactory::getInstance()->createBuilding(Code::HeroCamp);
        addBuilding(camp);
        camp->setCell(npc.column, npc.row);
    }
    if (Const::isHero(npc.code)) {
        // Only heroes carry such a record. The stars are forced into 1 to 15, so an entry with 0
        // stars counts as 1.
        const _HeroDtoData record{.code = npc.code,
                                  .level = npc.level,
                                  .star = std::clamp(npc.star, 1, kMostNpcStars),
                                  .skillLevel = skillLevel};
        unit->setHeroDto(&record);
    }
}

void TroopsLayer::populateTerritory(const _PenetrateData& town) {
    Vars::getInstance()->genRoadSeekMapdata4HeroPatrol();
    const _Territory* territory = infos().vrlRobcity->getTerritory(town.cityCode);
    // Gives the town's yield for the one resource it produces and 0 for the other. A town missing
    // from the table gives 0 for both, and a negative amount is raised to 0.
    const auto lootOf = [&](int resource) {
        return territory && territory->resourceType == resource ? std::max(0, PenetrateUtil::cityCanRobNum(&town)) : 0;
    };
    FormulaUtil::putResIntoStorageRefresh4PVE(lootOf(ResourceType::Silver), lootOf(ResourceType::Food));

    for (const _HeroDtoData& record : town.heroes) {
        const Building* camp = getBuildingByUid(record.campId);
        // As at home, a hero without a hero camp is not placed.
        if (!camp || camp->getCode() != Code::HeroCamp) continue;
        SoldierBase* hero = createNpc(record.code, record.level, Side::Defender);
        if (!hero) continue;
        addHero(hero, camp->getPosition(), 0);
        if (Const::isHero(record.code)) hero->setHeroDto(&record);
    }
}

void TroopsLayer::populateArena(int opponentId) {
    const Database* database = Database::getInstance();
    lineUp(database->competitionHeros, Side::Attacker);
    const auto opponent =
        std::ranges::find(database->competitionPlayers, opponentId, &_CompetitionPlayersData::playerId);
    // If the opponent is not in the list, only the player's own heroes line up.
    if (opponent != database->competitionPlayers.end()) lineUp(opponent->heroes, Side::Defender);
    schedule(&TroopsLayer::keepDuelInView);
}

// The duel is watched, not played: the view follows the heroes, level bars included, from the line-up to the end.
void TroopsLayer::keepDuelInView(float seconds) {
    // The method stays scheduled until the war type changes, and then takes itself off.
    if (m_warType != WarType::Arena) return unschedule(&TroopsLayer::keepDuelInView);
    // The box starts inside out, with low at the largest value and high at the smallest, so the
    // first living hero sets all four edges.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const SoldierBase* unit : m_soldiers) {
        if (!unit->isHeroic() || unit->getHp() <= 0) continue;
        const Vec2 feet = unit->convertToWorldSpace({});
        const float top = std::max(feet.y, unit->getHpBar()->worldBox().top());
        low = {std::min(low.x, feet.x), std::min(low.y, feet.y)};
        high = {std::max(high.x, feet.x), std::max(high.y, top)};
    }
    // Still inside out means that no hero is alive, and the view stays where it is.
    if (low.x > high.x) return;
    AllWarLayer* world = MainScene::Instance()->m_allWarLayer;
    const Vec2 offCentre = (low + high) / 2 - Vars::getInstance()->m_winSize.centre();
    // The world moves against the offset: if the duel's middle lies 30 to the right of the
    // screen's centre, the target is 30 further left. At 60 frames a second each frame covers
    // 4/60, about 7 percent, of the way.
    world->glideTowards(world->getPosition() - offCentre, seconds * kDuelFollowRate);
}

void TroopsLayer::lineUp(const std::vector<_HeroDtoData>& heroes, int side) {
    const bool challengers = side == Side::Attacker;
    for (const _HeroDtoData& record : heroes) {
        SoldierBase* hero = createNpc(record.code, record.level, side);
        if (!hero) continue;
        hero->setHeroDto(&record);
        addSoldier(hero);
        // Positions count from 1, hence the - 1 below. A hero with a position outside 1 to 5 is
        // still added, but gets no slot.
        if (Const::inRange(record.linePosition, 1, std::size(kArenaSlots))) {
            const Vec2 slot = kArenaSlots[record.linePosition - 1];
            // Position 3 puts a defender at (400, 0) and a challenger at (-400, 0).
            hero->setPosition({challengers ? -slot.x : slot.x, slot.y});
        }
        AIUtil::heroBlood(hero);
        hero->doDirection(kReadyPose, challengers ? 1 : 4);
    }
}
