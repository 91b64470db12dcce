/*
 * Handles the toasts, the info bubble and the touch that dismisses the bubble or skips a stage's
 * opening. Toasts are plain children recognised by their type, so no separate list has to be kept
 * in step with the child list. warnYou can be called from anywhere and passes the toast on to the
 * main scene's layer.
 */
#include "scene/TopLayer.h"

#include "pub/Util.h"
#include "scene/MainScene.h"
#include "ui/InfoWiget.h"
#include "ui/Ui.h"
#include "ui/Warning.h"

namespace {
constexpr int kRepeatedToastMs = 1000;
constexpr float kToastPitch = 36;
constexpr int kSkipPauseMs = 500;
}  // namespace

TopLayer* TopLayer::get() {
    return MainScene::Instance()->m_topLayer;
}

void TopLayer::warnYou(std::string_view words, Color color, float seconds) {
    get()->addToast(words, color, seconds);
}

void TopLayer::addToast(std::string_view words, Color color, float seconds) {
    const int now = Util::millisecondNow();
    // A dropped repeat does not renew the time: of the same text at 0, 600 and 1200 ms, the first
    // and the last are shown.
    if (words == m_lastToastText && now - m_lastToastTime < kRepeatedToastMs) return;
    m_lastToastText = words;
    m_lastToastTime = now;
    // The older toasts move up before the new one is placed, so the new one keeps its fixed spot.
    for (auto* child : getChildren()) {
        if (dynamic_cast<Warning*>(child)) child->setPositionY(child->getPositionY() + kToastPitch * ui::scale());
    }
    place(Warning::create(words, color, seconds), {.at = {winSize().width / 2, winSize().height * 0.7f}});
}

void TopLayer::removeAllWarns() {
    for (auto* child : getChildren()) {
        if (dynamic_cast<Warning*>(child)) removeChild(child);
    }
}

float TopLayer::warnsSecondsLeft() const {
    float longest = 0;
    for (const Node* child : getChildren()) {
        if (const auto* toast = dynamic_cast<const Warning*>(child)) longest = std::max(longest, toast->secondsLeft());
    }
    return longest;
}

void TopLayer::showInfoWiget(std::string_view words, Node* anchor, Vec2 offset) {
    addChild(InfoWiget::create(words, anchor, offset), 1, TopTag::kInfoBubble);
}

// Showing a bubble does not remove an earlier one, so several may share the tag.
void TopLayer::removeInfoWiget() {
    while (auto* bubble = getChildByTag(TopTag::kInfoBubble)) removeChild(bubble);
}

void TopLayer::onEnter() {
    listenToTouch(TouchPriority::kTopLayer);
}

bool TopLayer::onTouchBegan(const Touch&) {
    // Comes before the test below, so a touch removes the bubble even when it skips nothing.
    removeInfoWiget();
    const int now = Util::millisecondNow();
    if (!isMaskingMovie() || !m_skippable || now - m_lastSkipTime < kSkipPauseMs) return false;
    m_lastSkipTime = now;
    skipPVEMC();
    return true;
}
