/*
 * Turns raw touches into pans, pinches and glides of the world layer, and decides when a touch
 * belongs to something else. Each touch begins by recording the map's position, scale and selected
 * building. Moves then go to troop placing, to a dragged building or wall, or to the map, and the
 * end of the touch settles the map and may close the command bar. m_mapAction keeps its value
 * after the finger lifts, until the next touch begins, so mSetClose can still tell a tap from a
 * pan or pinch.
 */
#include <algorithm>

#include "data/Vars.h"
#include "engine/core/TouchDispatcher.h"
#include "net/UDIDUtil.h"
#include "pub/TouchPriority.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/MainScene.h"
#include "scene/TextLabelLayer.h"
#include "scene/TroopsLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/commands/MenuSet.h"
#include "units/AIUtil.h"
#include "units/BuildingOptUI.h"
#include "units/buildings/EconomicBuilding.h"

namespace {

constexpr int kLeastPanStep = 18;  // points, both axes together
constexpr int kPairedTouchMs = 90;
constexpr int kDeployPressMs = 500;
constexpr float kZoomPerStep = 0.02f;
constexpr float kLargestZoom = 1.06f;
constexpr float kSpringBackSeconds = 0.6f;
constexpr float kGlideSeconds = 1;
constexpr int kGlideTag = 2;

Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

// Adds both axes after dropping fractions, so a step of (10.6, -9.2) counts as 10 + 9 = 19.
int gridDistance(Vec2 step) {
    return std::abs(static_cast<int>(step.x)) + std::abs(static_cast<int>(step.y));
}

float screenFactor() {
    return Vars::getInstance()->m_screenFactor;
}

bool guideIsAttacking() {
    return Vars::getInstance()->m_flagBeginner && BeginnerGuider::getInstance()->isWarBegin();
}

// The point is converted into the grid's own space, so the test holds at whatever position and
// zoom the map has.
bool liesOnFootprint(const Touch& touch, const Building* building) {
    const Vec2 point = building->getOptUI()->getGreenGrid()->convertToNodeSpace(touch.location);
    return Util::diamondContainsPoint(point, building->getSize());
}

}  // namespace

void MainScene::addDelegate() {
    if (m_delegateOn) return;
    m_delegateOn = true;
    listenToMultiTouch(TouchPriority::kMap);
    setBubblesTouchable(true);
}

void MainScene::removeDelegate() {
    if (m_delegateOn) stopListeningToTouch();
    m_delegateOn = false;
    // Runs even if the map had no touches to lose, so bubbles that appeared in the meantime are
    // switched off too.
    setBubblesTouchable(false);
}

void MainScene::setBubblesTouchable(bool touchable) {
    for (Building* building : m_troopsLayer->getChildrenBuilding()) {
        const auto* producer = dynamic_cast<EconomicBuilding*>(building);
        // A producer may have no bubble at the moment, and only bubbles that exist during the call
        // are switched.
        if (producer && producer->getBubble()) producer->getBubble()->setEnabled(touchable);
    }
}

void MainScene::onTouchesBegan(std::span<const Touch> touches) {
    if (guideIsAttacking()) return;
    const int now = Util::millisecondNow();
    m_mapAction = MapAction::None;
    // A glide that went on would fight the finger for the map.
    m_allWarLayer->stopActionByTag(kGlideTag);
    // A single touch that arrives while a finger is already down is a second finger reported on
    // its own. Within 90 ms of the first, on a mobile screen, the two are taken for one pinch.
    const bool secondFinger = std::exchange(m_fingerDown, true) && touches.size() == 1;
    if (secondFinger && now - m_touchBeganTime < kPairedTouchMs && UDIDUtil::isMobleScreen()) m_pairedTouch = true;
    m_touchBeganTime = now;
    m_touchBeganPos = m_allWarLayer->getPosition();
    m_touchBeganScale = m_allWarLayer->getScale();
    m_touchBeganBuilding = Util::getBuildingSelected();
    // Measured against the last pinch, a new one would start with a jump.
    m_lastPinchDistance.reset();
}

