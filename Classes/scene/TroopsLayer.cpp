/*
 * Keeps the registry of the units on the layer and sorts them by depth. The child hooks file each
 * unit under its kind, in the order of arrival, and under its unit id, so the lists follow the
 * scene tree whichever way a unit comes or goes. Lookups by id use the index, while searches by
 * code, cell or uid walk the lists. A dead unit stays registered until it is removed, which is why
 * most searches also ask isLive. From init on, a scheduled sort rewrites the z order of the units
 * from where they stand.
 */
#include "scene/TroopsLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "pub/Util.h"
#include "units/BuildingOptUI.h"
#include "units/buildings/Wall.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kFrontZ = 99999;
// Smaller than kFrontZ, so a jumping soldier passes over units on the ground yet stays behind a
// selected building.
constexpr int kJumpLift = 9999;

// The result is a new vector, so a caller may remove units while walking it; the layer's own lists
// would change underfoot.
template <class T, class Predicate>
std::vector<T*> liveAmong(const std::vector<T*>& units, Predicate wanted) {
    std::vector<T*> found;
    for (T* unit : units) {
        if (wanted(unit) && TroopsLayer::isLive(unit)) found.push_back(unit);
    }
    return found;
}

// The unit added earliest wins. Death is not checked here, so a caller that wants a live unit must
// say so in its predicate.
template <class T, class Predicate>
T* firstAmong(const std::vector<T*>& units, Predicate wanted) {
    const auto found = std::ranges::find_if(units, wanted);
    return found == units.end() ? nullptr : *found;
}

// Units are drawn from the greatest depth to the least.
float depthOf(const Building* building) {
    const float y = building->getPositionY();
    const bool selected = building->getOptUI()->isVisible();
    // A hero camp lies behind the hero who patrols on it, and the hero's countdown, until it is moved.
    if (building->getCode() == Code::HeroCamp && !building->isBeingMoved() && building->getBody()) {
        return y + building->getBody()->height() / 2;
    }
    // A wall rises only while m_unions holds something; other buildings rise whenever they are
    // selected or touched.
    const bool mayRise = building->getCode() != Code::Wall || !Vars::getInstance()->m_unions.empty();
    // With 200 children, a building at y 300 normally gets z -100; selected, its depth is 300 -
    // 99999 = -99699 and its z 99899.
    return mayRise && (selected || building->isTouching()) ? y - kFrontZ : y;
}

float depthOf(const SoldierBase* soldier) {
    const float y = soldier->getPositionY();
    // A flier is sorted by its y less that of its body: at y 500 with the body at 120 it has a
    // depth of 380. This case comes first, so such a unit never gets the jump lift.
    if (soldier->m_stats.isFlying && soldier->getBody()) return y - soldier->getBody()->getPositionY();
    return soldier->isJumping() ? y - kJumpLift : y;
}

}  // namespace

TroopsLayer::TroopsLayer() = default;
TroopsLayer::~TroopsLayer() = default;

bool TroopsLayer::init() {
    // The setting is in milliseconds and the fields in seconds: 250 becomes 0.25. The float
    // divisor matters, as whole-number division would give 0.
    m_sendInterval = m_sendDebounce = Vars::getInstance()->m_sysConf->getPropInt("send.soldier.interval") / 1000.0f;
    // Every frame: a unit sorted only now and then would walk behind a building and stay drawn over its roof.
    schedule(&TroopsLayer::deep);
    return true;
}

// The unit id must be final before the unit is added, because the index is keyed by the id it has
// at this moment. Nodes that are neither kind are left unregistered.
void TroopsLayer::onChildAdded(Node* child) {
    if (auto* building = dynamic_cast<Building*>(child)) {
        m_buildings.push_back(building);
        m_unitsById[building->getAiId()] = building;
    } else if (auto* soldier = dynamic_cast<SoldierBase*>(child)) {
        m_soldiers.push_back(soldier);
        m_unitsById[soldier->getAiId()] = soldier;
    }
}

void TroopsLayer::onChildRemoved(Node* child) {
    auto* unit = dynamic_cast<BaseAI*>(child);
    if (!unit) return;
    // A unit is in one list only, so the buildings are searched just when no soldier matched.
    if (std::erase(m_soldiers, unit) == 0) std::erase(m_buildings, unit);
    // The id may meanwhile point to another unit that was added under it; that entry has to
    // survive.
    if (getUnit(unit->getAiId()) == unit) m_unitsById.erase(unit->getAiId());
}

void TroopsLayer::addBuilding(Building* building) {
    // The rising z keeps new buildings in the order they were added until the next sort overwrites
    // it.
    addChild(building, m_buildingZ++, building->getAiId());
}

void TroopsLayer::addSoldier(SoldierBase* soldier) {
    addChild(soldier, 0, soldier->getAiId());
}

// The floor is a node of its own, reached through the building, so it has to go first.
// removeFromParent comes last because it sets off onChildRemoved and may end the unit's life;
// nothing here touches the unit afterwards.
void TroopsLayer::removeAi(BaseAI* unit, bool withFloor) {
    if (!unit) return;
    const auto* building = dynamic_cast<Building*>(unit);
    if (withFloor && building && building->getFloor()) building->getFloor()->removeFromParent();
    unit->stopAllActions();
    unit->removeAllChildren();
    unit->removeFromParent();
}

// The loops end because each removeAi takes its unit out of the list through onChildRemoved. What
// is left on the layer then, such as effects, goes with removeAllChildren.
void TroopsLayer::removeAllAi() {
    while (!m_soldiers.empty()) removeAi(m_soldiers.back(), true);
    while (!m_buildings.empty()) removeAi(m_buildings.back(), true);
    removeAllChildren();
}

