/*
 * Plots the whole path when the shell is launched and then only replays it, one point for each
 * update. The first rotation is settled at the launch too, and only a slanted flight goes on
 * turning. A flight ends at its last point or when the owner is found dead, and both ways lead
 * through the removal of the node.
 */
#include "units/projectiles/BulletUtil.h"

#include "units/Battlefield.h"

namespace {

// A flight this close to upright or level keeps one rotation.
constexpr float kStraightTolerance = 26;
constexpr float kSharpestTurn = 30;

Vec2 wholePixels(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

bool BulletUtil::init(Node& layer, Sprite* missile, const Flight& flight, Owner owner) {
    const Vec2 way = wholePixels(flight.end) - wholePixels(flight.start);
    if (std::abs(way.x) < kStraightTolerance) {
        setRotation(way.y <= 0 ? 180 : 0);
    } else if (std::abs(way.y) < kStraightTolerance) {
        setRotation(way.x > 0 ? 90 : 270);
    } else {
        m_followsHeading = true;
        setRotation(Battlefield::bearingOf(way));
    }
    plot(flight);
    setPosition(flight.start);
    addChild(missile);
    launch(layer, std::move(owner));
    return true;
}

void BulletUtil::plot(const Flight& flight) {
    const int framesPerSecondOfDuration = LogicThread::getInstance()->getAveFrameRate() * 4 / 10;
    const float frames = framesPerSecondOfDuration * flight.duration / 1000.0f;
    // At 60 frames a second a duration of 1000 gives 24 frames, so 25 points with the end; a
    // duration of 0 leaves just the end.
    for (int frame = 0; frame < frames; ++frame) {
        const float part = frame / frames;
        const Vec2 lift{0, 32 * flight.height * part * (1 - part)};
        m_points.push_back(wholePixels(flight.start + (flight.end - flight.start) * part + lift));
    }
    m_points.push_back(wholePixels(flight.end));
}

void BulletUtil::update(float) {
    if (!isOwnerAlive()) return removeFromParent();
    setPosition(m_points[m_next++]);
    if (m_next == m_points.size()) return finish();
    if (m_followsHeading) turnTowards(m_points[m_next]);
}

// Whole pixels make the heading jitter, so sudden turns are ignored.
void BulletUtil::turnTowards(Vec2 point) {
    const Vec2 step = point - getPosition();
    if (step.x == 0 || step.y == 0) return;
    const float heading = Battlefield::bearingOf(step);
    // A heading that is ignored is still remembered, so a lasting turn from 90 to 130 is followed
    // one step later.
    if (std::abs(m_lastHeading.value_or(heading) - heading) < kSharpestTurn) setRotation(heading - 10);
    m_lastHeading = heading;
}
