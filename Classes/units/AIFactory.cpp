/*
 * Turns type codes into units and looks after the units' atlases. createSoldier finds its maker in
 * kSoldierKinds, where a hero is first traced to the soldier it fights like, while createBuilding
 * picks the class in a switch and falls back on the code's family. The checkPlistInit pair loads
 * atlases and keeps those of units in m_unitAtlases under their file names. clearPlistFile empties
 * that map and unloads what it named, so an atlas must pass through checkPlistInit again before
 * its next use.
 */
#include "units/AIFactory.h"

#include <ranges>

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "units/EffectUtil.h"
#include "units/buildings/Barrack.h"
#include "units/buildings/Camp.h"
#include "units/buildings/Decorations.h"
#include "units/buildings/Farm.h"
#include "units/buildings/Fenghuotai.h"
#include "units/buildings/FoodStorage.h"
#include "units/buildings/HeroCamp.h"
#include "units/buildings/Juyitang.h"
#include "units/buildings/Lab.h"
#include "units/buildings/Obstacles.h"
#include "units/buildings/SilverMine.h"
#include "units/buildings/SilverStorage.h"
#include "units/buildings/Spell.h"
#include "units/buildings/TownHall.h"
#include "units/buildings/Wall.h"
#include "units/buildings/WomanHouse.h"
#include "units/soldiers/Boomer.h"
#include "units/soldiers/HeroClasses.h"
#include "units/soldiers/Thiefer.h"
#include "units/towers/ArrowTower.h"
#include "units/towers/FireworksTower.h"
#include "units/towers/Mortar.h"
#include "units/towers/Tesla.h"
#include "units/towers/UniverseTower.h"
#include "units/towers/XBOW.h"
#include "units/traps/OnceFireyGrogn.h"
#include "units/traps/OnceJetFire.h"
#include "units/traps/OncePageryMandarin.h"
#include "units/traps/OnceTrap.h"

namespace {

// The one hero whose atlas changes with its level.
constexpr int kLevelledHero = 26000;

using SoldierMaker = SoldierBase* (*)(int code, int level, int side);

// Gives every class a plain function of one signature, so that the makers can stand in a constexpr
// table.
template <class Class>
SoldierBase* makeAs(int code, int level, int side) {
    return make<Class>(code, level, side);
}

struct SoldierKind {
    int code;
    SoldierMaker soldier;
    SoldierMaker hero;  // null: no hero fights like this soldier
};

constexpr SoldierKind kSoldierKinds[] = {
    {Code::Knifer, makeAs<Knifer>, makeAs<HeroKnifer>},
    {Code::Shooter, makeAs<Shooter>, makeAs<HeroShooter>},
    {Code::Thiefer, makeAs<Thiefer>, nullptr},
    {Code::ShockMachine, makeAs<ShockMachine>, makeAs<HeroShockMachine>},
    {Code::Boomer, makeAs<Boomer>, nullptr},
    {Code::FlyBoom, makeAs<FlyBoom>, makeAs<HeroFlyBoom>},
    {Code::Taoist, makeAs<Taoist>, makeAs<HeroTaoist>},
    {Code::DanceLady, makeAs<DanceLady>, makeAs<HeroDanceLady>},
    {Code::Imortal, makeAs<Imortal>, makeAs<HeroImortal>},
    {Code::Pikka, makeAs<Pikka>, makeAs<HeroPikka>},
};

// An unknown code gives an empty row whose makers are both null, so callers test the maker and not
// the row.
SoldierKind soldierKind(int code) {
    for (const SoldierKind& kind : kSoldierKinds) {
        if (kind.code == code) return kind;
    }
    return {};
}

Building* makeMoneyTree() {
    auto* tree = make<Obstacles>(Code::MoneyTree, 3);
    // The glitter is a child of the tree, so it moves and goes with it.
    auto* glitter = tree->place(Sprite::create(), {.at = {0, 26}, .z = 10001, .scale = 2});
    glitter->runAction(EffectUtil::animateEffect("shu-%d.png", 38, 0.15f, kForever, true));
    return tree;
}

}  // namespace

AIFactory* AIFactory::getInstance() {
    return singleton<AIFactory>();
}

SoldierBase* AIFactory::createSoldier(int code, int level, int side) {
    // This is the final choice for a common soldier. Both hero branches below replace it with a
    // maker from the hero column.
    SoldierMaker maker = soldierKind(code).soldier;
    if (Const::isHeroNpc(code)) {
        const soldierModelData& row = infos().soldierInfo->getSoldierModelData(code, level);
        // A ghost other than 0 is the code of the soldier this hero fights like. With 0 the row's
        // own code is looked up.
        maker = soldierKind(row.ghost != 0 ? row.ghost : row.code).hero;
    } else if (Const::isHero(code)) {
        maker = soldierKind(infos().heroInfo->getHeroModelData(code, level, 1).ghost).hero;
        if (!maker) {
            Log::write("HeroModelData ERROR！code={}", code);
            maker = makeAs<HeroKnifer>;
        }
    }
    if (maker) return maker(code, level, side);
    Log::write("****ERROR CODE={},LV={}", code, level);
    return nullptr;
}

