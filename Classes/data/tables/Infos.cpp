/*
 * Creates the shared instance, rebuilds the tables and picks the place each file is read from.
 * load() stores the downloaded names, then renews the tables one by one, and each init comes back
 * to readFile with its file name.
 */
#include "data/tables/Infos.h"

#include "data/rules/Const.h"
#include "data/tables/CfPathConverse.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

// Installs a new, empty table before init runs, so rows of an earlier load never mix with new
// ones. The old table dies here, along with references into it.
template <class Table>
Table& renew(std::unique_ptr<Table>& slot, const Infos& owner) {
    slot = std::make_unique<Table>(owner);
    return *slot;
}

}  // namespace

Infos* Infos::getInstance() {
    static Infos instance;
    return &instance;
}

Infos::Infos() {
    vrlConst->init();
}

void Infos::load(std::set<std::string> downloadedFiles) {
    // Set before the first init, because readFile consults it.
    m_downloadedFiles = std::move(downloadedFiles);
    // The hero table reads constants, so they come first.
    renew(vrlConst, *this).init();
    renew(buildingsInfo, *this).init();
    renew(soldierInfo, *this).init();
    renew(spellInfo, *this).init();
    renew(townHallLevelInfo, *this).init();
    renew(achievementInfo, *this).initWithAchievementInfo();
    renew(onceBuildingsInfo, *this).init();
    renew(shopInfo, *this).init();
    renew(pveCheckpointsInfo, *this).init();
    renew(towerGuyInfo, *this).init();
    renew(heroInfo, *this).init();
    renew(heroLvInfo, *this).init();
    renew(skillInfo, *this).init();
    renew(activityInfo, *this).init();
    // Dropped first, so that a load outside level-design mode leaves null and not the table of an
    // earlier load.
    soldierTestInfo.reset();
    if (Const::m_isLevelDesign) renew(soldierTestInfo, *this).init();
    renew(heroSkillUp, *this).init();
    renew(heroSoul, *this).init();
    renew(giftInfo, *this).init();
    renew(vipInfo, *this).init();
    renew(talentInfo, *this).init();
    renew(makeStrongInfo, *this).init();
    renew(evilInfo, *this).init();
    renew(randWSRYReward, *this).init();
    renew(vrlRobcity, *this).init();
    renew(rankRewardInfo, *this).init();
    renew(shopHeroFrag, *this).init();
    renew(destinyInfo, *this).init();
    renew(seventRechargeInfo, *this).init();
}

std::string Infos::readFile(const std::string& fileName) const {
    // A listed file that cannot be read gives empty text; the packaged copy is not tried instead.
    if (m_downloadedFiles.contains(fileName)) {
        engine::Log::write("file {} from server>>>>", fileName);
        return engine::Files::read(engine::Files::writableDir() / fileName).value_or("");
    }
    engine::Log::write("file {} from local", fileName);
    return engine::Files::read(CfPathConverse::getInstance()->getPathConverse(fileName)).value_or("");
}
