#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/wire/Fields.h"

// Buildings and heroes. Each travels in several forms; a field that a form leaves out reads as 0.
// Times are server seconds.

struct _BuildingDtoData {
    uint64_t uid = 0;  // a local id until the server has confirmed the placement
    int code = 0;
    int level = 0;
    int stateTime = 0;  // when the running construction ends, or the last one ended
    int column = 0;
    int row = 0;
    int repairState = 0;     // 1: damaged in a raid
    int lastActionTime = 0;  // of the running production; for a training queue, the seconds left
    int silverRobbed = 0;    // in the running raid
    int foodRobbed = 0;
    int silverStorage = 0;
    int foodStorage = 0;
    int underConstruction = 0;
    int gemReward = 0;  // for removing this obstacle
    int expReward = 0;
    int flagBuildOneMoreSoldier = 0;             // the soldier code that a full army holds back
    std::vector<std::map<int, int>> trainQueue;  // one {code: count} for each slot
    int ammunition = 0;
    int extraState = 0;  // crossbow tower: 1 air and ground, 0 ground only

    bool operator==(const _BuildingDtoData&) const = default;
};

struct _HeroDtoData {
    uint64_t uid = 0;
    int unitId = 0;  // tag of the hero's unit on the map; local
    int code = 0;
    uint64_t campId = 0;
    int healEndTime = 0;
    int quality = 0;
    int level = 0;
    int exp = 0;
    int star = 0;
    int skillLevel = 0;
    int skillExp = 0;
    // Recruit results only: fragments in place of the hero, or a resource (kind and amount). Once credited, the
    // amount is what the stores kept, and what they had no room for is lost; both local.
    int fragmentFlag = 0;
    int fragmentCount = 0;
    int rewardFlag = 0;
    int rewardKind = 0;
    int rewardValue = 0;
    int rewardLost = 0;
    int talentType = 0;
    int talentLevel = 0;
    int linePosition = 0;  // arena slot 1-5
    uint64_t cityId = 0;

    bool operator==(const _HeroDtoData&) const = default;
};

using BuildingRecords = std::vector<_BuildingDtoData>;
using HeroRecords = std::vector<_HeroDtoData>;

namespace wire {

inline constexpr auto kOwnBuilding = [](auto& io, auto& b) {
    io(b.code, b.uid, b.level, b.column, b.row, b.stateTime, b.lastActionTime, b.silverStorage, b.foodStorage,
       u16(b.underConstruction), u16(b.gemReward), u16(b.expReward), u16(b.repairState), b.flagBuildOneMoreSoldier,
       b.ammunition, u16(b.extraState));
};
bool carriesAmmunition(int buildingCode);
inline constexpr auto kRaidedBuilding = [](auto& io, auto& b) {
    io(b.uid, b.code, b.level, u16(b.underConstruction), b.column, b.row);
    if (carriesAmmunition(b.code)) {
        io(b.ammunition, b.extraState);
    } else {
        io(b.silverStorage, b.foodStorage);
    }
};
inline constexpr auto kVisitedBuilding = [](auto& io, auto& b) {
    io(b.uid, b.code, b.level, b.silverStorage, b.foodStorage, b.column, b.row, i16(b.underConstruction));
};
inline constexpr auto kReplayBuilding = [](auto& io, auto& b) {
    io(b.uid, b.code, b.level, b.column, b.row, b.silverStorage, b.foodStorage, u16(b.underConstruction), b.ammunition,
       u16(b.extraState));
};
// Of a campaign stage or a territory town.
inline constexpr auto kDefenceBuilding = [](auto& io, auto& b) {
    io(b.uid, b.code, b.level, b.column, b.row, u16(b.extraState));
};

inline constexpr auto kHeroCommon = [](auto& io, auto& h) {
    io(h.uid, h.code, h.campId, h.healEndTime, h.quality, h.level, h.exp, h.star, h.skillLevel, h.skillExp);
};
inline constexpr auto kOwnHero = [](auto& io, auto& h) {
    kHeroCommon(io, h);
    io(h.talentType, h.talentLevel, h.linePosition, h.cityId);
};
inline constexpr auto kRecruitedHero = [](auto& io, auto& h) {
    kHeroCommon(io, h);
    io(h.fragmentFlag, h.fragmentCount, h.talentType, h.talentLevel);
};
inline constexpr auto kReplayHero = [](auto& io, auto& h) {
    io(h.code, h.uid, h.campId, h.level, h.star, h.skillLevel);
};
inline constexpr auto kGarrisonHero = [](auto& io, auto& h) {
    kReplayHero(io, h);
    io(h.talentType, h.talentLevel);
};
inline constexpr auto kRaidedHero = [](auto& io, auto& h) {
    kGarrisonHero(io, h);
    io(h.cityId);
};
inline constexpr auto kVisitedHero = [](auto& io, auto& h) {
    io(h.campId, h.code, h.level, h.star, h.talentType, h.talentLevel);
};
inline constexpr auto kArenaHero = [](auto& io, auto& h) {
    io(h.uid, h.code, h.level, h.star, h.skillLevel, h.talentType, h.talentLevel, h.linePosition);
};

}  // namespace wire

struct CodeCount {
    int code = 0;
    int count = 0;

    void fields(auto& io) { io(code, count); }
    bool operator==(const CodeCount&) const = default;
};
using _fragmentsList = CodeCount;  // a stackable item
using _HeroExpPill = CodeCount;

// The cell of a tombstone.
struct Tombstone {
    float x = 0;
    float y = 0;

    void fields(auto& io) { io(wire::i16(x), wire::i16(y)); }
    bool operator==(const Tombstone&) const = default;
};

// The research state of one soldier or spell.
struct _SoldierSpellLevel {
    int code = 0;
    int level = 0;
    int unlockedLevel = 0;
    int researching = 0;
    int secondsLeft = 0;

    void fields(auto& io) { io(code, level, unlockedLevel, researching, secondsLeft); }
    bool operator==(const _SoldierSpellLevel&) const = default;
};
