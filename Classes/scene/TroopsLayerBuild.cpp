/*
 * Builds the town that a war type calls for, spread over many frames. refreshBuildings picks the
 * records and starts a scheduled step that raises one at a time; after the last one
 * refreshBuildingsLeftWork adds the obstacles, tidies the own town, populates the map and posts
 * the callback. m_buildingRecords and m_buildIndex carry the progress between frames. Meanwhile
 * sound and unit logic are off and a shield takes the touches, so the finishing step must run for
 * these to come back.
 */
#include <algorithm>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/TouchPriority.h"
#include "pub/Util.h"
#include "scene/LogicThread.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"
#include "units/AIFactory.h"
#include "units/BuildingOptUI.h"
#include "units/EffectUtil.h"
#include "units/buildings/Camp.h"
#include "units/buildings/Fenghuotai.h"
#include "units/towers/Tesla.h"
#include "units/towers/XBOW.h"

namespace {

constexpr int kHighestLevel = 100;
constexpr int kLastLevelWithTaskHints = 5;
constexpr int kSpotSpacing = 3;  // cells

// A missing record gives an empty list, which sends the build straight to its finishing step.
template <class Record>
BuildingRecords buildingsOf(const Record* record) {
    return record ? record->buildings : BuildingRecords{};
}

// A bad record is logged and skipped, so one broken entry does not keep the rest of the town from
// being built.
bool isSound(const _BuildingDtoData& record) {
    if (!Const::inRange(record.level, 0, kHighestLevel)) {
        Log::write("=======error AI Lv={}", record.level);
        return false;
    }
    if (Const::whatCode(record.code) == CodeKind::None) {
        Log::write("=======error AI code={}", record.code);
        return false;
    }
    return true;
}

// The server leaves it to the client to choose the cell of an obstacle that has grown back.
bool isUnplaced(const _BuildingDtoData& record) {
    return record.column < 0;
}

// Zero or negative once the time has passed: a stateTime of 5000 gives 60 at second 4940 and -30
// at second 5030.
int secondsOfWorkLeft(const Building* building) {
    return building->getDto().stateTime - StringUtil::getSecondsServerCurrentTime();
}

// Hiding the options also matters for drawing, since the depth sort takes a building with visible
// options for a selected one and lifts it to the front.
void settle(Building* building, CPosition cell) {
    building->setCell(cell.column, cell.row);
    building->getOptUI()->setInField(false);
    building->setSelectedEffect(false);
    building->getOptUI()->setVisible(false);
}

void reportCell(Building* building, CPosition cell) {
    // The building holds its own copy of the record, so the database's copy has to be changed too;
    // it may have none for this uid.
    for (_BuildingDtoData* record : {&building->getDto(), Database::getInstance()->findBuilding(building->getUid())}) {
        if (!record) continue;
        record->column = cell.column;
        record->row = cell.row;
    }
    DataInteraction::getInstance()->moveOneBuilding(building->getUid(), cell.column, cell.row);
}

// Uses up the first spot from `first` on, wrapping round, that has room for the whole building.
bool moveToFreeSpot(Building* building, std::vector<CPosition>& spots, size_t first) {
    const Vec2 before = building->getPosition();
    for (size_t tried = 0; tried < spots.size(); ++tried) {
        // With 5 spots and a start at 3 the order is 3, 4, 0, 1, 2. An empty list never reaches
        // the remainder, which would divide by zero.
        const auto spot = spots.begin() + static_cast<ptrdiff_t>((first + tried) % spots.size());
        building->setCell(spot->column, spot->row);
        // The spots were found with a small probe and go stale as buildings settle, so each is
        // tested again with the building itself.
        if (!building->isPlaceabledPosition(*spot)) continue;
        settle(building, *spot);
        reportCell(building, *spot);
        // The spot is erased last because the lines above still read the cell through the
        // iterator.
        spots.erase(spot);
        return true;
    }
    // The trials have moved the building, so a failed search must put it back.
    building->setPosition(before);
    return false;
}

struct TouchShield : Node {
    TouchShield() { listenToTouch(TouchPriority::kBattleLoading); }
    bool onTouchBegan(const Touch&) override { return true; }
};

}  // namespace

void TroopsLayer::refreshBuildings(Payload record, WarType warType, Callback afterBuild) {
    unschedule(&TroopsLayer::batchInitSoldierOnce);
    // A build already under way stops here; its remaining records are dropped when the list is
    // replaced below.
    unschedule(&TroopsLayer::refreshOneNoObstaclesBuildings);
    // Still set when this build cuts another short, which has silenced the sound already.
    m_soundWasOn = m_soundWasOn || AudioInfo::getInstance()->m_soundOn;
    if (m_soundWasOn) AudioUtils::setSoundStates(false);

    m_afterBuild = std::move(afterBuild);
    m_warType = warType;
    m_battleOver = false;
    LogicThread::getInstance()->setEnabled(false);
    if (warType == WarType::Home) m_inWar = m_battleBegun = false;
    // The type is set above because showsOwnTown reads it, and the record must be stored before
    // buildingListOfWar looks into it. For the own town an earlier record stays untouched.
    if (!showsOwnTown()) m_warRecord = std::move(record);

    m_buildingRecords = buildingListOfWar();
    m_buildIndex = 0;
    if (m_buildingRecords.empty()) return refreshBuildingsLeftWork();
    // Limits, storage and workers are counted on the map, so nothing may be bought while it is half built.
    if (!m_shieldWhileBuilding) m_shieldWhileBuilding = getParent()->place(make<TouchShield>());
    schedule(&TroopsLayer::refreshOneNoObstaclesBuildings);
}

