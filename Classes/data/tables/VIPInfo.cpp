/*
 * Loads the VIP levels and their effects, and works out what a player's standing is worth. A level
 * holds effect ids, which are resolved in the effect map at lookup time, so the order in which
 * init reads the two files does not matter. The speed and resource bonuses are fixed in code by
 * level and ignore the effect table.
 */
#include "data/tables/VIPInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "data/tables/TableLine.h"

namespace {

bool lists(const _VIPEffect& effect, int value) {
    return std::ranges::count(effect.values, value) > 0;
}

}  // namespace

VipStanding VipStanding::of(int level, int vipState, int64_t vipEndTime, int64_t serverTime) {
    constexpr int kUnlimited = -1;
    constexpr int kTimed = 2;
    // State -1 is active whatever the end time. State 2 ends at vipEndTime itself: with an end of
    // 100, it holds at 99 but not at 100.
    return {level, vipState == kUnlimited || (vipState == kTimed && serverTime < vipEndTime)};
}

void VIPInfo::init() {
    forEachLine("vrl_vip.csv", Header::NamesOnly, [this](const TableLine& line) {
        const int level = line.number("level");
        // The id list is read by position, from the second cell, so moving that column would break
        // it.
        m_vips[level] = {level, std::string(line.text("effectId")), Parse::toInts(line.cell(1))};
    });
    forEachLine("vrl_vip_effect.csv", Header::NamesOnly, [this](const TableLine& line) {
        const int id = line.number("id");
        // The values come from the fourth cell by position; the effect text is left empty.
        m_effects[id] = {.id = id, .type = line.number("type"), .values = Parse::toInts(line.cell(3))};
    });
}

int VIPInfo::getVIPExp(int level) {
    return getVIPExp(level, Conf::language());
}

int VIPInfo::getVIPExp(int level, const Conf& language) {
    return Const::inRange(level, 1, kMaxLevel) ? language.getPropNumber(fmt::format("vip.exp.{}", level)) : 0;
}

int VIPInfo::getVipEffectValue(int level, int type) const {
    for (const int id : rowOrEmpty(m_vips, level).effectIds) {
        const _VIPEffect& effect = rowOrEmpty(m_effects, id);
        // The first match in the level's own id order wins, and effects without values are passed
        // over.
        if (effect.type == type && !effect.values.empty()) return effect.values.front();
    }
    return 1;
}

int VIPInfo::getBuildingAvailableLevel(int code) const {
    return lowestLevelWith(
        [=](const _VIPEffect& effect) { return effect.type == VipEffect::Buildings && lists(effect, code); });
}

int VIPInfo::getAvailableLevel(int value) const {
    return lowestLevelWith([=](const _VIPEffect& effect) { return lists(effect, value); });
}

int VIPInfo::lowestLevelWith(const std::function<bool(const _VIPEffect&)>& matches) const {
    // The map runs from low to high levels, so the first match is the lowest.
    for (const auto& [level, vip] : m_vips) {
        if (std::ranges::any_of(vip.effectIds, [&](int id) { return matches(rowOrEmpty(m_effects, id)); }))
            return level;
    }
    return 0;
}

int VIPInfo::getVipSpeedXbyType(VipSpeed kind, int code, VipStanding vip) const {
    if (!vip.active) return 1;
    // Each bonus lasts until the next step: level 6 still gives 5.
    if (kind == VipSpeed::Research) return vip.level >= 8 ? 20 : vip.level >= 5 ? 5 : vip.level >= 2 ? 2 : 1;
    if (Const::isSpellBullet(code)) return vip.level >= 9 ? 20 : vip.level >= 6 ? 10 : vip.level >= 3 ? 2 : 1;
    // Higher levels speed up ever larger soldiers.
    const int space = m_infos.soldierInfo->getSoldierModelData(code, 1).housingSpace;
    // Below level 4 the limit is 5 housing spaces, from 4 it is 15, and from 7 there is none. A
    // soldier of 8 spaces trains at 1 on level 3 and at 10 on level 4.
    return vip.level >= 7 || space <= (vip.level >= 4 ? 15 : 5) ? 10 : 1;
}

float VIPInfo::getVipResOutputSpeedXbyType(int resourceType, VipStanding vip) {
    const bool boosted = resourceType == VipOutput::Food || resourceType == VipOutput::Silver;
    return vip.active && boosted && vip.level >= 3 ? 1.1f : 1.0f;
}

float VIPInfo::getVipGrabResLimitAddXbyType(int resourceType, VipStanding vip) {
    if (!vip.active || resourceType != ResourceType::Food) return 1.0f;
    // Tested from the top down, so level 12 fails the first test and gets 1.05.
    return vip.level >= 14 ? 1.1f : vip.level >= 11 ? 1.05f : vip.level >= 8 ? 1.02f : 1.0f;
}