// The id is held in four places that must agree: the patrol paths, the unit, its tag and the
// index. The old id is still needed to find the first and the last, so setAiId waits until both
// old entries are gone.
void TroopsLayer::changeUnitId(BaseAI* unit, int unitId) {
    auto& patrols = Vars::getInstance()->m_heroPatrolPaths;
    if (auto patrol = patrols.extract(unit->getAiId())) {
        patrol.key() = unitId;
        patrols.insert(std::move(patrol));
    }
    m_unitsById.erase(unit->getAiId());
    unit->setAiId(unitId);
    unit->setTag(unitId);
    m_unitsById[unitId] = unit;
}

// This lasts only for nodes that are not units, since the next sort gives buildings and soldiers a
// new z.
void TroopsLayer::putToTop(Node* node) {
    node->setZOrder(kFrontZ);
}

BaseAI* TroopsLayer::getUnit(int unitId) const {
    const auto found = m_unitsById.find(unitId);
    return found == m_unitsById.end() ? nullptr : found->second;
}

Building* TroopsLayer::getBuilding(int unitId) const {
    BaseAI* unit = getUnit(unitId);
    // The cast relies on the type code agreeing with the class, as nothing checks the class at run
    // time.
    return unit && Const::isBuilding(unit->getCode()) ? static_cast<Building*>(unit) : nullptr;
}

SoldierBase* TroopsLayer::getSoldier(int unitId) const {
    BaseAI* unit = getUnit(unitId);
    return unit && !Const::isBuilding(unit->getCode()) ? static_cast<SoldierBase*>(unit) : nullptr;
}

// A recorded death time settles it. Otherwise a unit needs hit points, except decorations, traps
// and obstacles, which count as live at 0.
bool TroopsLayer::isLive(const BaseAI* unit) {
    if (unit->getDeathTime() != 0) return false;
    const int code = unit->getCode();
    return unit->getHp() > 0 || Const::isDecorationBuilding(code) || Const::isTrapsBuilding(code) ||
           Const::isObstaclesBuilding(code);
}

std::vector<Building*> TroopsLayer::getChildrenBuilding() const {
    return liveAmong(m_buildings, [](const Building*) { return true; });
}

std::vector<SoldierBase*> TroopsLayer::getChildrenSoldier() const {
    return liveAmong(m_soldiers, [](const SoldierBase*) { return true; });
}

std::vector<Building*> TroopsLayer::getBuildingsByCode(int code) const {
    return liveAmong(m_buildings, [code](const Building* building) { return building->getCode() == code; });
}

Building* TroopsLayer::getFirstBuilding(int code) const {
    return firstAmong(m_buildings,
                      [code](const Building* building) { return building->getCode() == code && isLive(building); });
}

std::vector<Building*> TroopsLayer::getBarracksAndSpells() const {
    return liveAmong(m_buildings, [](const Building* building) {
        return (building->getCode() == Code::Barrack || building->getCode() == Code::SpellForge) &&
               building->isKnownToServer();
    });
}

Building* TroopsLayer::getBuildingByColRow(int column, int row) const {
    return firstAmong(m_buildings, [cell = CPosition{column, row}](const Building* building) {
        // The cell comes from the present position, not from the record, so a building being
        // dragged is found where it is now.
        return Util::cellAt(building->getPosition()) == cell && isLive(building);
    });
}

// The build stores this number once as m_buildingTotal; later calls return less as buildings fall.
// The town hall is left out.
int TroopsLayer::getChildrenBuildingCntExcept() const {
    return static_cast<int>(std::ranges::count_if(m_buildings, [](const Building* building) {
        return Const::isCanAtkBuilding(building->getCode()) && building->getCode() != Code::TownHall &&
               isLive(building);
    }));
}

Building* TroopsLayer::getBuildingByUid(uint64_t uid, bool liveOnly) const {
    return firstAmong(m_buildings, [&](const Building* building) {
        return building->getUid() == uid && (!liveOnly || isLive(building));
    });
}

// The dead are included here, unlike in the searches by code above.
BaseAI* TroopsLayer::getAnAiByCode(int code, int side) const {
    const auto matches = [&](const BaseAI* unit) {
        return unit->getCode() == code && (side == Side::Any || unit->getSide() == side);
    };
    if (Const::isBuilding(code)) return firstAmong(m_buildings, matches);
    return firstAmong(m_soldiers, matches);
}

// A lower y gives a higher z: with 200 children, y 350 gives -150 and y 120 gives 80, so the
// second is drawn in front. The count shifts both kinds equally and does not alter their order.
void TroopsLayer::refresh(bool fast) {
    const auto count = static_cast<float>(getChildrenCount());
    for (Building* building : m_buildings) {
        if (!fast && building->getCode() == Code::Wall) static_cast<Wall*>(building)->refresh();
        building->setZOrder(static_cast<int>(count - depthOf(building)));
    }
    for (SoldierBase* soldier : m_soldiers) soldier->setZOrder(static_cast<int>(count - depthOf(soldier)));
}

void TroopsLayer::refreshWallCloseStatus() {
    Vars::getInstance()->refreshMapData();
    // The tags are cleared in a pass of their own, so that no wall is asked while another building
    // still holds tags from the last call.
    for (Building* building : getChildrenBuilding()) building->m_wallTags.clear();
    for (Building* wall : getBuildingsByCode(Code::Wall)) static_cast<Wall*>(wall)->isCloseWall();
}
