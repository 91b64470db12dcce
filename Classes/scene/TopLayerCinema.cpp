/*
 * Plays the opening of a campaign stage: the defender's line, the attacker's reply, then a zoom
 * after which the scene is told that the entry is over. The attacker's step leads to the last one
 * through the callback of its speech balloon. skipPVEMC cuts this chain at whatever point it has
 * reached, so it must itself do what the final step would have done. The cinema bars hold no flag
 * for being shown; their position tells.
 */
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/wire/WarRecords.h"
#include "scene/AllWarLayer.h"
#include "scene/EffectLayer.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "scene/TroopsLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr float kBarHeight = 60;
constexpr float kLineSeconds = 1.5f;
constexpr float kSpecialLineSeconds = 2.5f;

const _PveCheckpointsData& currentStage() {
    const auto* record = MainScene::Instance()->m_troopsLayer->warRecord<_PVEDtoData>();
    // Without a campaign record the data of stage 0 is asked for.
    return infos().pveCheckpointsInfo->getPveCheckpointsData(record ? record->stageId : 0);
}

Node* hud(int tag) {
    return MainScene::Instance()->m_uiHolder->getChildByTag(tag);
}

// The half second of fading in comes on top: a line of 1.5 seconds is gone after about 2. The
// callback runs before the balloon removes itself.
Action speak(float seconds, Callback afterwards = {}) {
    return act::sequence(act::fadeIn(0.5f), act::delay(seconds), act::call(std::move(afterwards)), act::removeSelf());
}

}  // namespace

void TopLayer::addCinemaBars() {
    // Both bars start just outside the screen, the upper one above its top edge and the lower one
    // its own height below the bottom, so the first slide brings them in.
    const Size size(winSize().width, kBarHeight * ui::scale());
    for (const auto& [tag, y] :
         {std::pair(TopTag::kUpperBar, winSize().height), std::pair(TopTag::kLowerBar, -size.height)}) {
        place(ColorLayer::create(kBlack, 255, size), {.at = {0, y}, .z = tag, .tag = tag});
    }
}

void TopLayer::movieMask(bool show, bool skippable) {
    // onTouchBegan reads this. A call that leaves out the argument, as the closing calls here do,
    // sets it back to true.
    m_skippable = skippable;
    if (!getChildByTag(TopTag::kUpperBar)) addCinemaBars();
    const auto slide = [this, show](int tag, float y) {
        auto* bar = getChildByTag(tag);
        // A slide still under way would pull the bar against the new one.
        bar->stopAllActions();
        // Set at the end as well, since isMaskingMovie compares the position exactly.
        bar->runAction(act::sequence(act::moveTo(show ? 0.3f : 0.25f, {0, y}), act::jumpToPoint({0, y})));
    };
    const float height = getChildByTag(TopTag::kUpperBar)->height();
    // With a screen height of 640 and a bar of 60, the upper bar rests at 580 when shown and at
    // 640 when hidden.
    slide(TopTag::kUpperBar, winSize().height - (show ? height : 0));
    slide(TopTag::kLowerBar, show ? 0 : -height);
}

bool TopLayer::isMaskingMovie() const {
    const auto* bar = getChildByTag(TopTag::kUpperBar);
    // A bar on its way out still counts as shown until it has reached the edge exactly.
    return bar && bar->getPositionY() != winSize().height;
}

void TopLayer::skipPVEMC() {
    // The beginner's guide cannot be skipped.
    if (Vars::getInstance()->m_flagBeginner) return;
    if (getChildByTag(TopTag::kUpperBar)) movieMask(false);
    // The battle overlay comes back only if the town's HUD is not the one showing.
    if (!hud(UiTag::kTownHud)->isVisible()) hud(UiTag::kBattleOverlay)->setVisible(true);
    stopActionByTag(TopTag::kOpeningCameraAction);
    MainScene::Instance()->m_allWarLayer->stopAllActions();
    // The balloons go too, since the attacker's carries the action that would start the next step.
    MainScene::Instance()->m_effectLayerTop->removeAllChildren();
    // The zoom that would have said so has just been stopped.
    msEnterActionOK();
}

void TopLayer::cameraFocusOnDefendHeroInPVE() {
    hud(UiTag::kBattleOverlay)->setVisible(false);
    const auto& stage = currentStage();
    // The bars appear if either side has a speaker, and the attacker's step relies on them being
    // there already.
    if (stage.defendNpcSpeaker || stage.attackNpcSpeaker) movieMask(true);
    if (Vars::getInstance()->m_flagBeginner) BeginnerGuider::getInstance()->setGuiderViewVisible(false);
    auto* hero = AIUtil::getPvedefendHero();
    // The overlay is hidden by now and stays so until the last step or a skip shows it again.
    if (!hero) return;
    const bool special = MainScene::Instance()->m_troopsLayer->isSpecialStage();
    dialogmake(stageTaunt(stage), hero, EffectTag::kDefenderLine)
        ->runAction(speak(special ? kSpecialLineSeconds : kLineSeconds));
    AIUtil::cameraFocusOn(hero);
}

void TopLayer::cameraFocusOnAttackHeroInPVE() {
    auto* hero = AIUtil::getPveAttackHero();
    // Without an attacking hero there is no balloon to call the last step, so it is called
    // directly.
    if (!hero) return afterCameraFocusOnAttackHeroInPVE();
    dialogmake(stageReply(currentStage()), hero, EffectTag::kAttackerLine)
        ->runAction(speak(kLineSeconds, {this, &TopLayer::afterCameraFocusOnAttackHeroInPVE}));
    AIUtil::cameraFocusOn(hero);
}

void TopLayer::afterCameraFocusOnAttackHeroInPVE() {
    auto* scene = MainScene::Instance();
    hud(UiTag::kBattleOverlay)->setVisible(true);
    movieMask(false);
    // enterActioning opens the entry and msEnterActionOK closes it, either after the two seconds
    // of zoom or from skipPVEMC.
    scene->enterActioning();
    const float zoom = ui::scale() * Const::getInitZoomRate(scene->m_troopsLayer->m_warType);
    scene->m_allWarLayer->runAction(
        act::sequence(act::eased(AllWarLayer::clampedScaleTo(2, zoom), ease::exponentialOut),
                      act::call({this, &TopLayer::msEnterActionOK})));
    const auto* vars = Vars::getInstance();
    if (!vars->m_flagBeginner) return;
    const auto held = vars->m_troopCounts.find(Code::Knifer);
    // The guide returns only if at least one Code::Knifer is held; a missing entry counts as none.
    BeginnerGuider::getInstance()->setGuiderViewVisible(held != vars->m_troopCounts.end() && held->second > 0);
}

void TopLayer::msEnterActionOK() {
    MainScene::Instance()->enterActionOK();
}

Node* TopLayer::dialogmake(std::string_view words, BaseAI* unit, int tag) {
    auto* bubble = Sprite::create("pvePop.png");
    // The text gets the picture less a margin: a balloon of 360 by 164 leaves 300 by 100.
    const Size box(bubble->width() - 60, bubble->height() - 64);
    ui::holding(bubble, ui::label(words, {.size = 40, .color = {65, 21, 3}, .stroke = 0, .box = box}), {0, 18});
    // The balloon's tail, near its right end, comes down over the speaker's head.
    return MainScene::Instance()->m_effectLayerTop->place(
        bubble, {.at = unit->getPosition() + Vec2(50, unit->getBodyHeight() + 40),
                 .anchor = Anchor::BottomRight,
                 .z = tag,
                 .tag = tag});
}
