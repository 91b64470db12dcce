/*
 * Stands between the player's taps and the open panels. Returning true from onTouchBegan claims
 * the touch, so it goes no further; a locked layer claims everything. Otherwise the panels may
 * decide by their own rule, and what remains goes through the double tap filter, which remembers
 * the last tap it let pass.
 */
#include "scene/MenuLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/MainScene.h"
#include "scene/Navigator.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/ValidateBox.h"

namespace {

constexpr int kDoubleTapMs = 500;
constexpr int kDoubleTapDistance = 60;

void removeGuideMarker() {
    auto* marker = MainScene::Instance()->m_effectLayerTop->getChildByTag(EffectTag::kGuideMarker);
    if (!marker) return;
    marker->removeFromParent();
    NewGuideTouchHandle::removeAchivementGuiderView();
}

}  // namespace

void MenuLayer::lockScreen(bool locked) {
    m_locked = locked;
    // The flag makes the layer claim touches, and the priority decides whom it claims them from,
    // so both change together.
    setTouchPriority(locked ? TouchPriority::kLockedScreen : TouchPriority::kMenuLayer);
}

void MenuLayer::removeValidateBox() {
    for (auto* child : getChildren()) {
        if (dynamic_cast<ValidateBox*>(child)) removeChild(child);
    }
    Navigator::errorMaskFix();
}

void MenuLayer::setOutSideTouchClose(bool closes) {
    for (auto* child : getChildren()) {
        if (auto* box = dynamic_cast<ValidateBox*>(child)) box->setOutSideTouchClose(closes);
    }
}

int MenuLayer::getMaxZorder() const {
    // Starting at 0 keeps the mask's negative order from lowering the result.
    int highest = 0;
    for (const auto* child : getChildren()) highest = std::max(highest, child->getZOrder());
    return highest;
}

void MenuLayer::onEnter() {
    m_lastTap = {};
    m_locked = false;
    listenToTouch(TouchPriority::kMenuLayer);
}

bool MenuLayer::onTouchBegan(const Touch& touch) {
    if (m_locked || (Vars::getInstance()->m_flagBeginner && BeginnerGuider::getInstance()->isWarBegin())) return true;
    removeGuideMarker();
    // Panels are asked from the lowest up, and the first with a rule other than FilterDoubleTaps
    // settles the matter.
    for (auto* panel : Navigator::panels()) {
        const auto rule = panel->ruleFor(touch);
        if (rule != MenuBase::TouchRule::FilterDoubleTaps) return rule == MenuBase::TouchRule::Swallow;
    }
    // A swallowed tap is not remembered: of taps at 0, 300 and 600 ms on one spot, the second is
    // dropped and the third passes, being 600 ms after the first.
    if (isDoubleTap(touch)) return true;
    m_lastTap = touch.location;
    m_lastTapTime = Util::millisecondNow();
    return false;
}

// Quick strokes that pan the map are no double taps.
bool MenuLayer::isDoubleTap(const Touch& touch) const {
    const int now = Util::millisecondNow();
    return m_lastTap && static_cast<int>(m_lastTap->distanceTo(touch.location)) <= kDoubleTapDistance &&
           now - m_lastTapTime <= kDoubleTapMs && now - MainScene::Instance()->m_lastMoveTime >= kDoubleTapMs;
}
