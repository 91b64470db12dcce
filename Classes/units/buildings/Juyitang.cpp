/*
 * Shows a bubble over the hall when a hero can be hired or given a star, and an arrow when a
 * guided hero is among them. The two child tags double as state: genMenuBtns looks for them to
 * decide how the heroes button is pointed out. updateStarUpStatus clears both and works them out
 * afresh.
 */
#include "units/buildings/Juyitang.h"

#include "hero/HeroUtil.h"
#include "hero/souls/HeroFragView.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/commands/HeroCommands.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"

namespace {

constexpr int kRingStyle = 2;

}  // namespace

bool Juyitang::init(int level) {
    if (!Building::init(Code::Juyitang, level, 3)) return false;
    // The arrow draws the camera to the hall, which must have its place by then.
    scheduleOnce(&Juyitang::updateStarUpStatus, 0);
    return true;
}

void Juyitang::updateStarUpStatus() {
    clearTips();
    showTips(HeroFragView::isCanStarLvUp(0));
}

void Juyitang::showTips(int kind) {
    if (AIFactory::getInstance()->getWarType() != WarType::Home) return;
    if (kind != SoulStatus::CanCompose && kind != SoulStatus::CanStarUp) return;
    clearTips();
    auto* bubble = AIUtil::statusBubble(tr(kind == SoulStatus::CanCompose ? "juyitang.hire" : "juyitang.up.star"));
    showStatusBubble(bubble, 90, kTipTag);
    bubble->place(Sprite::create(), {.at = {36, 27}, .scale = 0.75f})
        ->runAction(act::forever(ui::flipbook("uijiemian-{}.png", 15, 0.15f)));
    // Guided heroes are tried in order, and the arrow goes up for the first that qualifies.
    for (const int code : kGuidedHeroes) {
        if (heroGuide(code)) break;
    }
}

void Juyitang::clearTips() {
    removeChildByTag(kTipTag);
    removeChildByTag(kGuideArrowTag);
}

bool Juyitang::heroGuide(int code) {
    const _HeroDtoData* hero = HeroUtil::getHeroDto(code);
    // The highest star at which a hero is still guided: the first guided hero gets the arrow with
    // 2 stars but not with 3, the others with 1 but not with 2. Without a record, only the soul
    // status decides.
    const int lastGuidedStar = code == kFirstGuidedHero ? 2 : 1;
    if (HeroFragView::isCanStarLvUp(code) == SoulStatus::Nothing || (hero && hero->star > lastGuidedStar)) return false;
    removeChildByTag(kGuideArrowTag);
    place(Sprite::create(), {.at = {0, 170}, .z = kGuideArrowTag, .tag = kGuideArrowTag})
        ->runAction(act::forever(ui::flipbook("arrow{}.png", 4, 0.2f)));
    AIUtil::cameraFocusOn(this);
    return true;
}

MenuButtons Juyitang::genMenuBtns() {
    MenuButtons buttons = Building::genMenuBtns();
    if (AIFactory::getInstance()->getWarType() == WarType::Visit || getCountdown()) return buttons;
    auto* heroes = make<HeroSetting>(m_aiId);
    buttons.push_back(heroes);
    if (getChildByTag(kGuideArrowTag)) {
        heroes->guide(GuideKind::Upgrade, CommonMenu::kPointerStyle);
        // The arrow is spent once the menu is built; while the bubble stays, later menus use the
        // ring instead.
        removeChildByTag(kGuideArrowTag);
    } else if (getChildByTag(kTipTag)) {
        heroes->guide(GuideKind::Upgrade, kRingStyle);
    }
    return buttons;
}
