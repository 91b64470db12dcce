/*
 * Loads small CSV tables as if they had been downloaded and checks how their cells become game
 * data: lookup by column name, conversion of figures, defaults for what is missing and the rules
 * built on top. A test writes its files through download, which reloads the tables, and then
 * queries the Infos object; tables it does not list come from the shipped files. The last test
 * damages every shipped table in several ways.
 */
#include <gmock/gmock.h>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "support/driver/Driver.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Pairs = std::vector<ValuePair>;

// Small tables that arrive as downloads, on top of the shipped ones.
class Tables : public Driver {
protected:
    // The file names go to load along with the files, since a file on disk counts only if it is
    // listed. An ASSERT failing here leaves this helper, not the calling test.
    void download(const std::map<std::string, std::string>& files) {
        std::set<std::string> names;
        for (const auto& [name, text] : files) {
            ASSERT_TRUE(engine::Files::writeAtomically(engine::Files::writableDir() / name, text));
            names.insert(name);
        }
        tables.load(names);
    }

    Infos tables;
};

TEST_F(Tables, ADownloadCountsOnlyWhileListedAndEachLoadReplacesEverything) {
    const int shipped = tables.vrlConst->getConstValue("perPhysicalAdd");
    download({{"vrl_const.csv", "name,value\nperPhysicalAdd,77\nperPhysicalAdd,88\nwho, me \n"}});
    // When a name occurs twice the first row wins, and spaces around a string constant are cut
    // off.
    EXPECT_EQ(tables.vrlConst->getConstValue("perPhysicalAdd"), 77);
    EXPECT_EQ(tables.vrlConst->getConstString("who"), "me");
    EXPECT_EQ(tables.vrlConst->getConstValue("absent"), 0);
    // A missing constant reads as 0 when asked for as a whole number but as 1 when asked for as a
    // float.
    EXPECT_EQ(tables.vrlConst->getConstFloat("absent"), 1);
    const size_t brackets = tables.rankRewardInfo->getRankData().size();

    tables.load();
    // The downloaded file is still on disk, but this load does not list it, so the shipped value
    // returns. The bracket count must not grow, which would show rows being added to old ones.
    EXPECT_EQ(tables.vrlConst->getConstValue("perPhysicalAdd"), shipped);
    EXPECT_EQ(tables.rankRewardInfo->getRankData().size(), brackets);
    EXPECT_EQ(tables.soldierTestInfo, nullptr);
    // The soldier test table is loaded only in level design mode. The flag is static, so it is
    // cleared straight after the load to keep it from later tests.
    Const::m_isLevelDesign = true;
    tables.load();
    Const::m_isLevelDesign = false;
    EXPECT_GT(tables.soldierTestInfo->getSoldierTestModelData(Code::Knifer).cnt, 0);
}

TEST_F(Tables, CellsAreFoundByColumnNameAndConverted) {
    // Column names are trimmed, and the line after them holds descriptions and is skipped. Level
    // 10 stands before level 2 so that neither row order nor comparison as text can pass for the
    // highest level.
    download({{"vrl_buildings.csv",
               " code , lv ,attackRange,damage,attackSpeed,name\r\nabout\r\n"
               "11000,1, 1000,7,999, Gun\r\n11000,10,100\r\n11000,2\r\n15000,1\r\n"}});
    const auto& gun = tables.buildingsInfo->getBuildingModelData(11000, 1);
    // Ranges are scaled and cut to whole numbers: 1000 gives 593 and 100 gives 59. The damage per
    // hit is 7 * 999 / 1000, cut from 6.993 to 6.
    EXPECT_EQ(gun.attackRange, 593);
    EXPECT_EQ(gun.damagePerHit, 6);
    // Text cells are taken as they are, with the leading space and the carriage return of the line
    // end.
    EXPECT_EQ(gun.name, " Gun\r");
    EXPECT_EQ(gun.hitpoints, 11000) << "a missing column reads the first";
    EXPECT_EQ(tables.buildingsInfo->getMaxLvModelData(11000).attackRange, 59);
    EXPECT_EQ(tables.buildingsInfo->getMaxLvModelData(11000).damage, 0) << "a short line reads empty cells";
    EXPECT_EQ(tables.buildingsInfo->getMaxLvModelData(15000).code, 0);
    // A level that does not exist gives an empty record with code 0, so callers can test the code.
    EXPECT_EQ(tables.buildingsInfo->getBuildingModelData(11000, 3).code, 0);
    EXPECT_EQ(tables.buildingsInfo->rows().size(), 4u);
}

