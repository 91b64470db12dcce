/*
 * Shows one piece of advice as a row and, when the advice leads somewhere, gives it a go-now
 * button. The kind of jump picks the icon through iconOf and the destination through jumpCallBack,
 * so a new kind needs a case in both. A tap passes clearOfHeader before anything opens.
 */
#include "social/tasks/BeStrongerItem.h"

#include "data/PlayerTables.h"
#include "data/rules/Const.h"
#include "hero/HeroUtil.h"
#include "social/AchievementChangeSence.h"
#include "social/tasks/AchieveUtil.h"
#include "social/tasks/ListWindow.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace {

// The campaign jump's target that opens the latest special stage; target 0 opens the first map.
constexpr int kToEliteStages = 2;
constexpr float kRowHeight = 144;
// How far below the window's top a go-now button's middle must lie to be used.
constexpr float kHeaderDepth = 114;

Node* heroIcon(int target) {
    switch (target) {
        case HeroJump::Skills: return HeroUtil::getSkillLogo(2);
        case HeroJump::Souls: return ui::holding(HeroUtil::getFragHeadBg(1), ui::picture("frag_25001.png"));
        case HeroJump::Stars: return ui::picture("shengxing-logo.png");
        default: return nullptr;
    }
}

Node* iconOf(const _MakeStrong& advice) {
    switch (advice.jumpType) {
        case Jump::Upgrade: return AIUtil::buildingImage(advice.jumpTarget, 5, 90, 90, false);
        case Jump::Campaign: return ui::picture("gameStages_red_flag.png");
        case Jump::Shop: return ui::picture("com_gold.png");
        case Jump::Heroes: return heroIcon(advice.jumpTarget);
        case Jump::Vip: return ui::picture("vip_sign56.png");
        default: return ui::picture("com_25047.png");
    }
}

// A row scrolled half under the window's header shows part of its button, but that part does not lead anywhere.
bool clearOfHeader(const Node* button) {
    // World y grows upwards. In a window 640 high at scale 1 the limit is 526: a button whose
    // middle is at 526 still works, one at 527 does not.
    return button->worldBox().centre().y <= winSize().height - kHeaderDepth * ui::scale();
}

void jumpCallBack(int type, int target) {
    // The town gets the first say; the switch sees only the jumps that jumpIntoTown turns down by
    // returning false.
    if (AchievementChangeSence::jumpIntoTown(type, target)) return;
    switch (type) {
        case Jump::Campaign:
            if (target == kToEliteStages) ShowUtil::showCheckpointMaps(PlayerTables::getLastSpecialStage());
            if (target == 0) ShowUtil::showCheckpointMaps(0);
            return;
        case Jump::Shop: return ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures);
        case Jump::Heroes:
            if (target == HeroJump::Skills) ShowUtil::showHeroSkillUpgrade();
            if (target == HeroJump::Recruit) ShowUtil::showRecruitHeros();
            // Souls and stars have different icons but share this panel.
            if (target == HeroJump::Souls || target == HeroJump::Stars) ShowUtil::showHeroFragPanel();
            return;
        case Jump::Vip: return ShowUtil::showVipPanel();
        default: return;
    }
}

}  // namespace

bool BeStrongerItem::init(const _MakeStrong& advice, SimpleTouchMutex* mutex) {
    setContentSize({ListWindow::kCardWidth, kRowHeight});
    ui::holding(this, ListWindow::card(kRowHeight));
    place(AchieveUtil::badge(iconOf(advice)), {.at = {84, kRowHeight / 2}});
    place(ui::plain(advice.title, 26, {81, 29, 24}), {.at = {170, 110}, .anchor = Anchor::Left});
    place(ui::plain(advice.content, 20, {124, 89, 62}, {490, 70}), {.at = {170, 86}, .anchor = Anchor::TopLeft});
    // Advice without a destination is complete as it stands, so the row succeeds without a button.
    if (advice.jumpType <= 0) return true;
    // Type and target are captured by value, since the tap comes after init, when the advice may
    // be gone. The button arrives as an argument, so its position is judged at the moment of the
    // tap.
    const Callback go = Callback::unbound([type = advice.jumpType, target = advice.jumpTarget](Node* button) {
        if (button && clearOfHeader(button)) jumpCallBack(type, target);
    });
    place(ui::textButton(tr("beStronger.go"), go, {.size = {150, 70}, .mutex = mutex, .inList = true}),
          {.at = {width() - 100, kRowHeight / 2}});
    return true;
}
