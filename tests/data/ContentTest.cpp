// What the program takes for granted about the shipped tables and texts.
#include <gmock/gmock.h>

#include "data/rules/Campaign.h"
#include "data/rules/Conf.h"
#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "support/driver/Driver.h"

namespace {

using testing::IsSupersetOf;
constexpr int kTopHall = 18;
constexpr size_t kHeroes = 24;  // that can be owned; the hero table also holds the pills and the materials
// What the game asks of every VIP level.
constexpr int kVipEffectsRead[] = {VipEffect::StaminaPurchases, VipEffect::StageResets, VipEffect::SweepTickets};

// A rule is a plain function pointer, so the lambda that RULE makes can capture nothing. Whatever
// a rule needs besides `row` must come from a function at namespace scope, which is why the small
// helpers below exist.
template <class Row>
struct Rule {
    // The source text of the expression, printed when a row breaks it.
    const char* says;
    bool (*holds)(const Row&);
};

// Each rule is one expression over `row`.
#define RULE(...)                                                         \
    {                                                                     \
#__VA_ARGS__, [](const auto& row) -> bool { return __VA_ARGS__; } \
    }

// Runs every rule on every row and uses EXPECT throughout, so one run lists all broken rows. A
// later rule therefore also sees rows that an earlier rule has already refused.
template <class Key, class Row>
void checkRows(const std::map<Key, Row>& rows, const std::vector<Rule<Row>>& rules) {
    // Without this a table that failed to load would pass, since the loop would have nothing to
    // check.
    EXPECT_FALSE(rows.empty());
    for (const auto& [key, row] : rows) {
        for (const auto& rule : rules) EXPECT_TRUE(rule.holds(row)) << "row " << key << " breaks: " << rule.says;
    }
}

// The tests tell a missing row by its code: they compare the code of the answer with 0 or with the
// one asked for.
const buildingModelData& building(int code, int level = 1) {
    return infos().buildingsInfo->getBuildingModelData(code, level);
}
const soldierModelData& soldier(int code, int level = 1) {
    return infos().soldierInfo->getSoldierModelData(code, level);
}
const spellModelData& spell(int code, int level = 1) {
    return infos().spellInfo->getSpellModelData(code, level);
}
// Unlike the three lookups above this returns by value, so a reference into the result must not
// outlive the expression.
heroModelData hero(int code) {
    return infos().heroInfo->getHeroModelData(code, 1, 1);
}
const PveCheckpointsInfo& stages() {
    return *infos().pveCheckpointsInfo;
}
int allowed(int hall, int code) {
    return infos().townHallLevelInfo->getBuildingNumForTownLevel(hall, code);
}

bool among(int value, std::initializer_list<int> values) {
    return std::ranges::count(values, value) > 0;
}
// Joins the two with a dot: "code" and 24100 look for the key "code.24100".
bool hasText(std::string_view prefix, int code) {
    return Conf::language().has(fmt::format("{}.{}", prefix, code));
}
// A row in the hero table is not enough, as pills and materials are there too; a nonzero `recruit`
// sets the heroes apart. Soldiers are judged by their level 1 row.
bool isFighter(int code) {
    return hero(code).recruit != 0 || soldier(code).hitpoints > 0;
}
// Wider than isFighter: any row of the hero table will do, and so will a card.
bool isItem(int code) {
    return hero(code).code != 0 || Const::isCard(code);
}
// Zero means that no stage is named, which is allowed.
bool isStageOrNone(int id) {
    return id == 0 || stages().isPveCheckpointsDataExist(id);
}
// Those that must stand next to their target to strike it.
bool isMelee(int ghost) {
    return among(ghost, {Code::Knifer, Code::Thiefer, Code::ShockMachine, Code::Boomer, Code::Pikka});
}
// The classes that a hero or a hero NPC may have: the small soldiers without these two.
bool hasHeroClass(int ghost) {
    return Const::isSmallSoldier(ghost) && !among(ghost, {Code::Thiefer, Code::Boomer});
}
bool isScenery(int code) {
    return Const::isObstaclesBuilding(code) || Const::isDecorationBuilding(code) || Const::isTrapsBuilding(code);
}

// The expected width of a building. The first match wins, so a code named in one of the first two
// lines keeps that size even if isDecorationBuilding also accepts it. Anything not named is 3
// wide.
int footprint(int code) {
    if (among(code, {Code::Wall, Code::JetFire, Code::PitTrap, Code::PageryMandarin})) return 1;
    if (among(code, {Code::TownHall, Code::WomanHouse, Code::Lab, Code::Fenghuotai, Code::GrandDecoration})) return 4;
    if (among(code, {Code::Tesla, Code::FireyGrogn}) || Const::isDecorationBuilding(code)) return 2;
    return code == Code::Camp ? 5 : 3;
}

// The most silver or food (their storages are alike) that a town of this level can hold.
int capacityAt(int hall) {
    // Takes the best storage that this hall level can build and assumes that every allowed storage
    // is of that level. With room for 5000 in the best one and two allowed, the storages would add
    // 10000.
    int best = 0;
    for (const auto& [key, row] : infos().buildingsInfo->rows()) {
        if (row.code == Code::FoodStorage && row.townHallLevel <= hall) best = std::max(best, row.maxStoredFood);
    }
    // The town hall is read at level 1 whatever `hall` is. That works because a rule for buildings
    // holds its store at 1000 on every level.
    return building(Code::TownHall).maxStoredFood + best * allowed(hall, Code::FoodStorage);
}

// Research is priced from the level below the one that it reaches.
template <class Row>
bool isAffordable(const Row& row, const Row& next) {
    // The price is in the current row, but the lab level needed is in the next one. The lab's own
    // row then says which town hall it takes, and that hall's capacity is the limit. The last
    // level has no next row and passes.
    return next.code == 0 || row.upgradeCost <= capacityAt(building(Code::Lab, next.laboratoryLevel).townHallLevel);
}

// Codes are held as text and parsed first. An empty list passes, so a rule that needs a drop must
// ask for it separately, as the one for hero fragments does.
bool dropsAreSound(const std::vector<_FragmentsDatas>& drops, bool (*isKind)(int)) {
    return std::ranges::all_of(drops, [=](const auto& drop) {
        return isKind(Parse::toInt(drop.code)) && isItem(Parse::toInt(drop.code)) && drop.percent > 0 && drop.count > 0;
    });
}

// Every star that a hero can reach adds hit points per level, more than the star before, and damage of its sign.
bool growsAtEveryStar(const heroModelData& row) {
    constexpr size_t kHitpoints = 1, kDamage = 4;
    const auto& growth = row.starGrowth;
    // Starts at 1 because each star is compared with the one before it.
    for (int star = 1; star <= infos().heroSoul->getMaxStarLv(); ++star) {
        // The product is above zero only if both have the same sign, so a hero with negative
        // damage must grow by negative amounts. Zero growth or zero damage fails.
        if (growth[kHitpoints][star] <= growth[kHitpoints][star - 1] || growth[kDamage][star] * row.damage <= 0)
            return false;
    }
    return true;
}

// A place between two brackets would win nothing.
bool bracketsRunOnFromFirstPlace(int type) {
    // The place at which the next bracket has to begin. Brackets 1-1, 2-3 and 4-10 move it from 1
    // to 2, 4 and 11, while 5-10 after 2-3 would leave out place 4 and fail.
    int next = 1;
    for (const auto& bracket : infos().rankRewardInfo->getRewardDataByType(type)) {
        if (bracket.ranking != next || bracket.rankingEnd < bracket.ranking) return false;
        next = bracket.rankingEnd + 1;
    }
    // Still 1 if the type has no brackets at all, which counts as a failure.
    return next > 1;
}

// Type 1 gives a resource, so its code must lie from Yuanbao to Food; with any other type the code
// must be an item. An empty gift fails, though all_of alone would let it through.
bool giftIsSound(const giftModelData& row) {
    return !row.items.empty() && std::ranges::all_of(row.items, [](const gift& item) {
        return item.type == 1 ? Const::inRange(item.code, ResourceType::Yuanbao, ResourceType::Food)
                              : isItem(item.code);
    });
}

// Loads the tables and the Chinese texts before each test body, as gtest builds a new fixture for
// every test. The helpers above read both through global accessors and so depend on this having
// run.
class Content : public Driver {
protected:
    Content() {
        infos().load();
        Conf::loadLanguage("lang_zh.conf");
    }
};

TEST_F(Content, FilesAreRectangularAndHaveEveryColumnThatIsRead) {
    engine::Log::toFile(tempDir() / "tables.log");
    // The constructor has already loaded the tables, but before the log went to this file. Loading
    // again puts the messages where the test can read them.
    infos().load();
    // A log that can't be read or is empty must not pass for one without complaints, so "from
    // local" has to be in it as well as "no column" absent.
    EXPECT_THAT(engine::Files::read(tempDir() / "tables.log"),
                testing::Optional(
                    testing::AllOf(testing::HasSubstr("from local"), testing::Not(testing::HasSubstr("no column")))));
    for (const auto& path : engine::Files::listResources(".csv")) {
        const std::string text = *engine::Files::read(path);
        // Lines are split at "\n" alone, so a carriage return would stay at the end of the last
        // cell.
        EXPECT_EQ(text.find('\r'), std::string::npos) << path;
        const auto lines = Parse::split(text, "\n");
        for (size_t i = 2; i < lines.size(); ++i)
            EXPECT_EQ(std::ranges::count(lines[i], ','), std::ranges::count(lines[0], ',')) << lines[i];
    }
}

// Above level 1 each row is compared with the one below it: same resource, fewer hit points. Costs
// must fit the storages of the hall that the row asks for, except for obstacles and whatever is
// paid in Yuanbao.
TEST_F(Content, BuildingsFormAffordableLadders) {
    // Obstacles are exempt from several rules because no hall grants them; they need a build time
    // instead. A TownHall row may ask at most for the level before it, so level 5 may ask for hall
    // 4, and levels 1 and 2 for hall 1. The XBow's food must be a multiple of 1500: 3000 passes,
    // 2000 does not.
    checkRows(
        infos().buildingsInfo->rows(),
        {
            RULE(hasText("code", row.code) && (Const::isObstaclesBuilding(row.code) || hasText("memo", row.code))),
            RULE(row.lv == 1 || building(row.code, row.lv - 1).buildResource == row.buildResource),
            RULE(row.lv == 1 || building(row.code, row.lv - 1).hitpoints < row.hitpoints),
            RULE(row.width == footprint(row.code) ||
                 (Const::isObstaclesBuilding(row.code) && row.code != Code::MoneyTree)),
            RULE(isScenery(row.code) ? row.hitpoints == 0 && row.lv == 1 : row.hitpoints > 0),
            RULE(row.destructionXP == row.combatPower),
            RULE(Const::isObstaclesBuilding(row.code) ? row.buildTime >= 1 : allowed(row.townHallLevel, row.code) > 0),
            RULE(Const::isObstaclesBuilding(row.code) || row.buildResource == ResourceType::Yuanbao ||
                 row.buildCost <= capacityAt(row.townHallLevel)),
            RULE(row.lv > 1 || row.vipLevel == infos().vipInfo->getBuildingAvailableLevel(row.code)),
            RULE(row.damage == 0 || (row.damagePerHit > 0 && row.attackRange > row.minAttackRange &&
                                     row.airTargets + row.groundTargets > 0)),
            RULE(row.code != Code::TownHall || (row.maxStoredGold == 1000 && row.maxStoredFood == 1000 &&
                                                row.townHallLevel <= std::max(1, row.lv - 1))),
            RULE(row.code != Code::Wall || row.buildTime == 0),
            RULE(row.code != Code::Mortar || row.attackSpeed >= 1600),
            RULE(row.code != Code::XBow || (row.maxStoredFood > 0 && row.maxStoredFood % 1500 == 0)),
            RULE(row.code != Code::Fenghuotai ||
                 (row.maxStoredGold > 0 && row.maxStoredFood > 0 && Const::inRange(row.unitProduction, 1, 4))),
            RULE(!among(row.code, {Code::SilverMine, Code::Farm}) || (row.resourceMax > 0 && row.resourcePerHour > 0)),
            RULE(!among(row.code, {Code::ArrowTower, Code::UniverseTower}) ||
                 infos().towerGuyInfo->getTowerGuyModelData(row.code, row.lv).guyCnt > 0),
            RULE(!Const::isTrapsBuilding(row.code) ||
                 infos().onceBuildingsInfo->getOnceBuildingModelData(row.code, 1).buildCost == row.buildCost),
        });
    // Together with the rule above that asks for more than zero, this gives every tower level one
    // to three guys. ArrowTower is manned by Shooter and any other tower here by Taoist, and the
    // soldier's row must exist at the guy's level.
    checkRows(infos().towerGuyInfo->rows(),
              {RULE(row.guyCnt <= 3 &&
                    soldier(row.code == Code::ArrowTower ? Code::Shooter : Code::Taoist, row.guyLv).code != 0)});
    // Both ends are included. checkRows sees only rows that are there, so a building lost from the
    // table has to be looked for by its code.
    for (const auto& [first, last] :
         {std::pair{11000, 11011}, {12000, 12004}, {13000, 13006}, {14200, 14200}, {14300, 14300}}) {
        for (int code = first; code <= last; ++code) EXPECT_EQ(building(code).code, code);
    }
    // A town that grows never holds more of a building than it may.
    for (int hall = 2; hall <= kTopHall; ++hall) {
        // Walks what the lower hall lists, so a building that first appears at the higher hall is
        // not compared.
        for (const auto& [code, count] : infos().townHallLevelInfo->getTownHallLevelModelData(hall - 1))
            EXPECT_GE(allowed(hall, code), count) << code << " at town hall " << hall;
    }
    EXPECT_EQ(infos().buildingsInfo->getMaxLvModelData(Code::TownHall).lv, kTopHall);
    // The soldier and spell test asks for everything at lab level 6 and counts on that being the
    // last.
    EXPECT_EQ(infos().buildingsInfo->getMaxLvModelData(Code::Lab).lv, 6);
}

// DanceLady must have negative damage, as HealSpell must below. A hero NPC borrows the look of the
// hero in `image` and must share that hero's class, while every other soldier has its own code
// there. Hero NPCs are not trained or researched, so the rules on resources, times and prices pass
// them over.
TEST_F(Content, SoldiersAndSpellsCanMoveFightAndBeResearched) {
    checkRows(
        infos().soldierInfo->rows(),
        {
            RULE(hasText("code", row.code) && (row.lv == 1 || soldier(row.code, row.lv - 1).code != 0)),
            RULE(row.speed >= 63 && row.attackSpeed > 500 && row.hitpoints > 0),
            RULE(row.code == Code::DanceLady ? row.damagePerHit < 0 && row.damageRadius > 0 : row.damagePerHit > 0),
            RULE(!isMelee(row.ghost) || row.attackRange < 100),
            RULE(row.code != Code::Boomer || row.preferedTargetBuilding.find("11002") != std::string::npos),
            RULE(row.preferedTargetBuilding != "0" && isStageOrNone(row.unlockID)),
            RULE(Const::isHeroNpc(row.code) ? hasHeroClass(row.ghost) && hero(row.image).ghost == row.ghost
                                            : row.image == row.code),
            RULE(Const::isHeroNpc(row.code) ||
                 (row.trainingResource == 4 && row.upgradeResource == 4 && row.unlockResource == 2)),
            RULE(Const::isHeroNpc(row.code) ||
                 (row.trainingTime >= 1 && row.upgradeTimeS >= 1 && isAffordable(row, soldier(row.code, row.lv + 1)))),
        });
    // The hits of a spell must span at least 2000 ms: 10 hits 200 ms apart pass, 5 hits 300 ms
    // apart come to 1500 and fail.
    checkRows(
        infos().spellInfo->rows(),
        {
            RULE(hasText("code", row.code) && hasText("memo", row.code) &&
                 (row.lv == 1 || spell(row.code, row.lv - 1).code != 0)),
            RULE(row.housingSpace == 1 && row.trainingResource == 4 && row.upgradeResource == 4 &&
                 row.unlockResource == 2),
            RULE(row.trainingTime >= 1 && row.upgradeTimeS >= 1 && isAffordable(row, spell(row.code, row.lv + 1))),
            RULE(row.radius > 0 && row.numberOfHits * row.timeBetweenHitsMS >= 2000 && isStageOrNone(row.unlockID)),
            RULE(row.code != Code::RockSpell || (row.damage > 0 && row.damageRadius > 0)),
            RULE(row.code != Code::HealSpell || row.damage < 0),
            RULE(row.code != Code::RageSpell || row.damageBoostPercent > 100),
        });
    // At the last lab level the list must be as long as the one in Code, so a soldier added to
    // only one of the two fails here. The next line does the same for spells.
    EXPECT_EQ(infos().soldierInfo->getSoldiersByLabLv(6).size(), std::size(Code::kSoldiers));
    EXPECT_EQ(infos().spellInfo->getSpellsByLabLv(6).size(), std::size(Code::kSpells));
}

TEST_F(Content, HeroesUseEveryClassQualitySkillAndTalent) {
    // A copy of its own, because rows are erased from it below.
    std::map<int, heroModelData> heroes = infos().heroInfo->getAllBaseHeroModelData();
    // These rows give experience through their skill and are not heroes. They must be gone before
    // the hero rules run and before the rows are counted against kHeroes.
    for (const int item : {24100, 24101, 24102, 25045, 25046, 25047}) {
        EXPECT_GT(infos().skillInfo->geSkill(hero(item).skill, 1).addXP, 0) << item;
        heroes.erase(item);
    }
    // The skill is looked up at the highest level that heroes can raise it to, so a skill table
    // that ends too early fails. A hero without any destiny passes the last rule, but each code in
    // a destiny must be a fighter.
    checkRows(heroes, {
                          RULE(hasText("code", row.code) && hasHeroClass(row.ghost) && row.recruit != 0 &&
                               row.hitpoints > 0 && row.speed >= 63),
                          RULE(row.attackSpeed > (among(row.code, {25020, 25032}) ? 1000 : 500)),
                          RULE(!isMelee(row.ghost) || row.attackRange < 100),
                          RULE((row.damage < 0) == (row.ghost == Code::DanceLady)),
                          RULE(row.preferedTargetBuilding != "0" && row.preferedHurtBuilding != "0"),
                          RULE(infos().skillInfo->geSkill(row.skill, infos().heroSkillUp->getMaxSkillLevel()).model ==
                               row.skill),
                          RULE(row.skill != 1 || row.ghost == Code::Shooter),
                          RULE(!among(row.skill, {3, 12}) || row.damage > 0),
                          RULE(infos().heroSoul->getHeroSoulNeed(row.quality, 0, row.star).soulnumber > 0),
                          RULE(growsAtEveryStar(row)),
                          RULE(std::ranges::all_of(
                              infos().destinyInfo->getDestinyX(row.code),
                              [](const auto& destiny) { return std::ranges::all_of(destiny.codes, isFighter); })),
                      });
    // Skills 3 and 12 are the only ones that may have a negative DMG, and the rules above give
    // them only to heroes whose own damage is positive.
    checkRows(infos().skillInfo->rows(),
              {
                  RULE(among(row.model, {3, 12}) ? row.DMG < 0 : row.DMG >= 0),
                  RULE(row.addATKSPD <= 0 && (!among(row.model, {3, 5, 7}) || row.interval > 0)),
              });
    // Takes a pointer to an int member, so one lambda serves every column. It reads `heroes` when
    // called, hence after the items are erased.
    const auto distinct = [&](int heroModelData::*field) {
        std::set<int> values;
        for (const auto& [code, row] : heroes) values.insert(row.*field);
        return values;
    };
    EXPECT_EQ(heroes.size(), kHeroes);
    EXPECT_THAT(distinct(&heroModelData::code), IsSupersetOf({25001, 25008, 25011, 25016, 25029, 25030, 25043}));
    // These counts fail when the last hero of a class, quality or skill goes, and also when a new
    // kind comes in.
    EXPECT_EQ(distinct(&heroModelData::ghost).size(), 8u);
    EXPECT_EQ(distinct(&heroModelData::quality).size(), 4u);
    EXPECT_EQ(distinct(&heroModelData::skill).size(), 14u);
    // Talents are numbered from 1, and only the top level of each is checked.
    for (int talent = 1; talent <= Const::kTalentTypes; ++talent) {
        EXPECT_GT(infos().talentInfo->getFactorByTalentCodeLevel(talent, infos().talentInfo->getMaxLevel()), 0)
            << talent;
    }
    EXPECT_EQ(infos().heroLvInfo->getHeroLvExp(2).exp, 10);
    for (int level = 2; level <= 10 * kTopHall; ++level)
        EXPECT_GT(infos().heroLvInfo->getHeroLvExp(level).exp, 0) << level;
}

TEST_F(Content, TheCampaignIsGaplessAndItsEliteStagesUnlockWhatTheySay) {
    // A chapterID is the chapter times 1000 plus the position: 3007 needs 3006 to exist, while
    // 3001 opens its chapter and needs nothing. IDs from 75000 up are the elite stages. What one
    // unlocks is a soldier or a spell, so the two unlockIDs are added: the table that lacks the
    // code should give 0, and the other must point back to this stage.
    checkRows(stages().rows(),
              {
                  RULE(row.details.starts_with("<font") &&
                       Campaign::isGuideStage(row.ID) == (row.chapterID < Campaign::firstPosition(1))),
                  RULE(stages().getPveCheckpointsDataByChapterId(row.chapterID).ID == row.ID),
                  RULE(row.chapterID % 1000 == 1 || stages().isPveCheckpointsDataExistByChapterId(row.chapterID - 1)),
                  RULE((row.attackID == 0 || isFighter(row.attackID)) &&
                       (row.attackNpcSpeaker == 0 || isFighter(row.attackNpcSpeaker))),
                  RULE(dropsAreSound(row.herofragments, Const::isHero) &&
                       dropsAreSound(row.elements, Const::isMaterial) && dropsAreSound(row.pellet, Const::isExpPill)),
                  RULE(row.ID <= 75000 || stages().getChapterIdById(row.ID - 1) < row.chapterID),
                  RULE(row.ID < 75000 || (!row.herofragments.empty() && row.chapterID < stages().getMaxStages(6))),
                  RULE(row.ID < 75000 || soldier(row.unlockID, row.unlockLevel).unlockID +
                                                 spell(row.unlockID, row.unlockLevel).unlockID ==
                                             row.ID),
              });
    EXPECT_TRUE(stages().isSpecialStage(PveCheckpointsInfo::kLastSpecialStage));
    // The texts hold the number of stages per chapter, and it must agree with the table. A count
    // of 20 for chapter 3 makes 3020 the last stage.
    for (int chapter = 1; chapter <= 6; ++chapter) {
        EXPECT_EQ(chapter * 1000 + Conf::language().getPropInt(fmt::format("pve.stage.{}.count", chapter)),
                  stages().getMaxStages(chapter));
    }
    for (const auto& invasion : infos().evilInfo->rewards()) {
        const auto waves = infos().evilInfo->getEvilSoldiersByStageId(invasion.stageId);
        EXPECT_TRUE(!waves.empty() && isItem(invasion.frag)) << invasion.stageId;
        // A wave may be made of heroes or of soldiers. Its level matters only for a soldier, as
        // hero() looks at level 1.
        for (const auto& wave : waves)
            EXPECT_TRUE(hero(wave.code).code || soldier(wave.code, wave.lv).code) << invasion.stageId;
    }
    // Adding 14 to numType must give a TownHall level. With 18 as the top, 4 is the highest
    // numType that passes.
    checkRows(infos().vrlRobcity->rows(), {RULE(row.resourcePerHour > 0 && row.resourceTotalTime > 0 &&
                                                building(Code::TownHall, row.numType + 14).code != 0)});
}

TEST_F(Content, GoodsGiftsAndGoalsNameThingsThatExist) {
    // Listed by code, since walking the shop's rows would not show that one of them is gone.
    for (const int code : {10100, 10101, 10102, 10103, 10104, 10109, 10110, 10123, 10124, 10125, 10126, 10127, 10600,
                           10601, 10602, 10603, 24100, 25047}) {
        EXPECT_TRUE(infos().shopInfo->getShopModelData(code).quantity > 0 && hasText("code", code)) << code;
    }
    checkRows(infos().giftInfo->rows(), {RULE(giftIsSound(row))});
    checkRows(infos().seventRechargeInfo->rows(), {RULE(giftIsSound(row))});
    for (const int tier : {100, 1000, 5000})
        EXPECT_NE(infos().seventRechargeInfo->getDayRechargeGiftModelData(tier).id, 0);
    for (const auto& goods : infos().shopHeroFrag->rows())
        EXPECT_TRUE(isItem(goods.frag) && goods.cost > 0) << goods.frag;
    // A level or an effect that the tables leave out would silently count as 1.
    const VIPInfo& vip = *infos().vipInfo;
    // Turns an effect id that is not in the table into type 0, which the check on `given` then
    // looks for.
    const auto effectOf = [&](int id) { return vip.effects().contains(id) ? vip.effects().at(id).type : 0; };
    for (int level = 0; level <= VIPInfo::kMaxLevel; ++level) {
        // ASSERT and not EXPECT, because at() below would throw for a level that is missing.
        ASSERT_TRUE(vip.rows().contains(level)) << level;
        std::set<int> given;
        for (const int id : vip.rows().at(level).effectIds) given.insert(effectOf(id));
        EXPECT_FALSE(given.contains(0)) << "level " << level << " names an effect that is not there";
        EXPECT_THAT(given, IsSupersetOf(kVipEffectsRead)) << level;
    }
    // Values of a Buildings effect are building codes, so each must be a decoration with a row of
    // its own. Other effects only need to have a value.
    checkRows(vip.effects(), {RULE(!row.values.empty() &&
                                   (row.type != VipEffect::Buildings || std::ranges::all_of(row.values, [](int code) {
                                        return Const::isDecorationBuilding(code) && building(code).code == code;
                                    })))});
    for (int level = 1; level <= VIPInfo::kMaxLevel; ++level) {
        // Experience must rise with every level, but an effect may stay the same from one level to
        // the next.
        EXPECT_GT(VIPInfo::getVIPExp(level), VIPInfo::getVIPExp(level - 1));
        for (const int effect : kVipEffectsRead) {
            EXPECT_GE(infos().vipInfo->getVipEffectValue(level, effect),
                      infos().vipInfo->getVipEffectValue(level - 1, effect));
        }
        // The texts are numbered by purchase, so the highest number that the level allows must
        // have one.
        EXPECT_TRUE(hasText("vip.buySPP.expend", vip.getVipEffectValue(level, VipEffect::StaminaPurchases))) << level;
        // One more than the resets allowed: a level with 3 resets needs "vip.resetStage.expend.4".
        EXPECT_TRUE(hasText("vip.resetStage.expend", vip.getVipEffectValue(level, VipEffect::StageResets) + 1))
            << level;
    }
    // The questType decides what the other fields mean. For type 1, count1 is a number of
    // buildings that the top hall must allow; for type 2 it is a level that the building must
    // have. Type 3 names a stage whose name must stand in the text right before the closing quote,
    // so a name that only begins a longer one doesn't match.
    checkRows(
        infos().achievementInfo->rows(),
        {
            RULE(row.count1 > 0 && (row.questTrigger == 0 ||
                                    infos().achievementInfo->getSingleAchievement(row.questTrigger, 1).code != 0)),
            RULE(row.questType != 1 || allowed(kTopHall, row.questTarget) >= row.count1),
            RULE(row.questType != 2 || building(row.questTarget, row.count1).code != 0),
            RULE(row.questType != 3 || row.questTarget == 0 ||
                 row.information.find(stages().getPveCheckpointsData(row.questTarget).name + "”") != std::string::npos),
            RULE((row.heroNum == 0 || isItem(row.heroID)) && (row.materialNum == 0 || isItem(row.materialID)) &&
                 (row.danNum == 0 || isItem(row.danID))),
        });
    // Each rank's demotion line must lie above the honor that the rank before it needs. ID 90000
    // has no rank before it to compare with.
    checkRows(infos().randWSRYReward->rows(),
              {RULE(row.ID <= 90000 || infos().randWSRYReward->getRankData(row.ID - 1).honorNeed < row.demotionLine)});
    for (const int type : {RankRewardInfo::kGloryType, RankRewardInfo::kGainType, RankRewardInfo::kArenaType})
        EXPECT_TRUE(bracketsRunOnFromFirstPlace(type)) << type;
    EXPECT_EQ(infos().randWSRYReward->getRankData(1, 1).ID, RandWSRYReward::kFirstRank);
    EXPECT_NE(infos().randWSRYReward->getRankData(6, 1).ID, 0);
}

TEST_F(Content, EveryConstantAndSettingIsGiven) {
    // Names are matched letter for letter, so renaming one in the table alone fails here.
    for (const char* name : {"hitpointsX",
                             "damageX",
                             "behurt.angry.add",
                             "SPLASH_DAMAGE",
                             "AREA_DAMAGE",
                             "trainningSpeedUpTimeInTwoDays",
                             "rob.golory.fact",
                             "specialStage.drop.persent",
                             "pvp.strength.cost",
                             "powerCostPerFight",
                             "perPhysicalAdd",
                             "physicalpower",
                             "refreshTalentCost",
                             "soulbox.vipLeve",
                             "soulbox.perse",
                             "soulbox.yellow",
                             "presentExchange",
                             "android.notice.height",
                             "searchCityCost",
                             "robCityResFactor",
                             "searchTimeCostLimit",
                             "rankNum1",
                             "rankNum2",
                             "rankNum3",
                             "treaLevelLimit",
                             "perfLevelLimit",
                             "protLevelLimit",
                             "禁登录",
                             "服务器维护中"}) {
        EXPECT_GT(infos().vrlConst->getConstValue(name), 0) << name;
    }
    // Kept out of the list because it has to read 0, where the others must be above 0.
    EXPECT_EQ(infos().vrlConst->getConstValue("账号已存在"), 0);
    EXPECT_EQ(infos().vrlConst->getConstString("openWarReportUser"), "all_players_vandrel");

    // A separate Conf, not the language that the fixture loaded, and it has to be loaded before it
    // is asked for anything.
    Conf settings("sys.conf");
    settings.load();
    for (const char* key : {"war.around.time", "war.around.time.pve", "war.around.time.hero.pk"})
        EXPECT_GE(settings.getPropInt(key), 60'000) << key;
    for (const char* key : {"send.soldier.interval", "cheer.interval", "cheer.interval.inwar", "2", "200"})
        EXPECT_GT(settings.getPropInt(key), 0) << key;
}

TEST_F(Content, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    // Reduces a language to strings of key and number of parts around "#value". A text like "a
    // #value b #value c" gives 3, so equal strings mean equally many placeholders.
    const auto shapeOf = [](const std::string& fileName) {
        Conf language(fileName);
        language.load();
        std::set<std::string> shape;
        // An English plural form is counted as it reads for more than one.
        for (const auto& [key, text] : language.properties())
            shape.insert(fmt::format("{}:{}", key, Parse::split(Conf::withForms(text, {}), "#value").size()));
        return shape;
    };
    std::vector<std::string> differences;
    // Needs sorted input, which std::set provides. A key missing from one language leaves one
    // entry, and a differing number of placeholders leaves two, one from each side.
    std::ranges::set_symmetric_difference(shapeOf("lang_zh.conf"), shapeOf("lang_en.conf"),
                                          std::back_inserter(differences));
    EXPECT_THAT(differences, testing::IsEmpty());
}

TEST_F(Content, ANewTownCanPayForTheWholeGuide) {
    // Cost so far by resource; a resource not met before starts at 0.
    std::map<int, int> spent;
    const std::pair<int, int> steps[] = {{Code::HeroCamp, 1}, {Code::SilverMine, 1},  {Code::SilverStorage, 1},
                                         {Code::Farm, 1},     {Code::FoodStorage, 1}, {Code::Barrack, 1},
                                         {Code::TownHall, 2}, {Code::TigerCannon, 1}};
    for (const auto& [code, level] : steps) {
        // TigerCannon comes last because it needs hall 2, which the step before it reaches.
        // Everything else must be allowed at hall 1, the upgrade of the hall included.
        EXPECT_GT(allowed(code == Code::TigerCannon ? 2 : 1, code), 0) << code;
        EXPECT_EQ(building(code, level).buildTime, code == Code::HeroCamp ? 0 : 5) << code;
        spent[building(code, level).buildResource] += building(code, level).buildCost;
    }
    EXPECT_LE(spent[ResourceType::Silver], 1000);
    EXPECT_LE(spent[ResourceType::Food], 800);
    // The smaller of the two limits how many can be trained. With Knifer taking one place and
    // costing at most 10, twenty of them fit and cost no more than 200.
    EXPECT_GE(std::min(building(Code::Camp).housingSpace, building(Code::Barrack).unitProduction), 20);
    EXPECT_EQ(infos().soldierInfo->getSoldierQueueByPassCheckpoint(0, {}).at(0), (ValuePair{Code::Knifer, 1}));
    EXPECT_EQ(soldier(Code::Knifer).housingSpace, 1);
    EXPECT_LE(soldier(Code::Knifer).trainingCost, 10);
}

}  // namespace
