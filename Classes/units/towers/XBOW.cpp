/*
 * Adapts the cannon to shoot bolts that use up ammunition, with a choice between two aims.
 * Turning, timing and damage stay with TigerCannon, which calls attackAction and shootMotionPlay
 * for each shot. The chosen aim is kept in m_dto.extraState, from which updateOK sets the range
 * and air targets again.
 */
#include "units/towers/XBOW.h"

#include "pub/AudioUtils.h"
#include "ui/commands/BuildingCommands.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/projectiles/ArrowBullet.h"

using namespace Battlefield;

namespace {

constexpr int kGroundRange = 831;
constexpr int kAirAndGroundRange = 653;
constexpr int kTipTag = 1001;
constexpr float kBoltSpeed = 1500;

int scatter() {
    return Random::below(45) - 23;
}

}  // namespace

bool XBOW::init(int level) {
    return TigerCannon::init(level, Code::XBow);
}

void XBOW::setBothAirGround(bool both) {
    m_model.airTargets = m_dto.extraState = both ? 1 : 0;
    m_model.attackRange = both ? kAirAndGroundRange : kGroundRange;
}

// The new level's row knows nothing of the chosen aim.
void XBOW::updateOK(Node* sender) {
    TigerCannon::updateOK(sender);
    setBothAirGround(m_dto.extraState != 0);
}

void XBOW::setTips() {
    // Removed first, so that repeated calls do not pile up bubbles and a full tower loses its own.
    removeChildByTag(kTipTag);
    if (m_dto.ammunition >= kFullAmmunition) return;
    showStatusBubble(AIUtil::statusBubble(tr("out.of.armor")), 140, kTipTag);
}

MenuButtons XBOW::genMenuBtns() {
    MenuButtons buttons = TigerCannon::genMenuBtns();
    // While away or counting down, the tower offers only the cannon's buttons.
    if (isAway() || getCountdown()) return buttons;
    buttons.push_back(make<XBowShotDirector>(m_aiId));
    buttons.push_back(make<XBowAddBullet>(m_aiId));
    return buttons;
}

void XBOW::shootMotionPlay() {
    m_turret->runAction(act::sequence(act::scaleTo(0.03f, 1.1f), act::scaleTo(0.1f, 1)));
}

bool XBOW::attackAction() {
    // Campaigns and replays shoot without ammunition, and there the count can fall below zero. On
    // false the caller skips the recoil but still ends the attack, so the next try waits for the
    // interval.
    if (m_dto.ammunition <= 0 && warType() != WarType::Campaign && !isReplay()) return false;
    --m_dto.ammunition;
    const Vec2 start = getPosition() + Vec2{0, 45} + facing() * 45;
    // The two scatters are drawn separately, so a bolt strays sideways and in height
    // independently.
    const Vec2 end = m_shotPoint + Vec2{scatter(), m_target->getBodyHeight() + 37 + scatter()};
    ArrowBullet::create(start, end, Sprite::create("11011-1-bullet.png"), kBoltSpeed, shotOwner());
    AudioUtils::playSound(Sound::kCrossbowShot);
    return true;
}