bool TroopsLayer::showsOwnTown() const {
    return m_warType == WarType::Home || m_warType == WarType::Invasion;
}

// The arena takes the player's own list, but the step below raises none of it, so only the
// obstacles of the finishing step appear there. A record of the wrong type counts as missing and
// gives an empty list.
BuildingRecords TroopsLayer::buildingListOfWar() {
    switch (m_warType) {
        case WarType::Home:
        case WarType::Invasion:
        case WarType::Arena: return Database::getInstance()->buildingDtoDatas;
        case WarType::Raid: return buildingsOf(warRecord<FightPlayerInfo>());
        case WarType::Campaign: return buildingsOf(warRecord<_PVEDtoData>());
        case WarType::Replay: return buildingsOf(warRecord<_FightingPlaybackData>());
        case WarType::Visit:
        case WarType::Garrison: return buildingsOf(warRecord<VisitPlayerInfo>());
        case WarType::TerritoryNpc:
        case WarType::TerritoryPlayer: return buildingsOf(warRecord<_PenetrateData>());
        case WarType::None: break;
    }
    Log::line("ERROR");
    return {};
}

// One record a frame, so that a large town never stalls the screen.
void TroopsLayer::refreshOneNoObstaclesBuildings() {
    // The index is valid because an empty list never schedules this step, and the step unschedules
    // itself after the last record.
    const _BuildingDtoData& record = m_buildingRecords[m_buildIndex];
    // Obstacles wait for the finishing step. In the own town records without a cell wait even
    // longer, until free spots have been found.
    const bool comesLater =
        Const::isObstaclesBuilding(record.code) || (m_warType == WarType::Home && isUnplaced(record));
    if (!comesLater && m_warType != WarType::Arena) raiseBuilding(record);

    if (++m_buildIndex < m_buildingRecords.size()) return;
    unschedule(&TroopsLayer::refreshOneNoObstaclesBuildings);
    refreshBuildingsLeftWork();
}

// Call this before the unit is added, since the layer registers it under the id it has then. Unit
// 1007 becomes 5001007 in a replay.
void TroopsLayer::offsetIdInReplay(BaseAI* unit) const {
    if (m_warType == WarType::Replay) unit->setAiId(unit->getAiId() + kReplayIdOffset);
}

// The record is taken by value because the amounts robbed are reset in it; the list keeps its own
// entry unchanged. The building gets its record before it is settled and its work resumed, as
// resumeWork reads the times from it.
Building* TroopsLayer::raiseBuilding(_BuildingDtoData record) {
    if (!isSound(record)) return nullptr;
    Building* building = AIFactory::getInstance()->createBuilding(record.code, record.level);
    if (!building) {
        Log::write("Error!code={},lv={}", record.code, record.level);
        return nullptr;
    }
    record.silverRobbed = record.foodRobbed = 0;
    offsetIdInReplay(building);
    addBuilding(building);
    if (m_inWar && record.level == 0) building->unscheduleUpdate();
    building->getDto() = record;
    settle(building, {record.column, record.row});
    prepareSpecialBuilding(building);
    resumeWork(building);
    return building;
}

void TroopsLayer::prepareSpecialBuilding(Building* building) {
    if (building->getCode() == Code::TownHall) {
        Vars* vars = Vars::getInstance();
        // Only the low 16 bits of the uid are kept: 70000 becomes 4464. This is set for any town
        // with a town hall, while the level below is stored for the own town alone.
        vars->m_allocIdPrefix = static_cast<uint16_t>(building->getUid());
        if (!showsOwnTown()) return;
        vars->m_townHallLevel = building->getLv();
        if (building->getLv() <= kLastLevelWithTaskHints) {
            EffectUtil::setNodeHeartBeat(MainScene::Instance()->mainUI()->m_tasksButton);
        }
    } else if (building->getCode() == Code::XBow) {
        auto* crossbow = static_cast<XBOW*>(building);
        crossbow->setBothAirGround(building->getDto().extraState != 0);
        if (m_warType == WarType::Home) crossbow->setTips();
    } else if (building->getCode() == Code::Fenghuotai) {
        static_cast<Fenghuotai*>(building)->refreshStatus();
    }
}

