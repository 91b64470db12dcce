/*
 * Runs the map's timers and the logic tick each frame, and shows the range circles of one building
 * at a time. update goes through m_timers first and then calls LogicThread. showScrop remembers
 * the building weakly in m_followed and schedules follow, which moves both circles along with it
 * until hideScrop ends this.
 */
#include "scene/BaseMapLayer.h"

#include <algorithm>

#include "net/UDIDUtil.h"
#include "pub/Util.h"
#include "scene/LogicThread.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/Building.h"

namespace {

constexpr int kOuterCircleTag = 10;
constexpr int kInnerCircleTag = 11;
constexpr int kCircleOpacity = 150;
constexpr float kFollowSeconds = 0.05f;

bool inWar() {
    return MainScene::Instance()->m_troopsLayer->m_inWar;
}

void showCircle(Node* circle, int radius) {
    // Half the picture's width is its radius: a picture 200 wide needs a scale of 1.5 for a range
    // of 150. A width of 0 is not divided by.
    if (circle->width() > 0) circle->setScale(radius / (circle->width() / 2));
    circle->setVisible(true);
}

}  // namespace

bool BaseMapLayer::init() {
    m_outerCircle = addCircle(kOuterCircleTag, kWhite);
    m_innerCircle = addCircle(kInnerCircleTag, kRed);
    scheduleUpdate();
    return true;
}

Node* BaseMapLayer::addCircle(int zAndTag, Color colour) {
    Node* circle = place(UDIDUtil::createSpriteWithLeftTopPart("war_circle.png"),
                         {.anchor = Anchor::Centre, .z = zAndTag, .tag = zAndTag});
    Util::setOpacityAll(circle, kCircleOpacity);
    Util::setColorAll(circle, colour);
    circle->setVisible(false);
    return circle;
}

void BaseMapLayer::update(float) {
    runTimers();
    LogicThread::getInstance()->doProcess();
}

void BaseMapLayer::registerTimer(float seconds, Callback callback, int count, std::string_view name) {
    m_timers.push_back({Util::millisecondNow(), seconds * 1000, std::move(callback), count, std::string(name)});
}

void BaseMapLayer::unregisterTimer(const Object* target, std::string_view name) {
    // Removes the first match only, so timers of one target need different names to be told apart.
    const auto found = std::ranges::find_if(
        m_timers, [&](const Timer& timer) { return timer.callback.target() == target && timer.name == name; });
    if (found != m_timers.end()) m_timers.erase(found);
}

void BaseMapLayer::runTimers() {
    const int now = Util::millisecondNow();
    for (auto timer = m_timers.begin(); timer != m_timers.end();) {
        bool finished = !timer->callback.isAlive();
        if (!finished && now - timer->lastRun >= timer->interval) {
            // Posted rather than called, so a callback that registers or unregisters timers
            // doesn't disturb this loop.
            timer->callback.post(this);
            // Counting on from now means a long frame brings one run, not a burst to catch up.
            timer->lastRun = now;
            // A count of 2 runs at 2, 1 and 0, three times in all. A negative count is never
            // lowered and goes on.
            finished = timer->count == 0;
            if (timer->count > 0) --timer->count;
        }
        timer = finished ? m_timers.erase(timer) : timer + 1;
    }
}

void BaseMapLayer::showScrop(Building* building) {
    if (inWar()) return;
    // Clears the inner circle of the previous building, which would otherwise stay when the new
    // one has no minimum range.
    hideScrop(true);
    m_followed = building;
    showCircle(m_outerCircle, building->getAttackRange());
    if (building->getMinAttackRange() >= 1) showCircle(m_innerCircle, building->getMinAttackRange());
    // Places the circles at once instead of after the first interval.
    follow();
    schedule(&BaseMapLayer::follow, kFollowSeconds);
}

void BaseMapLayer::hideScrop(bool force) {
    if (!force && (inWar() || Util::getBuildingSelected())) return;
    m_outerCircle->setVisible(false);
    m_innerCircle->setVisible(false);
    m_followed = nullptr;
    unschedule(&BaseMapLayer::follow);
}

void BaseMapLayer::follow() {
    if (!m_followed) return;
    m_outerCircle->setPosition(m_followed->getPosition());
    m_innerCircle->setPosition(m_followed->getPosition());
}