TEST_F(Tables, LimitsTakeTheirLevelFromTheEndOfTheColumnName) {
    // The column x ends in no number and is not taken as a level.
    download({{"vrl_townhall_levels.csv", "code,name,townHallLevel7,townHallLevel12,x\n11000,a,2,-1,9\n11001,b,,5"}});
    const auto& limits = *tables.townHallLevelInfo;
    // An empty cell counts as a limit of 0, while -1 leaves the building out, as 11000 is at level
    // 12.
    EXPECT_EQ(limits.getTownHallLevelModelData(7), (std::map<int, int>{{11000, 2}, {11001, 0}}));
    EXPECT_EQ(limits.getTownHallLevelModelData(12), (std::map<int, int>{{11001, 5}}));
    EXPECT_EQ(limits.getBuildingSumForTownLevel(7), 2);
    EXPECT_EQ(limits.getBuildingNumForTownLevel(3, 11000), 0);
}

TEST_F(Tables, SoldiersOpenByLaboratoryLevelStageOrPurchase) {
    // Level 3 of 21001 is missing on purpose, and unlockID holds a stage, 0 or -1.
    download({{"vrl_characters.csv",
               "code,lv,laboratoryLevel,unlockID,ghost\nabout\n21000,1,0,2\n21001,1,1,1\n21001,2,3,2\n21001,4,9,2\n"
               "21002,1,1,2\n22000,1,5,2\n22001,1,5,2\n22002,1,5,-1\n23000,1,5,0\n27000,1,0,0\n16000,1,99,-1"},
              {"vrl_pvecheckpoints.csv", "ID,chapterID\nabout\n1,1001\n2,1002"}});
    const auto& soldiers = *tables.soldierInfo;
    EXPECT_EQ(soldiers.getSoldiersByLabLv(2), (Pairs{{21000, 1}, {21001, 1}, {21002, 1}}));
    // At laboratory level 3 the second row of 21001 opens, so its level rises to 2.
    EXPECT_EQ(soldiers.getSoldiersByLabLv(3)[1], (ValuePair{21001, 2}));
    // Levels are counted without gaps, so level 4 behind the missing level 3 does not count.
    EXPECT_EQ(soldiers.getMaxLevelBySoldierCode(21001), 2);
    // Of the soldiers that unlock at stage 2, 22000 is queued because it is passed in, and 22001
    // is left out because it is not. 22002 has unlockID -1 and stays out although it is passed in.
    EXPECT_EQ(soldiers.getSoldierQueueByPassCheckpoint(2, {{21000, 0}, {21002, 0}, {22000, 1}, {22002, 1}}),
              (Pairs{{21000, 1}, {21001, 1}, {21002, 0}, {22000, 1}, {23000, 1}}));
    // 21001 is absent because its first level unlocks at stage 1, and so are those with 0 or -1.
    EXPECT_THAT(soldiers.getCannotTrainSoldiersByPassCheckpoint(2), ElementsAre(21000, 21002, 22000, 22001));
    // With its ghost cell empty, 27000 stands in for its own ghost.
    EXPECT_EQ(soldiers.getSoldierModelData(27000, 1).ghost, 27000);
    EXPECT_EQ(soldiers.getSoldierModelData(16000, 1).code, 0);
}

TEST_F(Tables, AHeroGrowsWithLevelAndStar) {
    // The number at the end of a column name is the star, so speed3 is the growth per level at
    // star 3.
    download({{"vrl_const.csv", "name,value\nhitpointsX,1.5\ndamageX,2"},
              {"vrl_hero_star.csv",
               "code,speed,speed3,hitpoints,hitpoints3,damage,damage3,attackSpeed,preferedHurtBuilding\nabout\n"
               "25001,200,1.5,1001,10,20,1,1500,11000;12001"}});
    const auto hero = tables.heroInfo->getHeroModelData(25001, 10, 3);
    // The base of 200 is scaled to 118, and ten levels of 1.5 add 15.
    EXPECT_EQ(hero.speed, 133);
    // Base and growth are multiplied by hitpointsX: 1001 * 1.5 is cut to 1501, and 10 levels * 10
    // * 1.5 adds 150. Damage follows the same way with a factor of 2.
    EXPECT_EQ(hero.hitpoints, 1501 + 150);
    EXPECT_EQ(hero.damage, 40 + 20);
    EXPECT_EQ(hero.damagePerHit, 30);
    // A star without columns of its own adds no growth, which leaves the scaled base of 118.
    EXPECT_THAT(hero.preferedHurtBuildingCodes, ElementsAre(11000, 12001));
    for (const int star : {-1, 0, 16, 26})
        EXPECT_EQ(tables.heroInfo->getHeroModelData(25001, 10, star).speed, 118) << star;
}

