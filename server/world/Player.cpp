/*
 * Hands out ids and looks up a player's buildings, heroes and unit levels. The lookups return
 * pointers to the player's own entries, or null, so none should be kept across adding or removing
 * entries.
 */
#include "server/world/Player.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rules/Conf.h"
#include "data/rules/Const.h"

namespace server {
namespace {

constexpr uint64_t kFirstSerial = 1000;

// Returns the first match. Items may be deduced as const, which lets both versions of
// firstBuilding share it.
template <class Items, class Value, class Member>
auto* find(Items& items, Value value, Member member) {
    const auto found = std::ranges::find(items, value, member);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// The first id of player 5 is 1001 * 65536 + 5 = 65601541. The serial is raised before use, so no
// number repeats.
uint64_t Player::newId() {
    // A client builds its own ids on the low 16 bits of its town hall's, so those bits tell the players apart.
    return (kFirstSerial + ++lastSerial) << 16 | static_cast<uint16_t>(id);
}

// An id of 0 asks for a new one; any other is kept.
Building& Player::add(Building building) {
    if (building.id == 0) building.id = newId();
    return buildings.emplace_back(std::move(building));
}

Building* Player::findBuilding(uint64_t buildingId) {
    return find(buildings, buildingId, &Building::id);
}

Hero* Player::findHero(uint64_t heroId) {
    return find(heroes, heroId, &Hero::id);
}

Building* Player::firstBuilding(int code) {
    return find(buildings, code, &Building::code);
}

const Building* Player::firstBuilding(int code) const {
    return find(buildings, code, &Building::code);
}

int Player::countBuildings(int code) const {
    return static_cast<int>(std::ranges::count(buildings, code, &Building::code));
}

// Without a town hall the level is 0.
int Player::townHallLevel() const {
    const Building* townHall = firstBuilding(Code::TownHall);
    return townHall ? townHall->level : 0;
}

// A code without an entry is at level 1.
int Player::levelOf(int code) const {
    const auto found = lab.levels.find(code);
    return found == lab.levels.end() ? 1 : found->second;
}

std::string Player::shownName() const {
    return name.empty() ? tr("lord.unnamed", id) : name;
}

}  // namespace server
