#pragma once

#include "data/rules/ResourceType.h"
#include "data/rules/WarType.h"

// The type code of every building, unit, spell and item that the program knows by name.
namespace Code {
enum : int {
    TigerCannon = 11000,
    ArrowTower = 11001,
    Wall = 11002,
    Mortar = 11003,
    JetFire = 11004,  // firecracker trap
    FireworksTower = 11005,
    PitTrap = 11006,
    UniverseTower = 11007,   // wizard tower
    PageryMandarin = 11008,  // flying-strike trap
    FireyGrogn = 11009,      // gunpowder barrel
    Tesla = 11010,           // hidden tower
    XBow = 11011,

    SilverMine = 12000,
    SilverStorage = 12001,
    Farm = 12002,
    FoodStorage = 12003,
    WomanHouse = 12004,  // workers' house

    Barrack = 13000,
    Camp = 13001,
    Lab = 13002,
    SpellForge = 13003,
    HeroCamp = 13004,
    Juyitang = 13005,    // hero hall
    Fenghuotai = 13006,  // beacon tower

    FirstObstacle = 14000,
    TreasureObstacle = 14200,
    MoneyTree = 14300,
    LastObstacle = 14301,

    FirstDecoration = 15000,
    GrandDecoration = 15060,  // the only one of four cells a side
    LastDecoration = 15063,

    TownHall = 16000,

    Knifer = 21000,
    Shooter = 21001,
    Thiefer = 21002,
    ShockMachine = 22000,
    Boomer = 22001,
    FlyBoom = 22002,
    Taoist = 22003,
    DanceLady = 23000,
    Imortal = 23001,
    Pikka = 23002,

    SmallExpPill = 24100,
    MediumExpPill = 24101,
    LargeExpPill = 24102,

    FirstHero = 25000,
    SmallMaterial = 25045,
    MediumMaterial = 25046,
    LargeMaterial = 25047,
    LastHero = 26999,

    RockSpell = 31000,
    HealSpell = 31001,
    RageSpell = 31002,  // divine soldiers
    JumpSpell = 31003,

    RecruitCard = 199,
    GrandRecruitCard = 1688,
};

inline constexpr int kSoldiers[] = {Knifer,  Shooter, Thiefer,   ShockMachine, Boomer,
                                    FlyBoom, Taoist,  DanceLady, Imortal,      Pikka};
inline constexpr int kSpells[] = {RockSpell, HealSpell, RageSpell, JumpSpell};
}  // namespace Code

enum class CodeKind { None = 0, Building = 1, Soldier = 2, Spell = 4 };

// What the range of a type code says about it.
namespace Const {

inline constexpr int kGridSize = 41;
inline constexpr int kTalentTypes = 18;

// Loads the test armies and puts them into every battle.
inline bool m_isLevelDesign = false;

constexpr bool inRange(int value, int first, int last) {
    return value >= first && value <= last;
}

// The materials lie inside the hero range.
constexpr bool isHero(int code) {
    return inRange(code, Code::FirstHero, Code::LastHero);
}
constexpr bool isMaterial(int code) {
    return inRange(code, Code::SmallMaterial, Code::LargeMaterial);
}
// Of each kind, in a player's bag.
inline constexpr int kMaxExpPills = 999;
constexpr bool isExpPill(int code) {
    return inRange(code, Code::SmallExpPill, Code::LargeExpPill);
}
constexpr bool isJingYanDan(int code) {
    return isExpPill(code);
}
constexpr bool isCard(int code) {
    return code == Code::RecruitCard || code == Code::GrandRecruitCard;
}
constexpr bool isHeroNpc(int code) {
    return inRange(code, 27000, 27999) || inRange(code, 73000, 73999);
}
constexpr bool isSmallSoldier(int code) {
    return inRange(code, Code::Knifer, Code::Pikka);
}
constexpr bool isSpellBullet(int code) {
    return inRange(code, Code::RockSpell, Code::JumpSpell);
}
constexpr bool isBuilding(int code) {
    return inRange(code, Code::TigerCannon, Code::TownHall);
}
constexpr bool isDecorationBuilding(int code) {
    return inRange(code, Code::FirstDecoration, Code::LastDecoration);
}
constexpr bool isObstaclesBuilding(int code) {
    return inRange(code, Code::FirstObstacle, Code::LastObstacle);
}

// Heroes count as soldiers.
constexpr CodeKind whatCode(int code) {
    if (isBuilding(code)) return CodeKind::Building;
    if (isSmallSoldier(code) || isHeroNpc(code) || isHero(code)) return CodeKind::Soldier;
    return isSpellBullet(code) ? CodeKind::Spell : CodeKind::None;
}

// Every building that holds silver or food, the producers included.
constexpr bool isResourceStorageBuilding(int code) {
    return inRange(code, Code::SilverMine, Code::FoodStorage) || code == Code::Fenghuotai || code == Code::TownHall;
}

constexpr bool isTrapsBuilding(int code) {
    return code == Code::JetFire || code == Code::PitTrap || code == Code::PageryMandarin || code == Code::FireyGrogn;
}

// The buildings that soldiers choose as targets.
constexpr bool isCanAtkBuilding(int code) {
    return isBuilding(code) && !isDecorationBuilding(code) && !isObstaclesBuilding(code) && !isTrapsBuilding(code) &&
           code != Code::Wall;
}

// Asks the game's talent table for the highest level.
bool isTalent(int type, int level);

constexpr bool colRowVerify(int column, int row) {
    return inRange(column, 0, kGridSize - 1) && inRange(row, 0, kGridSize - 1);
}

// Anything with an x and a y; fractions are cut off towards zero.
template <class Point>
constexpr bool colRowVerify(const Point& cell) {
    return cell.x > -1 && cell.x < kGridSize && cell.y > -1 && cell.y < kGridSize;
}

constexpr float getInitZoomRate(WarType war) {
    return war == WarType::Invasion || war == WarType::Replay ? 0.4f : 0.8f;
}

}  // namespace Const