TEST_F(Tables, ADestinyNeedsItsCompanionsStarredAndStationedTogether) {
    download({{"vrl_hero_destiny.csv", "name,starNeed,codes,damageAdd\nPair,3,25001;25002,12"}});
    const struct {
        DestinyHero self, companion;
        bool anyPlace, active;
    } cases[] = {
        {{25001, 3}, {25002, 4}, true, true},
        {{25001, 2}, {25002, 4}, true, false},
        {{25001, 3}, {25002, 2}, true, false},
        {{25001, 3}, {25003, 3}, true, false},
        {{25001, 3, true}, {25002, 3, true}, false, true},
        {{25001, 3}, {25002, 3, true}, false, false},
        {{25001, 3, true}, {25002, 3}, false, false},
        {{25001, 3, true, 7}, {25002, 3, true}, false, false},
    };
    for (const auto& test : cases) {
        const auto active =
            tables.destinyInfo->getAvailableDestiny(25001, std::vector{test.self, test.companion}, test.anyPlace);
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(DestinyInfo::getDestinyXByType(active, DestinyBonus::Damage), test.active ? 12 : 0) << &test - cases;
    }
}

TEST_F(Tables, HeroLaddersStayWithinTheirRows) {
    download({{"vrl_talent.csv", "code,lv,param\nabout\n5,1,12.9\n19,2,1"},
              {"vrl_soul.csv", "quality,starLV,soulnumber\n2,1,10\n2,2,20\n2,3,40\n4,3,99"},
              {"vrl_hero_skillup.csv",
               "normalexp,goodexp,rareexp,epicexp,epicCombatPower,normalCombatPower\n100,150,200,300,40,10"}});
    // The fraction of a talent's parameter is cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(tables.talentInfo->getFactorByTalentCodeLevel(5, 1), 12);
    EXPECT_EQ(tables.talentInfo->getFactorByTalentCodeLevel(19, 2), 0);
    EXPECT_FALSE(tables.talentInfo->isTalent(5, 3));
    // Quality 0 reads the row of quality 4, and a star beyond the last row reads the highest one
    // there is, here star 3 with 40.
    EXPECT_EQ(tables.heroSoul->getHerouSoul(0, 3).soulnumber, 99);
    EXPECT_EQ(tables.heroSoul->getHerouSoul(2, 99).soulnumber, 40);
    // The need adds up the stars above the present one up to the target: 20 for star 2 and 40 for
    // star 3. With both equal nothing is needed.
    EXPECT_EQ(tables.heroSoul->getHeroSoulNeed(2, 1, 3).soulnumber, 60);
    EXPECT_EQ(tables.heroSoul->getHeroSoulNeed(2, 2, 2).soulnumber, 0);
    EXPECT_EQ(tables.heroSkillUp->getLimitExp(2, 1), 150);
    // The combat power columns are in another order than the experience ones, so this holds only
    // if they are found by name.
    EXPECT_EQ(tables.heroSkillUp->getCombatPower(4, 1), 40);
    // A quality past the fourth and a level without a row both give 0.
    EXPECT_EQ(tables.heroSkillUp->getLimitExp(5, 1) + tables.heroSkillUp->getLimitExp(1, 2), 0);
}

