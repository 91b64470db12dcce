#include "scene/AllWarLayer.h"

#include <algorithm>

#include "data/Vars.h"
#include "pub/Util.h"
#include "scene/LogicThread.h"
#include "scene/MainScene.h"

namespace {

constexpr int kLongestShake = 100;  // frames
constexpr float kShakeReach = 20;   // map pixels
constexpr int kPanEndsShakeMs = 100;
constexpr int kPanHoldsGlideMs = 3000;

// The lower bound wins when the map is smaller than the window.
float clampAxis(float position, float window, float halfMap) {
    return position < window - halfMap ? window - halfMap : std::min(position, halfMap);
}

void keepWorldInBounds() {
    AllWarLayer* world = MainScene::Instance()->m_allWarLayer;
    if (!world->posVerifyJudge()) world->posVerify();
}

}  // namespace

void AllWarLayer::moveWorld(Vec2 position) {
    setPosition(position);
    m_lastMoveTime = Util::millisecondNow();
}

Vec2 AllWarLayer::clampedPosition() const {
    const Size window = Vars::getInstance()->m_winSize;
    const Vec2 halfMap = Vec2(Grid::kMapWidth, Grid::kMapHeight) * (getScale() / 2);
    return {clampAxis(getPositionX(), window.width, halfMap.x), clampAxis(getPositionY(), window.height, halfMap.y)};
}

void AllWarLayer::glideTowards(Vec2 position, float share) {
    const int panned = MainScene::Instance()->m_lastMoveTime;
    if (m_shakeFramesLeft > 0 || (panned != 0 && Util::millisecondNow() - panned < kPanHoldsGlideMs)) return;
    setPosition(getPosition() + (position - getPosition()) * std::clamp(share, 0.0f, 1.0f));
    setPosition(clampedPosition());
    MainScene::Instance()->moveLabelWithMap();
}

void AllWarLayer::posVerify() {
    moveWorld(clampedPosition());
}

bool AllWarLayer::posVerifyJudge() const {
    return clampedPosition() == getPosition();
}

Action AllWarLayer::clampedScaleTo(float seconds, float scale) {
    return act::together(act::scaleTo(seconds, scale), act::tween(seconds, [](float) { keepWorldInBounds(); }));
}

Action AllWarLayer::clampedMoveTo(float seconds, Vec2 position) {
    return act::together(act::moveTo(seconds, position), act::tween(seconds, [](float) {
                             keepWorldInBounds();
                             MainScene::Instance()->moveLabelWithMap();
                         }));
}

void AllWarLayer::earthquake(int frames) {
    if (m_shakeFramesLeft == 0) {
        m_shakeBase = getPosition();
        scheduleUpdate();
    }
    // At least one frame, so that a shake in progress always reaches the step that puts the world back.
    m_shakeFramesLeft = std::clamp(frames * LogicThread::getInstance()->getAveFrameRate() / 60, 1, kLongestShake);
}

void AllWarLayer::update(float) {
    const bool panned = Util::millisecondNow() - MainScene::Instance()->m_lastMoveTime < kPanEndsShakeMs;
    if (--m_shakeFramesLeft > 0 && !panned) {
        const Vec2 jolt{Random::below(100), Random::below(100)};
        setPosition(m_shakeBase - jolt * (kShakeReach / 100 * getScale()));
        return;
    }
    unscheduleUpdate();
    setPosition(m_shakeBase);
    m_shakeFramesLeft = 0;
}
