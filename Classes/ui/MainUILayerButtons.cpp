/*
 * Answers the presses of the main screen's buttons, mostly by creating a panel and handing it to
 * Navigator or by calling ShowUtil. Several handlers first check the player's state, such as the
 * town hall's level, the guide's current task or a waiting reward, and then give a notice or take
 * another path. The layout binds these methods to the buttons, while the alerts call a few of them
 * directly, so they must also work without a press.
 */
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "modes/Competition.h"
#include "modes/EvilInvade.h"
#include "modes/RankListPanel.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "scene/TopLayer.h"
#include "social/AchievementPanel.h"
#include "social/AchievementsReached.h"
#include "social/BeStronger.h"
#include "social/BeginnerGuider.h"
#include "social/MessageMainPanel.h"
#include "social/NewGuideTouchHandle.h"
#include "social/Packet.h"
#include "social/ShopHeroPanel.h"
#include "social/ShopMainDisplay.h"
#include "social/shop/Shields.h"
#include "ui/MainUILayer.h"
#include "ui/MenuSettingPanel.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/GuideTask.h"

namespace {

constexpr int kRechargeLevel = 3;  // of the town hall
constexpr int kBlackMarketShop = 3;
constexpr int kCurrentStage = -1;

constexpr int kFirstBattleSoldiers = 20;

}  // namespace

void MainUILayer::warMenuCallback() {
    warMenuAction();
}

// For a beginner only the two guided battles lead anywhere; during any other task the press does
// nothing once the check for soldiers is passed.
void MainUILayer::warMenuAction() {
    Log::line("关卡地图");
    Vars* vars = Vars::getInstance();
    const bool firstBattle = vars->m_flagBeginner && vars->m_currentTask == GuideTask::kFirstBattle;
    // Set before isNoSolider is asked, and on each press during this task, so the count is put
    // back to 20 and not added to.
    if (firstBattle) vars->m_troopCounts[Code::Knifer] = kFirstBattleSoldiers;

    if (Util::isNoSolider()) {
        Util::needSoliderBuild(true);
    } else if (!vars->m_flagBeginner) {
        ShowUtil::showCheckpointMaps(kCurrentStage);
    } else if (firstBattle) {
        runAction(act::call([] { TopLayer::get()->showCartoonStartLayer(0); }));
    } else if (vars->m_currentTask == GuideTask::kSecondBattle) {
        swift2war();
    }
}

// Clears the top layer before the change of scene, so nothing shown there is carried into the
// battle.
void MainUILayer::swift2war() {
    TopLayer::get()->removeAllChildren();
    AIFactory::getInstance()->swift2war(WarType::Campaign, BeginnerGuider::getPVEIDByCurrentTask());
}

void MainUILayer::shopMenuCallback() {
    toShop();
}

// An open reward panel blocks the shop. The guide's id is set before the shop is shown, and for a
// beginner the shop button is hidden before the guide moves on to its next view.
void MainUILayer::toShop() {
    if (Navigator::find<AchievementsReached>()) return;
    ShopMainDisplay* shop = ShopMainDisplay::create();
    if (!shop) return;
    shop->m_beginnerGuiderId = GuideId::kShop;
    Navigator::show(shop);
    if (Vars::getInstance()->m_flagBeginner) {
        showWidget(HudTag::kShop, false);
        BeginnerGuider::getInstance()->showNextGuiderView();
    }
}

// While a reward is pending the press only starts the poll, which then offers that reward in place
// of the task list. Otherwise the server is told that the list was read, and the local records are
// marked too, so that the next changeAchievementText does not light the dot again. The guide's
// pointer is removed in both cases.
void MainUILayer::achievementMenuCallback() {
    if (m_rewardPending) {
        startRewardPoll();
    } else {
        std::vector<_Achivement>& achievements = Database::getInstance()->achivements;
        DataInteraction::getInstance()->requestNewAchievementAlreadyRead();
        Log::write("----{}----", achievements.size());
        for (_Achivement& achievement : achievements) achievement.read = 1;
        stopTasksPulse();
        m_tasksDot->setVisible(false);
        Navigator::show(AchievementPanel::create());
    }
    NewGuideTouchHandle::removeAchivementGuiderView();
}

void MainUILayer::warReportSystemCallback() {
    ShowUtil::showWarReportSystem(m_warReportKind);
}

void MainUILayer::rankingListMenuCalllBack() {
    Navigator::show(RankListPanel::create());
    ShowUtil::showNetLoading();
}

void MainUILayer::menuSettingCallBack() {
    Navigator::show(MenuSettingPanel::create());
}

void MainUILayer::showMessagePanel() {
    Navigator::show(MessageMainPanel::create(MessageMainPanel::kDefaultTab));
}

void MainUILayer::showVipPanel() {
    Util::commUIEffectAction(getButton(HudTag::kVip), {}, true);
    ShowUtil::showVipPanel();
}

void MainUILayer::showRecruitHeros() {
    ShowUtil::showRecruitHeros();
}

void MainUILayer::makeStrongerCallBack() {
    Navigator::show(BeStronger::create(0));
}

// Both conditions are needed for the refusal: at stage 2 with m_evilInvadeTime at 0 the player
// gets the notice, while at stage 2 with time left the panel still opens.
void MainUILayer::evilInvadeCallBack() {
    const PlayerDto& player = playerDto();
    if (player.m_evilInvadeStage >= 2 && player.m_evilInvadeTime == 0) return ui::toast(tr("evilInvade.allPass"));
    Navigator::show(EvilInvade::create());
}

void MainUILayer::showCompetition() {
    Navigator::show(Competition::create());
}

void MainUILayer::showPacket() {
    Navigator::show(Packet::create());
}

void MainUILayer::gotoFirstCharge() {
    Navigator::show(MessageMainPanel::create(MessageMainPanel::kDayRechargeTab));
}

// Serves the plus buttons of the yuanbao plate and of both stock bars. A town hall of level 2 gets
// the notice, level 3 goes to the shop.
void MainUILayer::goldAddMenuCallback() {
    if (Vars::getInstance()->m_townHallLevel < kRechargeLevel) {
        // The notice takes the level alone, as the shop's cards give it.
        return ui::toast(tr("shop.unavailable.description", kRechargeLevel));
    }
    ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures);
}

void MainUILayer::guardTimeAddMenuCallback() {
    if (const Shields::Refusal refusal = Shields::refusal(); refusal != Shields::Refusal::None) {
        return ui::toast(Shields::words(refusal));
    }
    ShowUtil::jumpToShopPanelByType(ShopCategory::Protection);
}

// Reached from the Black Market button, and from backMarketAppeared when the player has confirmed.
void MainUILayer::jumpToBackMarket() {
    Navigator::show(ShopHeroPanel::create(kBlackMarketShop));
}