TEST_F(Tables, StagesAreFoundByPlaceAndByDrop) {
    download({{"vrl_pvecheckpoints.csv",
               "ID,chapterID,herofragments,pellet\nabout\n74999,1001,0,24100_20_3;24101_5;7\n"
               "75000,1002,25001_30,0\n75001,1010,0,0\n75002,2001,25002_1;25001_30,0"}});
    const auto& stages = *tables.pveCheckpointsInfo;
    // Parts missing from a pellet entry get defaults: the middle figure becomes 0 and the last 1.
    EXPECT_THAT(stages.getPveCheckpointsData(74999).pellet,
                ElementsAre(testing::FieldsAre("24100", 20, 3), testing::FieldsAre("24101", 5, 1),
                            testing::FieldsAre("7", 0, 1)));
    // A lone 0 stands for no fragments and must not become an entry of its own.
    EXPECT_THAT(stages.getPveCheckpointsData(74999).herofragments, IsEmpty());
    EXPECT_THAT(stages.getPveCheckpointsDataByHeroCode(25001), ElementsAre(Field(&_PveCheckpointsData::ID, 75000)));
    // Each kind reports its highest chapter. Stage 74999 lies below 75000 and belongs to the third
    // kind, so its chapter 1001 is not counted in the first.
    EXPECT_THAT((std::vector{stages.getMaxStages(1), stages.getMaxStages(2), stages.getMaxStages(3)}),
                ElementsAre(1010, 2001, 1001));
    EXPECT_FALSE(stages.isSpecialStage(74999));
    EXPECT_EQ(stages.getLastSpecialStage(75001), 75001);
    EXPECT_EQ(stages.getLastSpecialStage(75002), 75000);
}

TEST_F(Tables, VipPrivilegesHoldOnlyWhileTheyAreInForce) {
    download({{"vrl_vip.csv", "level,effectId\n1,1;2\n2,3;9"},
              {"vrl_vip_effect.csv", "id,type,effect,any\n1,8,x\n2,8,x,5;7\n3,4,x,15060"},
              {"vrl_characters.csv", "code,lv,housingSpace\nabout\n21000,1,15\n21001,1,16"}});
    const auto& vip = *tables.vipInfo;
    // Level 1 holds two effects of type 8. The first has an empty value, so the 5 comes from the
    // second. Level 2 has no effect of that type and falls back to 1; its effect 9 does not exist
    // and is passed over.
    EXPECT_EQ(vip.getVipEffectValue(1, 8), 5);
    EXPECT_EQ(vip.getVipEffectValue(2, 8), 1);
    EXPECT_EQ(vip.getBuildingAvailableLevel(15060), 2);
    // The 7 appears only as a value of a type 8 effect, which opens no building.
    EXPECT_EQ(vip.getBuildingAvailableLevel(7), 0);

    const struct {
        VipSpeed kind;
        int code, level, state, endTime, factor;
    } cases[] = {{VipSpeed::Research, 0, 5, -1, 0, 5},      {VipSpeed::Research, 0, 8, 2, 101, 20},
                 {VipSpeed::Research, 0, 8, 2, 100, 1},     {VipSpeed::Research, 0, 8, 0, 101, 1},
                 {VipSpeed::Training, 31000, 6, -1, 0, 10}, {VipSpeed::Training, 21000, 3, -1, 0, 1},
                 {VipSpeed::Training, 21000, 4, -1, 0, 10}, {VipSpeed::Training, 21001, 6, -1, 0, 1},
                 {VipSpeed::Training, 21001, 7, -1, 0, 10}};
    for (const auto& test : cases) {
        EXPECT_EQ(
            vip.getVipSpeedXbyType(test.kind, test.code, VipStanding::of(test.level, test.state, test.endTime, 100)),
            test.factor)
            << &test - cases;
    }
}

TEST_F(Tables, GiftsSkipEmptySlots) {
    download(
        {{"vrl_yuanbao_cost.csv",
          "zero,id,yuanbao,type,code1,count1,code2,count2,code3,count3\n0,1,100,1,9,9\n0,2,100,3,0,5,199,2,24100,"}});
    const auto daily = tables.seventRechargeInfo->getDayRechargeGiftModelData(100);
    EXPECT_EQ(daily.id, 2);
    // The first slot has a count but code 0 and the third a code but no count, so both are
    // skipped.
    EXPECT_THAT(daily.items, ElementsAre(testing::FieldsAre(0, 199, 2)));
}

TEST_F(Tables, FinishedActivitiesLeaveThePanelUntilTheNextReload) {
    download({{"vrl_activity.csv", "code,messageType,name\n1,1,Mail\n2,2,\n3,2,Race\n4,2,Feast"}});
    auto& activities = *tables.activityInfo;
    // Four rows yield three activities, of which only 3 and 4 can appear in the panel.
    EXPECT_EQ(activities.getActivityDataList().size(), 3u);
    activities.updatePanelActivityDataList({3});
    EXPECT_THAT(activities.getPanelActivityDataList({}), ElementsAre(Field(&ActivityData::code, 4)));
    // The new list of finished activities replaces the old one, so 3 comes back and 4 goes. The
    // rows are read again without doubling.
    activities.init({4});
    EXPECT_THAT(activities.getPanelActivityDataList({}), ElementsAre(Field(&ActivityData::code, 3)));
    EXPECT_EQ(activities.getActivityDataList().size(), 3u);
}