void MainScene::onTouchesMoved(std::span<const Touch> touches) {
    const Touch& first = touches.front();
    // These tests run again on every move, so one finger can steer troops first and pan the map
    // later, once the deploying time has run out.
    if (guideIsAttacking() || holdsTouchForDeploying(first) || dragsBuilding(first)) return;

    if (m_pairedTouch && touches.size() == 1) {
        pairedPinch(first.location);
        m_touchCount = 2;
    } else {
        m_touchCount = static_cast<int>(touches.size());
        // A step too small to pan leaves m_lastMoveTime alone; mapMoving and the double tap test
        // in MenuLayer would otherwise take a trembling finger for a moving map.
        if (m_touchCount == 1 && !pan(first)) return;
        if (m_touchCount == 2) {
            // Starting from the fingers' previous positions lets the first two-finger move zoom
            // already.
            if (!m_lastPinchDistance)
                m_lastPinchDistance = static_cast<int>(first.previous.distanceTo(touches[1].previous));
            scaleAction(first.location, 0);
            scaleAction(touches[1].location, 1);
        }
    }
    m_lastMoveTime = Util::millisecondNow();
}

// While troops are being placed, a moving finger steers them and not the map.
bool MainScene::holdsTouchForDeploying(const Touch& touch) {
    // A time of 0 means there is no press to hold the map for.
    if (Vars::getInstance()->m_flagBeginner || m_troopsLayer->m_lastSendMs == 0) return false;
    if (Util::millisecondNow() - m_troopsLayer->m_lastSendMs >= kDeployPressMs) return false;
    m_troopsLayer->m_touchPoint = m_troopsLayer->convertToNodeSpace(touch.location);
    return true;
}

bool MainScene::dragsBuilding(const Touch& touch) const {
    // While m_unions holds any ids, only those walls can claim the touch, and the selected
    // building is not looked at.
    if (!Vars::getInstance()->m_unions.empty()) return isHittingWalls(touch);
    const Building* building = Util::getBuildingSelected();
    if (!building) return false;
    // A building that is already owned but stands on an invalid place claims the touch wherever it
    // lands, so the map stays still until it is put right.
    const bool stranded =
        !building->isPlacingNew() && building->isSelected() && building->getOptUI()->showsInvalidPlace();
    return stranded || liesOnFootprint(touch, building);
}

bool MainScene::isHittingWalls(const Touch& touch) const {
    return std::ranges::any_of(Vars::getInstance()->m_unions, [&](int unitId) {
        // An id whose building is gone is skipped.
        const Building* wall = m_troopsLayer->getBuilding(unitId);
        return wall && liesOnFootprint(touch, wall);
    });
}

bool MainScene::pan(const Touch& touch) {
    m_lastStep = truncated(touch.delta());
    // A mouse reports many small steps: once it has left the spot where it was pressed, the map follows each one.
    const bool mouseDrags =
        touch.id == TouchDispatcher::kMouse &&
        (m_mapAction == MapAction::Pan || gridDistance(touch.location - touch.start) > kLeastPanStep);
    // The first mouse step is measured from the press, so the map catches up with the pointer.
    // Pressed at x 100 and moved to 119, it moves 19 points; a further move to 121 adds 2.
    if (mouseDrags) m_lastStep = touch.location - (m_mapAction == MapAction::Pan ? touch.previous : touch.start);
    // A finger needs 18 points within a single move event, so slow drifting does not pan.
    if (!mouseDrags && gridDistance(m_lastStep) < kLeastPanStep) return false;
    m_allWarLayer->moveWorld(m_allWarLayer->getPosition() + m_lastStep);
    m_allWarLayer->posVerify();
    moveLabelWithMap();
    m_mapAction = MapAction::Pan;
    m_lastPinchDistance.reset();
    return true;
}

void MainScene::moveLabelWithMap() {
    m_textLabelLayer->moveLabel(m_touchBeganBuilding);
}

// The first of two alternating moves is only stored and the second completes the pair. The first
// complete pair merely records a distance, so zooming starts with the next one.
void MainScene::pairedPinch(Vec2 location) {
    if (!m_pairedTouchPoint) {
        m_pairedTouchPoint = location;
        return;
    }
    scaleAction(*m_pairedTouchPoint, 0);
    scaleAction(location, 1);
    m_pairedTouchPoint.reset();
}

void MainScene::scaleAction(Vec2 location, int finger) {
    if (finger == 0) m_firstFinger = location;
    // Finger 0 only supplies its position; the work is done once finger 1 follows, so the calls
    // must come in that order.
    if (finger != 1) return;
    const float distance = m_firstFinger.distanceTo(location);
    if (m_lastPinchDistance) pinch((m_firstFinger + location) / 2, distance - static_cast<float>(*m_lastPinchDistance));
    m_lastPinchDistance = static_cast<int>(distance);
}

