/*
 * Manages the army at home: the room it takes, the figures that stand in the camps and the heroes
 * who guard them. The tally in Vars::m_troopCounts and the figures on the map are separate;
 * training a soldier changes both, while the batch fill only shows what the tally already holds.
 * Both ways place a figure through addIdleSoldier, whose camp id is what getNextCampId counts for
 * the next one. Heroes draw their guard radius and extra hit points from their camp, which must
 * therefore be on the map before them.
 */
#include <algorithm>

#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/TroopsLayer.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/buildings/Camp.h"
#include "units/buildings/TrainingBuilding.h"
#include "units/soldiers/Hero.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr float kCampFillSeconds = 0.05f;
constexpr Vec2 kBarrackDoor{50, -50};
// Buildings of these codes are cast to TrainingBuilding unchecked, so a code may be listed only if
// its class derives from that.
constexpr int kTrainingCodes[] = {Code::Barrack, Code::SpellForge, Code::Lab};

// A camp that is still a building site has no row, and so no room.
int capacityOf(const Building* camp) {
    return infos().buildingsInfo->getBuildingModelData(Code::Camp, camp->getLv()).housingSpace;
}

void takeGuardRadius(SoldierBase* hero, const Building* camp) {
    hero->m_stats.moveRadius = camp->getModel().attackRange;
}

// The buff is a percentage of the present maximum: 1000 with a buff of 25 becomes 1250. It must
// run once per hero, as a second call would compound it to 1562.
void takeHitPointBonus(SoldierBase* hero, const Building* camp) {
    hero->resetHp(static_cast<int>(hero->getMaxHp() * (1 + camp->getModel().buff / 100.0)));
}

}  // namespace

void TroopsLayer::initTrainningBuildingData() {
    for (int code : kTrainingCodes) {
        for (Building* building : getBuildingsByCode(code)) static_cast<TrainingBuilding*>(building)->initData();
    }
}

void TroopsLayer::vipReturnRefresh() {
    for (int code : kTrainingCodes) {
        for (Building* building : getBuildingsByCode(code)) static_cast<TrainingBuilding*>(building)->refreshSpeed();
    }
}

// Asking for any code leaves spells out, but asking for a spell's own code counts it. Heroes and
// code 0 take no room either way. Ten soldiers of size 1 and four of size 5 make 30.
int TroopsLayer::getNowSoldierSpaceByCode(int code) const {
    int space = 0;
    for (const auto& [held, count] : Vars::getInstance()->m_troopCounts) {
        const bool wanted = code == kAnyCode ? !Const::isSpellBullet(held) : held == code;
        if (!wanted || held == 0 || Const::isHero(held)) continue;
        space +=
            count * infos().soldierInfo->getSoldierModelData(held, Util::getLevelBySoldierSpellCode(held)).housingSpace;
    }
    return space;
}

int TroopsLayer::getMaxSoldierSpace() const {
    int space = 0;
    for (const Building* camp : getBuildingsByCode(Code::Camp)) space += capacityOf(camp);
    return space;
}

// The increment reaches the shared tally through the reference; the caller receives a copy of the
// whole tally.
TroopsLayer::Counts TroopsLayer::add1Codes(int code) {
    Counts& army = Vars::getInstance()->m_troopCounts;
    ++army[code];
    return army;
}

int TroopsLayer::getNextCampId() const {
    const std::vector<Building*> camps = getBuildingsByCode(Code::Camp);
    if (camps.empty()) return 0;

    std::optional<std::pair<int64_t, int>> emptiest;  // figures, then unit id
    for (const Building* camp : camps) {
        const int64_t figures = std::ranges::count_if(m_soldiers, [camp](const SoldierBase* soldier) {
            return soldier->m_stayInCamp == camp->getAiId() && isLive(soldier);
        });
        const std::pair candidate{figures, camp->getAiId()};
        // Pairs compare by figures first and unit id second. Camps 7 and 9 with 12 and 8 figures
        // give 9; with 8 each they give 7, so the choice does not depend on the order of the list.
        if (figures < capacityOf(camp) && (!emptiest || candidate < *emptiest)) emptiest = candidate;
    }
    // When every camp is full the one added last takes the soldier, so 0 is returned only if there
    // is no camp.
    return emptiest ? emptiest->second : camps.back()->getAiId();
}

