/*
 * Builds a soldier's animations and chooses which of them the body shows. initialize() prepares
 * the actions for the poses, and doDirection() is the gate that starts a pose or refuses it.
 * Directions 0 to 2 are drawn, and 3 to 5 are their mirror images. Angles become directions in two
 * ways: adjustFace() serves walking between cells, adjustFace2() facing a point in a fight.
 */
#include "pub/Util.h"
#include "units/Battlefield.h"

namespace {

constexpr int kDrawnDirections = 3;
constexpr int kDownRight = 2;
constexpr int kDownLeft = 5;
constexpr int kIdleFrame = 10;
constexpr int kPoseActionTag = 1;
constexpr int kReadyPoseGapMs = 3000;

struct FrameRange {
    int first;
    int last;
};
// By pose.
constexpr FrameRange kDefaultFrames[] = {{kIdleFrame, kIdleFrame}, {1, 5}, {6, 12}, {13, 20}, {13, 13}};
constexpr int kLastHeroAttackFrame = 24;

// A configured 0 counts as not set and gives the fallback. Picture 25003 and kind 1 make the key
// 25003.1.end.
int configuredFrame(int picture, int kind, std::string_view end, int fallback) {
    const int frame = vars().m_sysConf->getPropInt(fmt::format("{}.{}.{}", picture, kind, end));
    return frame != 0 ? frame : fallback;
}

bool isNear(float angle, float direction) {
    // The cut to whole degrees widens the band: 22.9 from the direction still counts, 23 does not.
    return std::abs(std::trunc(angle - direction)) < 22.5f;
}

// For an angle of Util::radian between two cells.
int walkingDirection(float angle) {
    // The order settles the overlaps: 135 gives 2, 150 gives 5, 225 gives 4, and what is left,
    // such as 270, gives 3.
    if (isNear(angle, 0) || angle >= 292.5f) return 0;
    if (isNear(angle, 45)) return 1;
    if (isNear(angle, 90) || (angle >= 105 && angle <= 135)) return 2;
    if (isNear(angle, 180) || (angle >= 135 && angle <= 165)) return 5;
    return isNear(angle, 225) ? 4 : 3;
}

}  // namespace

int SoldierBase::pictureCode() const {
    return Const::isHero(m_code) ? m_heroRow.code : m_stats.image;
}

// To be called once, and only after m_body and the model data are set: the three directions are
// appended in order, and doDirection() finds them by index.
void SoldierBase::initialize() {
    const FramePtr idle = renderFrame(kIdleFrame, kDownRight);
    // A soldier who finds nothing to do never starts an animation.
    m_body->setFrame(idle);
    m_animations[Pose::Idle] = {animate({.frames = {idle, idle}})};
    m_animations[Pose::Cheer] = {act::repeat(animate(createAnimationByDirection(Pose::Cheer, kDownRight)), 2)};
    for (int direction = 0; direction < kDrawnDirections; ++direction) {
        m_animations[Pose::Walk].push_back(act::forever(animate(createAnimationByDirection(Pose::Walk, direction))));
        m_animations[Pose::Attack].push_back(animate(createAnimationByDirection(Pose::Attack, direction)));
        m_animations[Pose::Ready].push_back(animate(createAnimationByDirection(Pose::Ready, direction)));
    }
    scheduleUpdate();
}

Animation SoldierBase::createAnimationByDirection(int kind, int direction) {
    const int picture = pictureCode();
    FrameRange range = kDefaultFrames[kind];
    if (kind == Pose::Attack && isHeroic() && !Const::isSmallSoldier(picture)) range.last = kLastHeroAttackFrame;
    // A configured end overrides even the longer attack of heroes; a start beyond it gives no
    // frames at all.
    const int last = configuredFrame(picture, kind, "end", range.last);

    Animation animation{.frameSeconds = kind == Pose::Cheer ? 0.2f : 0.1f};
    for (int frame = configuredFrame(picture, kind, "start", range.first); frame <= last; ++frame) {
        animation.frames.push_back(renderFrame(frame, direction));
    }
    return animation;
}

void SoldierBase::doDirection(int kind, int direction) {
    if (kind == Pose::Walk && m_animationKind == Pose::Walk && direction == m_direction) return;
    if (m_fightPose && !troopsLayer().m_battleBegun) return;
    if (kind == Pose::Ready && !Battlefield::isDue(m_lastReadyTime, Util::millisecondNow(), kReadyPoseGapMs)) return;

    m_animationKind = kind;
    m_direction = direction < 0 ? kDownLeft : direction;
    m_animationFrame = -1;
    const std::vector<Action>& drawn = m_animations.at(kind);
    // Only the pose is stopped, by its tag; tints running on the same body go on.
    m_body->stopActionByTag(kPoseActionTag);
    m_body->setFlipX(m_direction >= kDrawnDirections);
    // Direction 5 plays drawing 5 % 3 = 2 mirrored. Poses with a single action get index 0 for
    // every direction.
    m_body->runAction(drawn[m_direction % drawn.size()], kPoseActionTag);
}

void SoldierBase::holdAction() {
    if (m_goalRoad || !troopsLayer().m_battleBegun) doDirection(Pose::Idle, kDownLeft);
}

void SoldierBase::cheerAction() {
    doDirection(Pose::Cheer, m_direction >= kDrawnDirections ? kDownLeft : kDownRight);
}

void SoldierBase::setFaceTo4Fight(Vec2 point) {
    float angle = Util::radian2(getPositionX(), getPositionY(), point.x, point.y);
    if (std::isnan(angle)) {
        Log::line("error setFaceTo4Fight");
        angle = 0;
    }
    m_path.clear();
    attackAction(adjustFace2(angle));
    // Set after attackAction(), because before the battle doDirection() refuses poses once this is
    // set.
    m_fightPose = true;
}

int SoldierBase::adjustFace(float angle) const {
    const int direction = walkingDirection(angle);
    if (m_path.empty() || direction % kDrawnDirections == 1) return direction;
    // Going nearly straight up or down the screen, the figure looks to the side of its next cell.
    const float nextX = Util::colRow2Point(m_path.front().column, m_path.front().row, 1).x;
    if (nextX == getPositionX()) return direction;
    // Keeps the drawing and picks the side: direction 2 becomes 5 when the next cell lies to the
    // left.
    return direction % kDrawnDirections + (nextX < getPositionX() ? kDrawnDirections : 0);
}

// Cuts the circle into six sectors of 60 degrees, each taking in its upper bound: 60 gives 0, 200
// gives 5 and anything above 300 gives 3.
int SoldierBase::adjustFace2(float angle) {
    constexpr int kSectors[] = {0, 1, 2, 5, 4};
    for (int sector = 0; sector < std::ssize(kSectors); ++sector) {
        if (angle <= 60.0f * (sector + 1)) return kSectors[sector];
    }
    return 3;
}
