/*
 * Runs the turret's cycle of target, aim and attack for its subclasses. Each update drops a dead
 * target, lets goalInAttackRange start an attack, gives attackEffect its turn and only then looks
 * for a new target. m_attacking links these steps: goalInAttackRange sets it, and no further
 * attack starts until attackEffect or a newly found target has cleared it.
 */
#include "units/towers/NoManTower.h"

#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

using namespace Battlefield;

namespace {

constexpr int kSearchMs = 100;
constexpr int kTurretCanvas = 1024;
constexpr int kAnimationTag = 1;
constexpr int kSelectionTintTag = 17;

}  // namespace

bool NoManTower::init(int code, int level, int size, int directions, int framesPerDirection) {
    if (!Building::init(code, level, size)) return false;
    m_directions = directions;
    m_framesPerDirection = framesPerDirection;
    m_turret = place(Sprite::create(), {.z = 1003});
    initialize();
    scheduleUpdate();
    return true;
}

void NoManTower::initialize() {
    m_turret->setVisible(m_level > 0);
    m_animations.clear();
    // With no animations at level 0, attack finds the list empty and returns.
    if (m_level == 0) return;
    for (int direction = 0; direction < m_directions; ++direction) {
        Animation& animation = m_animations.emplace_back(Animation{.frameSeconds = 0.15f});
        for (int frame = 0; frame < m_framesPerDirection; ++frame)
            animation.frames.push_back(renderFrame(frame, direction, kTurretCanvas));
    }
}

void NoManTower::update(float) {
    if (!isTicking()) return;
    const int now = Util::millisecondNow();
    const bool searchDue = isDue(m_lastSearchTime, now, kSearchMs);
    dropDeadTarget();
    const bool inRange = goalInAttackRange(now);
    // This runs even when the target has just been lost or is out of range, so an override must
    // check m_target itself.
    if (m_attacking) attackEffect();

    // In a replay the record hands out the targets.
    if (inRange || !searchDue || !troopsLayer().m_inWar || (m_target && isReplay())) return;
    if (BaseAI* intruder = findIntruder()) {
        m_target = intruder;
        m_attacking = false;
    }
}

bool NoManTower::goalInAttackRange(int now) {
    if (AIUtil::isInRange(this, m_model.minAttackRange, m_target) ||
        !AIUtil::isInRange(this, m_model.attackRange, m_target))
        return false;
    // m_attacking is tested first, so the attack clock is not asked while an attack is still under
    // way.
    if (!m_attacking && isDue(m_lastAttackTime, now, m_model.attackSpeed)) {
        m_attacking = true;
        const float angle =
            Util::radian2(getPositionX(), getPositionY(), m_target->getPositionX(), m_target->getPositionY());
        if (!std::isnan(angle)) m_facingAngle = angle;
        attack(adjustFace(m_facingAngle));
    }
    return true;
}

void NoManTower::attack(int direction) {
    const bool mirrored = direction >= m_directions;
    // With 37 drawn directions, 36 is the last one drawn; 37 becomes 35 mirrored, 72 becomes 0,
    // and 73 becomes -1, which the next line refuses.
    if (mirrored) direction = 2 * m_directions - 2 - direction;
    if (direction < 0 || direction >= std::ssize(m_animations)) return;

    const Animation& animation = m_animations[direction];
    m_turret->setFlipX(mirrored);
    m_turret->setFrame(animation.frames.front());
    m_animationFrame = -1;
    if (animation.frames.size() > 1) {
        m_turret->stopActionByTag(kAnimationTag);
        m_turret->runAction(animate(animation), kAnimationTag);
    }
    if (m_target) m_shotPoint = m_target->getPosition();
}

void NoManTower::updateOK(Node* sender) {
    m_turret->stopActionByTag(kAnimationTag);
    Building::updateOK(sender);
    // This builds the new level's pictures but puts none on the turret; that takes a call of
    // attack.
    initialize();
}

void NoManTower::setMeVisible(bool visible) {
    Building::setMeVisible(visible);
    m_turret->setVisible(visible && m_level > 0);
}

void NoManTower::selectAction(bool selected) {
    Building::selectAction(selected);
    tintAsSelected(m_turret, selected, kSelectionTintTag);
}