void MainScene::pinch(Vec2 midpoint, float spread) {
    // Must be read before the zoom, as the same screen point maps to another node point
    // afterwards.
    const Vec2 pivot = m_allWarLayer->convertToNodeSpace(midpoint);
    const float scaleBefore = m_allWarLayer->getScale();
    // With a screen factor of 1, a spread of 10 gives step 1 and changes the scale by 0.02. The
    // clamp keeps one event between 0.005 and 0.04.
    const float step = std::clamp(std::abs(spread) * 0.1f, 0.25f, 2.0f) * screenFactor();
    if (spread > 0) {
        zoomOut(step);
    } else {
        zoomIn(step);
    }
    m_textLabelLayer->setVisible(false);
    // Shifts the map against its growth to hold the pinched point in place: with pivot x 200 and a
    // scale going from 1.00 to 1.02, it moves 4 points left. At the zoom limit the scale is
    // unchanged and so is the position.
    m_allWarLayer->moveWorld(m_allWarLayer->getPosition() - pivot * (m_allWarLayer->getScale() - scaleBefore));
    m_allWarLayer->posVerify();
    m_mapAction = MapAction::Pinch;
}

void MainScene::zoomOut(float step) {
    // The limit is tested before the step is taken. A negative step makes zoomIn enlarge.
    if (m_allWarLayer->getScale() < kLargestZoom * screenFactor()) zoomIn(-step);
}

void MainScene::zoomIn(float step) {
    Util::setScale(m_allWarLayer, m_allWarLayer->getScale() - step * kZoomPerStep);
    m_allWarLayer->posVerify();
}

void MainScene::onTouchesEnded(std::span<const Touch>) {
    // Cleared ahead of the guide's early return, or the next touch would count as a second finger.
    m_fingerDown = false;
    if (guideIsAttacking()) return;
    m_pairedTouch = false;
    m_pairedTouchPoint.reset();
    AIUtil::hideUi(false);
    settleMap();
    mSetClose();
}

// Springs back from too deep a zoom, or lets a pan glide on.
void MainScene::settleMap() {
    const Action done = act::call({this, &MainScene::touchOk});
    if (m_allWarLayer->getScale() > screenFactor()) {
        m_allWarLayer->runAction(act::sequence(AllWarLayer::clampedScaleTo(kSpringBackSeconds, screenFactor()), done));
    } else if (m_mapAction == MapAction::Pan) {
        // The glide extends the last step: 20 points become 80 on a mobile screen and 120
        // elsewhere.
        const Vec2 rest = m_allWarLayer->getPosition() + m_lastStep * (UDIDUtil::isMobleScreen() ? 4 : 6);
        const Action glide = act::eased(AllWarLayer::clampedMoveTo(kGlideSeconds, rest), ease::exponentialOut);
        m_allWarLayer->runAction(act::sequence(glide, done), kGlideTag);
    } else {
        touchOk();
    }
}

void MainScene::touchOk() {
    m_textLabelLayer->setVisible(true);
    if (Building* selected = Util::getBuildingSelected()) m_textLabelLayer->setTipText(selected);
}

Building* MainScene::mSetClose() {
    Building* selected = Util::getBuildingSelected();
    if (!selected && m_mapAction == MapAction::None) MenuSet::getInstance()->close();
    return selected;
}

bool MainScene::mapMoving() const {
    // The entry zoom changes the scale by itself, which would otherwise pass for a pinch.
    if (!m_enterActionDone) return false;
    const bool oneFinger = m_touchCount == 1;
    if (oneFinger && gridDistance(m_allWarLayer->getPosition() - m_touchBeganPos) > kLeastPanStep) return true;
    if (m_allWarLayer->getScale() != m_touchBeganScale) return true;

    // A fast flick counts even before the map has travelled far, but only for a moment after the
    // move, and for a shorter one in war.
    const int flickMs = m_troopsLayer->m_inWar ? 10 : 20;
    const bool justMoved = m_lastMoveTime != 0 && Util::millisecondNow() - m_lastMoveTime < flickMs;
    return oneFinger && justMoved && gridDistance(m_lastStep) > kLeastPanStep;
}
