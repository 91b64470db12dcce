/*
 * Takes the player from a row of the achievement table to the screen or building where it is done.
 * jump first offers the row to jumpIntoTown, which handles the building jumps and answers false
 * for the rest; those are then opened by type. Opening a hero page and pointing at something in it
 * are separate steps, so each helper checks that the page is really there.
 */
#include "social/AchievementChangeSence.h"

#include "data/PlayerTables.h"
#include "data/rules/Const.h"
#include "data/rules/Tasks.h"
#include "hero/HeroPanel.h"
#include "hero/HeroUtil.h"
#include "hero/manager/HeroManager.h"
#include "hero/manager/HeroManagerDisplay.h"
#include "hero/manager/HeroManagerSkill.h"
#include "hero/recruit/RecruitHeros.h"
#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"
#include "units/buildings/Juyitang.h"

namespace {

constexpr int kCurrentStage = 1;
constexpr int kSilverRecruitTag = 1;
constexpr int kNoBuilding = -1;

// Null when the hero window is not open or does not show this page, so callers must test the
// result even right after opening it.
template <class Page>
Page* openHeroPage() {
    const HeroPanel* window = Navigator::find<HeroPanel>();
    return window ? window->page<Page>() : nullptr;
}

// A target of 1 stands for the stage the player has reached, elite or ordinary depending on the
// task; any other, such as 12, is the stage itself.
int stageFor(const AchieveInfo& row) {
    if (row.jumpTarget != kCurrentStage) return row.jumpTarget;
    return row.code == Tasks::kWinEliteStages ? PlayerTables::getLastSpecialStage() : playerDto().m_passingCheckpoint;
}

void toRecruiting() {
    ShowUtil::showRecruitHeros();
    const Node* page = openHeroPage<RecruitHeros>();
    if (Node* button = page ? page->getChildByTag(kSilverRecruitTag) : nullptr) ui::pointAt(button);
}

void toTalents() {
    ShowUtil::showHeroManager();
    const HeroManager* page = openHeroPage<HeroManager>();
    if (page && page->getSkillArea()) page->getSkillArea()->switchTo(HeroManagerSkill::TalentPage);
}

void toHeroExp() {
    ShowUtil::showHeroManager(HeroUtil::getJuyitang());
    const HeroManager* page = openHeroPage<HeroManager>();
    if (page && page->getDisplayer()) page->getDisplayer()->addGuiderForJingyandan();
}

void toTerritory() {
    // Without this building there is no garrison to visit, so the player is led to buy it first.
    if (troopsLayer().getBuildingsByCode(Code::Fenghuotai).empty())
        return ShowUtil::jumpToShopItemByCode(Code::Fenghuotai);
    PenetrateUtil::garraisonCity();
}

}  // namespace

bool AchievementChangeSence::jumpIntoTown(int type, int target) {
    // Happens before the type is looked at, so jumps answered with false also find the panels
    // closed.
    Navigator::closeAll();
    Util::clearAllBuildingSelected(kNoBuilding);
    // Set on each jump, so a soldier from an earlier one is not pointed at after a jump of another
    // kind.
    m_trainSoilderCode = type == Jump::Train && Const::isSmallSoldier(target) ? target : 0;
    switch (type) {
        case Jump::FinishNow: ShowUtil::finishedAtOnceGuide(target); return true;
        case Jump::Upgrade:
        case Jump::ClearObstacle:
        case Jump::Train:
        case Jump::MakeSpell:
        // The jump type is handed on as the kind of guide, so these Jump values cannot be
        // renumbered on their own.
        case Jump::Research: ShowUtil::unitSelectedGuide(target, type); return true;
        default: return false;
    }
}

void AchievementChangeSence::jump(int code, int level) {
    const AchieveInfo& row = infos().achievementInfo->getSingleAchievement(code, level);
    if (jumpIntoTown(row.jumpType, row.jumpTarget)) return;
    switch (row.jumpType) {
        case Jump::Campaign: return ShowUtil::showCheckpointMaps(stageFor(row));
        case Jump::Shop: return ShowUtil::jumpToShopItemByCode(row.jumpTarget);
        case Jump::Heroes:
            if (row.jumpTarget == HeroJump::Skills) ShowUtil::showHeroSkillUpgrade();
            if (row.jumpTarget == HeroJump::Recruit) toRecruiting();
            return;
        case Jump::Talents: return toTalents();
        case Jump::Territory: return toTerritory();
        case Jump::Arena: return ShowUtil::showCompetition();
        case Jump::Invasion: return mainScene().mainUI()->evilInvadeCallBack();
        case Jump::HeroExp: return toHeroExp();
        default: return;
    }
}
