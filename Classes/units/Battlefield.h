#pragma once

#include <numbers>

#include "scene/AllWarLayer.h"
#include "scene/EffectLayer.h"
#include "scene/LogicThread.h"
#include "units/Building.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

// What fighting units ask of the map that they fight on. For source files only.
namespace Battlefield {

// Pixels in a hundredth of a cell, the unit of the tables' ranges.
constexpr float kRangeScale = 0.59388f;
constexpr float kOutOfReach = 99999;

inline WarType warType() {
    return troopsLayer().m_warType;
}

inline bool isReplay() {
    return warType() == WarType::Replay;
}

// The end of a battle switches all fighting off.
inline bool isTicking() {
    return LogicThread::getInstance()->isEnabled();
}

inline EffectLayer& overUnits() {
    return *mainScene().m_effectLayerTop;
}

inline EffectLayer& underUnits() {
    return *mainScene().m_effectLayerMid;
}

inline void shake(int frames) {
    mainScene().m_allWarLayer->earthquake(frames);
}

inline bool isAlive(const BaseAI* unit) {
    return unit && unit->getHp() > 0 && unit->getDeathTime() == 0;
}

inline bool isSoldier(const BaseAI& unit) {
    return Const::whatCode(unit.getCode()) == CodeKind::Soldier;
}

inline bool isAirborne(const BaseAI& unit) {
    return isSoldier(unit) && static_cast<const SoldierBase&>(unit).m_stats.isFlying;
}

// Null for a unit of the other kind.
inline SoldierBase* asSoldier(BaseAI* unit) {
    return unit && isSoldier(*unit) ? static_cast<SoldierBase*>(unit) : nullptr;
}

inline Building* asBuilding(BaseAI* unit) {
    return unit && Const::isBuilding(unit->getCode()) ? static_cast<Building*>(unit) : nullptr;
}

// Decorations, obstacles and traps, which nothing can harm.
inline bool isScenery(const BaseAI& unit) {
    const int code = unit.getCode();
    return Const::isDecorationBuilding(code) || Const::isObstaclesBuilding(code) || Const::isTrapsBuilding(code);
}

inline float distance(const BaseAI& from, const BaseAI& to) {
    return from.getPosition().distanceTo(to.getPosition());
}

// Degrees clockwise from straight up.
inline float bearingOf(Vec2 way) {
    return std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>;
}

// Where a missile flies to: up a building's wall, or that far above a figure's body.
inline Vec2 aimPoint(BaseAI& target, float aboveBody) {
    const Building* building = asBuilding(&target);
    return target.getPosition() +
           Vec2{0, building ? building->getSize() * Grid::kTileHeight * 0.2f : target.getBodyHeight() + aboveBody};
}

// True, and stamps the time, when the last stamp is more than that old or was never made.
inline bool isDue(int& lastTime, int now, int intervalMs) {
    if (lastTime != 0 && now - lastTime <= intervalMs) return false;
    lastTime = now;
    return true;
}

// Buildings, then soldiers, without the guards on towers. Nothing may be killed during the walk.
template <class Visit>
void forEachUnit(Visit visit) {
    const TroopsLayer& troops = troopsLayer();
    for (Building* building : troops.allBuildings()) visit(static_cast<BaseAI*>(building));
    for (SoldierBase* soldier : troops.allSoldiers()) visit(static_cast<BaseAI*>(soldier));
}

// A list that stays good for the frame, whatever dies meanwhile.
template <class Wanted>
std::vector<BaseAI*> unitsWhere(Wanted wanted) {
    std::vector<BaseAI*> found;
    forEachUnit([&](BaseAI* unit) {
        if (wanted(unit)) found.push_back(unit);
    });
    return found;
}

// Of equally near units the first wins.
template <class Units, class Wanted>
BaseAI* nearestAmong(const Units& units, Vec2 point, Wanted wanted) {
    BaseAI* nearest = nullptr;
    float least = kOutOfReach;
    for (BaseAI* unit : units) {
        const float away = point.distanceTo(unit->getPosition());
        if (away >= least || !wanted(unit, away)) continue;
        nearest = unit;
        least = away;
    }
    return nearest;
}

// The same over the whole map, but a later unit must be nearer than the whole part of the best distance so far.
template <class Wanted>
BaseAI* roughlyNearest(Vec2 point, Wanted wanted) {
    BaseAI* nearest = nullptr;
    float least = kOutOfReach;
    forEachUnit([&](BaseAI* unit) {
        const float away = point.distanceTo(unit->getPosition());
        if (away >= least || !wanted(unit)) return;
        nearest = unit;
        least = std::trunc(away);
    });
    return nearest;
}

// Plays an animation once over the units.
inline Sprite* playOverUnits(const Action& animation, Vec2 position, float scale = 1) {
    Sprite* effect = overUnits().place(Sprite::create(), {.at = position, .scale = scale});
    effect->runAction(act::sequence(animation, act::removeSelf()));
    return effect;
}

}  // namespace Battlefield