// The level is dropped for traps, obstacles and decorations, whose classes are made without one.
// Codes not named in the switch are tried as obstacles and then as decorations, and anything else
// gives null, so callers must test the result.
Building* AIFactory::createBuilding(int code, int level) {
    switch (code) {
        case Code::TigerCannon: return make<TigerCannon>(level);
        case Code::ArrowTower: return make<ArrowTower>(level);
        case Code::Wall: return make<Wall>(level);
        case Code::Mortar: return make<Mortar>(level);
        case Code::JetFire: return make<OnceJetFire>();
        case Code::FireworksTower: return make<FireworksTower>(level);
        case Code::PitTrap: return make<OnceTrap>();
        case Code::UniverseTower: return make<UniverseTower>(level);
        case Code::PageryMandarin: return make<OncePageryMandarin>();
        case Code::FireyGrogn: return make<OnceFireyGrogn>();
        case Code::Tesla: return make<Tesla>(level);
        case Code::XBow: return make<XBOW>(level);
        case Code::SilverMine: return make<SilverMine>(level);
        case Code::SilverStorage: return make<SilverStorage>(level);
        case Code::Farm: return make<Farm>(level);
        case Code::FoodStorage: return make<FoodStorage>(level);
        case Code::WomanHouse: return make<WomanHouse>(level);
        case Code::Barrack: return make<Barrack>(level);
        case Code::Camp: return make<Camp>(level);
        case Code::Lab: return make<Lab>(level);
        case Code::SpellForge: return make<Spell>(level);
        case Code::HeroCamp: return make<HeroCamp>(level);
        case Code::Juyitang: return make<Juyitang>(level);
        case Code::Fenghuotai: return make<Fenghuotai>(level);
        case Code::TownHall: return make<TownHall>(level);
        case Code::MoneyTree: return makeMoneyTree();
        // Has to be caught before the general rule for decorations at the end, which would pass 2
        // and not 4.
        case Code::GrandDecoration: return make<Decorations>(code, 4);
        default: break;
    }
    if (Const::isObstaclesBuilding(code)) {
        // The size comes from the width in the level 1 row. A width of 0 or less gives null and no
        // obstacle.
        const int size = infos().buildingsInfo->getBuildingModelData(code, 1).width;
        return size > 0 ? make<Obstacles>(code, size) : nullptr;
    }
    return Const::isDecorationBuilding(code) ? make<Decorations>(code, 2) : nullptr;
}

// Divides and rounds up, so the first level of each group already shows the new picture. At two
// levels a picture, level 5 gives 2 + 1 = 3, and a HeroCamp of level 7 gives 7 / 3 = 2, plus 1,
// also 3. Level 0 gives 0.
int AIFactory::getAiLevelImage(int level, int code) {
    int levelsPerPicture = 2;
    if (code == Code::Juyitang) levelsPerPicture = 1;
    if (code == Code::HeroCamp) levelsPerPicture = 3;
    if (code == Code::Fenghuotai) levelsPerPicture = 200;
    return level / levelsPerPicture + (level % levelsPerPicture > 0 ? 1 : 0);
}

bool AIFactory::hasTurret(int code) {
    return code == Code::TigerCannon || code == Code::Mortar || code == Code::XBow;
}

void AIFactory::checkPlistInit(const std::string& atlas) {
    // Every frame of an animation asks for its unit's atlas.
    if (StringUtil::toInt(atlas) == 0) {
        // Other atlases are loaded but not entered in the map, so clearPlistFile leaves them
        // alone.
        Pictures::loadAtlas(atlas);
    } else if (!m_unitAtlases.contains(atlas)) {
        m_unitAtlases.emplace(atlas, Pictures::holdAtlas(atlas));
    }
}

void AIFactory::checkCommonPlistInit(const std::string& atlas) {
    checkPlistInit(atlas);
    // No method of this class takes anything out of this list, and each call adds another entry,
    // so one call per atlas is enough.
    m_commonPictures.push_back(Pictures::holdAtlas(atlas));
}

void AIFactory::checkPlistInit(int code, int level) {
    if (hasTurret(code) || code == kLevelledHero) {
        // A level 5 unit of code 26000 asks for 26000-3.plist, since getAiLevelImage turns 5 into
        // 3. Units without level pictures use their bare code, with -1 after it for small
        // soldiers.
        checkPlistInit(fmt::format("{}-{}.plist", code, getAiLevelImage(level, code)));
    } else {
        checkPlistInit(fmt::format("{}{}.plist", code, Const::isSmallSoldier(code) ? "-1" : ""));
    }
}

void AIFactory::clearPlistFile() {
    // What they hold goes first, or unloading could free nothing.
    const std::vector<std::string> atlases(std::views::keys(m_unitAtlases).begin(),
                                           std::views::keys(m_unitAtlases).end());
    // The names were copied out first because this destroys the keys that the loop below needs.
    m_unitAtlases.clear();
    for (const std::string& atlas : atlases) {
        Pictures::unloadAtlas(atlas);
        Log::write("clear.......{},{}", atlas, StringUtil::replace(atlas, "plist", "pvr.ccz"));
    }
}

void AIFactory::clearMyHeroPlistFile() {
    for (const _HeroDtoData& hero : Database::getInstance()->heroDtoDatas) {
        const std::string atlas = fmt::format("{}.plist", hero.code);
        // Erased before the unloading for the same reason as in clearPlistFile. A hero whose atlas
        // is not in the map is no problem, as erase then does nothing.
        m_unitAtlases.erase(atlas);
        Pictures::unloadAtlas(atlas);
    }
}