// At peace the countdown goes on; in a war a building site stands idle under its scaffold.
void TroopsLayer::resumeWork(Building* building) {
    const int secondsLeft = secondsOfWorkLeft(building);
    if (!m_inWar) {
        // Work in the own town that ran out while the player was elsewhere ends now, and is reported as it ends.
        const bool ranOut = showsOwnTown() && building->getDto().underConstruction == 1;
        // Overdue work gets one second instead of a negative time, so 30 seconds late still ends
        // through the normal countdown. In someone else's town overdue work is left alone.
        if (secondsLeft > 0 || ranOut) building->setUpgradeFinishedTime(std::max(1, secondsLeft));
        return;
    }
    // In an invasion time left is enough to make a site, even if the record does not mark it as
    // under construction.
    const bool isSite =
        building->getDto().underConstruction == 1 || (m_warType == WarType::Invasion && secondsLeft > 0);
    if (!isSite || Const::isObstaclesBuilding(building->getCode())) return;
    building->underConstruction();
    building->unscheduleUpdate();
    if (building->getCode() == Code::Tesla) static_cast<Tesla*>(building)->reveal();
}

// The order counts: the map data is refreshed and the obstacle map generated before any obstacle
// stands, and the own town is tidied only once the placed obstacles are there to be avoided.
// Obstacles without a cell are raised by tidyOwnTown, so they appear at home alone.
void TroopsLayer::refreshBuildingsLeftWork() {
    getParent()->removeChild(std::exchange(m_shieldWhileBuilding, nullptr));
    Vars::getInstance()->refreshMapData();
    refreshAll();
    Vars::getInstance()->genObstacleMapdata();
    for (const _BuildingDtoData& record : m_buildingRecords) {
        if (Const::isObstaclesBuilding(record.code) && !isUnplaced(record)) raiseBuilding(record);
    }
    if (m_warType == WarType::Home) tidyOwnTown();

    // A campaign stage stays still until the first deployment.
    if (m_warType != WarType::Campaign) LogicThread::getInstance()->setEnabled(true);
    populate();
    if (m_warType != WarType::Home) {
        // Taken after populate, so that whatever it adds is part of the total against which
        // destruction is measured.
        m_buildingTotal = getChildrenBuildingCntExcept();
        refreshWallCloseStatus();
    }
    if (m_afterBuild) m_afterBuild.post(this);
    // The flag is cleared as it is read, so the next build notes the sound setting afresh. A
    // player who had sound off keeps it off.
    if (std::exchange(m_soundWasOn, false)) AudioUtils::setSoundStates(true);
}

// One list of spots serves both steps, and each building placed uses up its spot, so no two are
// given the same one. The camps are filled afterwards because they may still be moved.
void TroopsLayer::tidyOwnTown() {
    std::vector<CPosition> spots = findFreeSpots();
    placeUnplacedBuildings(spots);
    separateOverlappingBuildings(spots);
    batchInitSoldier(Vars::getInstance()->m_troopCounts);
    playerDto().m_worker = Util::getMaxWorkers();
    Camp::refreshAllStauts();
}

// The farthest from the middle of the map come first.
std::vector<CPosition> TroopsLayer::findFreeSpots() {
    std::vector<CPosition> spots;
    // The probe is a real building on the layer, so it has to be removed again before the real
    // ones are placed.
    Building* probe = AIFactory::getInstance()->createBuilding(Code::TreasureObstacle);
    addBuilding(probe);
    for (int row = 0; row < Grid::kSize; row += kSpotSpacing) {
        for (int column = 0; column < Grid::kSize; column += kSpotSpacing) {
            probe->setCell(column, row);
            if (probe->isPlaceabledPosition({column, row})) spots.push_back({column, row});
        }
    }
    removeAi(probe, true);

    std::ranges::sort(spots, std::greater{}, [](CPosition spot) {
        // Equal distances are decided by the cell itself, which makes the order the same each
        // time.
        return std::pair{Vec2(spot.column, spot.row).distanceTo({Grid::kSize / 2, Grid::kSize / 2}), spot};
    });
    return spots;
}

void TroopsLayer::placeUnplacedBuildings(std::vector<CPosition>& spots) {
    for (const _BuildingDtoData& record : m_buildingRecords) {
        Building* building = isUnplaced(record) ? raiseBuilding(record) : nullptr;
        // The search starts at random in the first half of the list, which holds the spots
        // farthest from the middle: with 20 spots, somewhere in the first 10. It goes on into the
        // nearer ones only if those are taken.
        if (!building || moveToFreeSpot(building, spots, Random::below(static_cast<int>(spots.size()) / 2))) continue;
        // With no room left the building is taken off again and the loop ends, so later records
        // without a cell are not raised in this build.
        removeAi(building, true);
        return Log::line("frees.size()==0");
    }
}

void TroopsLayer::separateOverlappingBuildings(std::vector<CPosition>& spots) {
    // The list is a copy, which allows removal during the walk.
    for (Building* building : getChildrenBuilding()) {
        if (building->isPlaceabledPosition(building->getCell())) continue;
        Log::write("overlapping building code={} at ({}, {}) id={}", building->getCode(), building->getPositionX(),
                   building->getPositionY(), building->getAiId());
        // Only an obstacle is removed for lack of room; any other building stays where it
        // overlaps.
        if (moveToFreeSpot(building, spots, 0) || !Const::isObstaclesBuilding(building->getCode())) continue;
        Log::line("too many Obstacle!");
        removeAi(building, true);
    }
}
