/*
 * Holds one object per table and is the source of their text. Each table is built with a reference
 * to its Infos and calls readFile on it, so two Infos can hold different data side by side. load()
 * replaces the table objects instead of refilling them, so code should go through the Infos for
 * each use and not keep a table's address across a load.
 */
#pragma once

#include <memory>
#include <set>

#include "data/tables/AchievementInfo.h"
#include "data/tables/ActivityInfo.h"
#include "data/tables/BuildingsInfo.h"
#include "data/tables/DestinyInfo.h"
#include "data/tables/EvilInfo.h"
#include "data/tables/GiftInfo.h"
#include "data/tables/HeroInfo.h"
#include "data/tables/HeroLvInfo.h"
#include "data/tables/HeroSkillUp.h"
#include "data/tables/HeroSoul.h"
#include "data/tables/MakeStrongInfo.h"
#include "data/tables/OnceBuildingsInfo.h"
#include "data/tables/PveCheckpointsInfo.h"
#include "data/tables/RandWSRYReward.h"
#include "data/tables/RankRewardInfo.h"
#include "data/tables/SeventRechargeInfo.h"
#include "data/tables/ShopHeroFrag.h"
#include "data/tables/ShopInfo.h"
#include "data/tables/SkillInfo.h"
#include "data/tables/SoldierInfo.h"
#include "data/tables/SoldierTestInfo.h"
#include "data/tables/SpellInfo.h"
#include "data/tables/TalentInfo.h"
#include "data/tables/TowerGuyInfo.h"
#include "data/tables/TownHallLevelInfo.h"
#include "data/tables/VIPInfo.h"
#include "data/tables/VrlConst.h"
#include "data/tables/VrlRobcity.h"

// Owns the data tables. Until load() only the constants have rows; after it any thread may read.
// The game uses getInstance(); a server in the same process keeps an Infos of its own.
class Infos {
public:
    // Points to a static object, built on the first call; callers must not delete it.
    static Infos* getInstance();

    // Reads the constants at once, through the packaged path, since no downloaded names are set
    // yet.
    Infos();
    // Deleting the copy also rules out moves, so an Infos keeps its address. The tables depend on
    // that, as they hold a reference to it.
    Infos(const Infos&) = delete;
    Infos& operator=(const Infos&) = delete;

    // Replaces every table. The files named are read from the writable directory instead of the package.
    void load(std::set<std::string> downloadedFiles = {});
    // The text of a table file, empty when it cannot be read.
    std::string readFile(const std::string& fileName) const;

    // The tables exist from the start, so their pointers can be followed before load(). Passing
    // *this during construction works because the base only binds the reference and reads nothing
    // until init.
    std::unique_ptr<BuildingsInfo> buildingsInfo = std::make_unique<BuildingsInfo>(*this);
    std::unique_ptr<SoldierInfo> soldierInfo = std::make_unique<SoldierInfo>(*this);
    std::unique_ptr<SpellInfo> spellInfo = std::make_unique<SpellInfo>(*this);
    std::unique_ptr<AchievementInfo> achievementInfo = std::make_unique<AchievementInfo>(*this);
    std::unique_ptr<OnceBuildingsInfo> onceBuildingsInfo = std::make_unique<OnceBuildingsInfo>(*this);
    std::unique_ptr<ShopInfo> shopInfo = std::make_unique<ShopInfo>(*this);
    std::unique_ptr<TownHallLevelInfo> townHallLevelInfo = std::make_unique<TownHallLevelInfo>(*this);
    std::unique_ptr<PveCheckpointsInfo> pveCheckpointsInfo = std::make_unique<PveCheckpointsInfo>(*this);
    std::unique_ptr<TowerGuyInfo> towerGuyInfo = std::make_unique<TowerGuyInfo>(*this);
    // Callers have to test it before use; load() decides anew each time.
    std::unique_ptr<SoldierTestInfo> soldierTestInfo;  // null outside level-design mode
    std::unique_ptr<HeroInfo> heroInfo = std::make_unique<HeroInfo>(*this);
    std::unique_ptr<HeroLvInfo> heroLvInfo = std::make_unique<HeroLvInfo>(*this);
    std::unique_ptr<ActivityInfo> activityInfo = std::make_unique<ActivityInfo>(*this);
    std::unique_ptr<SkillInfo> skillInfo = std::make_unique<SkillInfo>(*this);
    std::unique_ptr<HeroSkillUp> heroSkillUp = std::make_unique<HeroSkillUp>(*this);
    std::unique_ptr<HeroSoul> heroSoul = std::make_unique<HeroSoul>(*this);
    std::unique_ptr<VIPInfo> vipInfo = std::make_unique<VIPInfo>(*this);
    std::unique_ptr<GiftInfo> giftInfo = std::make_unique<GiftInfo>(*this);
    // Filled by the constructor body, after all these members exist, and renewed ahead of the
    // other tables in load().
    std::unique_ptr<VrlConst> vrlConst = std::make_unique<VrlConst>(*this);
    std::unique_ptr<TalentInfo> talentInfo = std::make_unique<TalentInfo>(*this);
    std::unique_ptr<RandWSRYReward> randWSRYReward = std::make_unique<RandWSRYReward>(*this);
    std::unique_ptr<VrlRobcity> vrlRobcity = std::make_unique<VrlRobcity>(*this);
    std::unique_ptr<MakeStrongInfo> makeStrongInfo = std::make_unique<MakeStrongInfo>(*this);
    std::unique_ptr<RankRewardInfo> rankRewardInfo = std::make_unique<RankRewardInfo>(*this);
    std::unique_ptr<EvilInfo> evilInfo = std::make_unique<EvilInfo>(*this);
    std::unique_ptr<ShopHeroFrag> shopHeroFrag = std::make_unique<ShopHeroFrag>(*this);
    std::unique_ptr<DestinyInfo> destinyInfo = std::make_unique<DestinyInfo>(*this);
    std::unique_ptr<SeventRechargeInfo> seventRechargeInfo = std::make_unique<SeventRechargeInfo>(*this);

private:
    // Bare file names as the tables pass them to readFile. Each load() replaces the whole set, so
    // a name left out goes back to the packaged file.
    std::set<std::string> m_downloadedFiles;
};

// Short for *Infos::getInstance().
inline Infos& infos() {
    // Calling it loads no tables; the first call only creates the instance with its constants.
    return *Infos::getInstance();
}
