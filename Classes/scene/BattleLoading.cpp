/*
 * Draws the loading overlay from a background, an animated banner and a random tip. current finds
 * it by its tag on the top layer, and removeBattleLoading fades it and takes it off when the
 * banner's fade is over.
 */
#include "scene/BattleLoading.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "pub/StrokeLabel.h"
#include "pub/Tags.h"
#include "pub/TouchPriority.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "units/AIFactory.h"
#include "units/EffectUtil.h"

namespace {
constexpr int kTipCount = 10;
constexpr int kTipTag = 23;
}  // namespace

BattleLoading* BattleLoading::current() {
    return MainScene::Instance()->m_topLayer->getChildByTag<BattleLoading>(TopTag::kBattleLoading);
}

bool BattleLoading::init() {
    AIFactory::getInstance()->checkPlistInit("fightingLoading.plist");
    // The larger ratio fills the screen both ways: at 1136 by 640 the scale is 1.183, and the
    // height overflows.
    const float cover = std::max(height() / 640, width() / 960);
    m_background = place(Sprite::create("fightingLoading_bg.png"), {.at = centre(), .scale = cover});
    m_banner = m_background->place(Sprite::create(), {.at = m_background->centre()});
    m_banner->runAction(EffectUtil::animateEffect("fightingLoading_%d.png", 6, 0.15f, kForever, true));
    addTip(cover);
    listenToTouch(TouchPriority::kBattleLoading);
    return true;
}

void BattleLoading::addTip(float backgroundScale) {
    const float factor = Vars::getInstance()->m_screenFactor;
    auto* tip =
        Label::create(tr(fmt::format("tips.{}", Random::below(kTipCount))), StrokeLabel::getCharacterFont(), 18);
    // The tip sits in a box scaled by `factor`, so its limit is divided by that to fit the real
    // width.
    tip->setMaxWidth(width() / factor - 60);
    m_tip = place(NineSlice::create("fightingLoading_content_bg.png", {tip->width() + 40, 46}, {10, 10, 44, 26}),
                  {.at = {width() / 2, 50 * backgroundScale}, .tag = kTipTag, .scale = factor});
    m_tip->place(tip, {.at = m_tip->centre()});
}

void BattleLoading::removeBattleLoading() {
    m_background->runAction(act::fadeOut(0.7f));
    // Removal hangs on the longer fade, 0.9 against 0.7 seconds, so neither is cut short.
    m_banner->runAction(act::sequence(act::fadeOut(0.9f), act::call({this, &BattleLoading::doRemove})));
    m_tip->setVisible(false);
}

void BattleLoading::doRemove() {
    removeFromParent();
}