TEST_F(Tables, GloryAndPlacesFindTheirBrackets) {
    download({{"vrl_honor_reward.csv", "ID,honorNeed,demotionLine\n1,100,50\n2,400,350\n3,1200,1100"},
              {"vrl_ranking_reward.csv", "type,ranking,rankingEnd\n3,1,1\n3,2,10\n3,11,100\n1,1,999"}});
    // With true the bracket is found by honorNeed, so 399 is still in the first. With false
    // demotionLine decides, and 399 is above the 350 of the second.
    for (const auto& [glory, id] : Pairs{{50, 0}, {399, 1}, {400, 2}, {5000, 3}})
        EXPECT_EQ(tables.randWSRYReward->getRankDataByGlory(glory, true).ID, id);
    EXPECT_EQ(tables.randWSRYReward->getRankDataByGlory(399, false).ID, 2);
    // Place 0 has no reward, while a place behind the last bracket gets that bracket's.
    for (const auto& [place, first] : Pairs{{0, 0}, {1, 1}, {5, 2}, {500, 11}})
        EXPECT_EQ(tables.rankRewardInfo->getRewardDataByPos(place, false).ranking, first);
    // The flag switches from the rows of type 3 to those of type 1, where a single bracket covers
    // places 1 to 999.
    EXPECT_EQ(tables.rankRewardInfo->getRewardDataByPos(5, true).ranking, 1);
}

TEST_F(Tables, MissingEmptyCutAndGarbledFilesLoadWithoutHarm) {
    const auto paths = engine::Files::listResources(".csv");
    ASSERT_EQ(paths.size(), 30u);
    std::set<std::string> names;
    for (const auto& path : paths) names.insert(path.filename());
    const auto expectNoRows = [&] {
        EXPECT_THAT(tables.buildingsInfo->rows(), IsEmpty());
        EXPECT_EQ(tables.heroInfo->getHeroMaxLvModelData(25001).code, 0);
        EXPECT_EQ(tables.randWSRYReward->getRankDataByGlory(9999, true).ID, 0);
        EXPECT_EQ(tables.rankRewardInfo->getRewardDataByPos(1, true).type, 0);
        EXPECT_EQ(tables.vrlRobcity->getTerritory(101), nullptr);
    };
    const auto downloadDamaged = [&](const std::function<void(std::string&)>& damage) {
        std::map<std::string, std::string> files;
        // The assignment yields the string inside the map, so damage changes the copy that is then
        // written out.
        for (const auto& path : paths) damage(files[path.filename()] = *engine::Files::read(path));
        download(files);
    };
    // The names are listed but no such files have been written. A listed table must then be empty
    // and must not fall back to the shipped one.
    tables.load(names);
    expectNoRows();
    downloadDamaged([](std::string& text) { text.clear(); });
    expectNoRows();

    downloadDamaged([](std::string& text) { text.resize(text.size() / 2); });
    EXPECT_EQ(tables.buildingsInfo->getBuildingModelData(Code::TownHall, 1).width, 4);
    downloadDamaged([](std::string& text) {
        // The zero byte is built by count, because a plain literal would end before it and insert
        // nothing.
        const std::string noise[] = {",",   "\n", ";", "_", "-", "99999999999", "1e99", "nan", std::string(1, '\0'),
                                     "\xff"};
        // About one insertion for every twenty characters. The count is fixed before the text
        // starts to grow, and a text under twenty characters is left alone, so below is not asked
        // for a number under 0.
        for (size_t i = text.size() / 20; i > 0; --i) {
            text.insert(engine::Random::below(static_cast<int>(text.size())),
                        noise[engine::Random::below(std::size(noise))]);
        }
    });
    // Which heroes survive the noise is open, but one that is listed must still be found under its
    // own code.
    for (const auto& [code, hero] : tables.heroInfo->getAllBaseHeroModelData())
        EXPECT_EQ(tables.heroInfo->getHeroModelData(code, 180, 5).code, code);
}

}  // namespace