void TroopsLayer::addIdleSoldier(int code, Vec2 position, int campId) {
    SoldierBase* soldier = AIFactory::getInstance()->createSoldier(code, 1, Side::Defender);
    if (!soldier) return;
    addSoldier(soldier);
    soldier->holdAction();
    soldier->setPosition(position);
    soldier->m_stayInCamp = campId;
}

TroopsLayer::Counts TroopsLayer::add1Soldier(int code, int barrackId) {
    const BaseAI* barrack = getUnit(barrackId);
    // Without the barracks nothing is trained: the tally stays as it was, and the answer is a lone
    // entry of code 0 with count 0.
    if (!barrack) return {{0, 0}};
    Counts army = add1Codes(code);
    AudioUtils::playSound(Sound::kTrained);
    addIdleSoldier(code, barrack->getPosition() + kBarrackDoor, getNextCampId());
    Camp::refreshAllStauts();
    return army;
}

// A call replaces any fill still under way. The counts are only shown, never added to the tally.
void TroopsLayer::batchInitSoldier(const Counts& counts) {
    if (m_warType == WarType::Invasion) return;
    m_campFill = counts;
    m_campTileCursors.clear();
    schedule(&TroopsLayer::batchInitSoldierOnce, kCampFillSeconds);
}

// One kind of soldier at each call.
void TroopsLayer::batchInitSoldierOnce() {
    if (m_campFill.empty()) return unschedule(&TroopsLayer::batchInitSoldierOnce);
    // This is a copy, so code and count outlive the erased entry.
    const auto [code, count] = *m_campFill.begin();
    m_campFill.erase(code);
    // A kind that is not shown in the camps still uses up one call.
    if (!Const::isSmallSoldier(code)) return;

    for (int placed = 0; placed < count; ++placed) {
        // The camp is chosen again for each figure, which spreads a kind out: 20 soldiers and two
        // empty camps with room enough end up as 10 and 10.
        const Building* camp = getBuilding(getNextCampId());
        const std::vector<CPosition> tiles = camp ? camp->myFreeGrids() : std::vector<CPosition>{};
        if (tiles.empty()) break;
        // The cursor belongs to the camp and carries over from one kind to the next. With 5 free
        // tiles, seven figures take tiles 0, 1, 2, 3, 4, 0, 1.
        const CPosition tile = tiles[m_campTileCursors[camp->getAiId()]++ % tiles.size()];
        addIdleSoldier(code, Util::colRow2Point(tile.column, tile.row, 1), camp->getAiId());
    }
    Camp::refreshAllStauts();
}

void TroopsLayer::addHero(SoldierBase* hero, Vec2 position, uint64_t heroId) {
    addSoldier(hero);
    hero->setPosition(position);
    if (heroId != 0) stationOwnHero(hero, heroId);
    // The patrol is made once the position is set and, for an own hero, the guard radius too.
    if (auto* patrolling = dynamic_cast<Hero*>(hero)) patrolling->genMyPatrol(position);
    if (m_inWar) AIUtil::heroBlood(hero);
}

// The record learns the hero's unit id even if the camp is not found. In that case the hero stays
// on the map without radius, bonus or a place in the tally.
void TroopsLayer::stationOwnHero(SoldierBase* hero, uint64_t heroId) {
    _HeroDtoData* record = Database::getInstance()->findHero(heroId);
    if (record) record->unitId = hero->getAiId();
    const Building* camp = record ? getBuildingByUid(record->campId) : nullptr;
    if (!camp) return Log::line("addHero ERROR");
    takeGuardRadius(hero, camp);
    hero->setHeroDto();
    takeHitPointBonus(hero, camp);
    add1Codes(hero->getCode());
}

void TroopsLayer::heroPut(const std::vector<_HeroDtoData>& heroes) {
    for (const _HeroDtoData& record : heroes) {
        SoldierBase* hero = AIFactory::getInstance()->createSoldier(record.code, record.level, Side::Defender);
        const Building* camp = getBuildingByUid(record.campId);
        if (!hero || !camp) {
            Log::line("ERROR!!addHero VISIT_HIM");
            continue;
        }
        // The id has to change before addHero, which registers the hero under it.
        offsetIdInReplay(hero);
        takeGuardRadius(hero, camp);
        hero->setHeroDto(&record);
        // Hero id 0 keeps stationOwnHero out, so heroes from a record touch neither the player's
        // database nor the tally. The radius and bonus are therefore applied here.
        addHero(hero, camp->getPosition(), 0);
        takeHitPointBonus(hero, camp);
    }
}
