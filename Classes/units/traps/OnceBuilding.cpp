/*
 * Watches for an intruder in battle, springs the trap once, and offers subclasses a ready-made
 * explosion. From update, control passes to the subclass's attackEffect, which may call
 * swellAndBurst; that leads through boomAction to hurtNearboby and afterFight. After springing
 * there are no more updates, so this chain of actions alone brings the trap to its end.
 */
#include "units/traps/OnceBuilding.h"

#include "data/tables/Infos.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/RecordMaker.h"
#include "ui/commands/BuildingCommands.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

using namespace Battlefield;

namespace {
constexpr int kCheckMs = 300;
}

bool OnceBuilding::init(int code, int level, int size) {
    if (!ContinuousBuilding::init(code, level, size)) return false;
    m_trap = infos().onceBuildingsInfo->getOnceBuildingModelData(code, level);
    AIFactory::getInstance()->checkPlistInit(code, level);
    m_effectNode = place(Sprite::create(), {.z = m_body->getZOrder()});
    if (troopsLayer().m_inWar) {
        m_body->setVisible(false);
        scheduleUpdate();
    }
    return true;
}

MenuButtons OnceBuilding::genMenuBtns() {
    if (isVisiting()) return {};
    return {make<Sell>(m_aiId)};
}

void OnceBuilding::update(float) {
    // isDue stands last, so the check clock is asked only in a running battle.
    if (!isTicking() || !troopsLayer().m_inWar || !isDue(m_lastCheckTime, Util::millisecondNow(), kCheckMs)) return;
    m_target = AIUtil::getNearestIntruder(this, 0, m_trap.triggerRadius);
    if (!m_target) return;
    // Without this the trap would be sprung again at a later check while its effect still plays.
    unscheduleUpdate();
    m_body->setVisible(true);
    AudioUtils::playSound(Sound::kTrapTriggered);
    AudioUtils::playSound(Sound::kTrapAppears);
    attackEffect();
}

void OnceBuilding::afterFight() {
    // The record is made first, while the trap still stands.
    RecordMaker::getInstance()->aiDied(m_dto.uid, m_code, m_dto.level, Side::Defender);
    // No ruins and no score.
    Unit::destroy();
}

std::vector<BaseAI*> OnceBuilding::enemiesWithin(int radius) const {
    return unitsWhere(
        [&](const BaseAI* unit) { return AIUtil::canAttack(this, unit) && distance(*this, *unit) <= radius; });
}

void OnceBuilding::swellAndBurst(const Action& explosion) {
    // The steps add up to 1.02 seconds before the burst. The action is captured by copy, as the
    // reference would not outlive this call.
    runAction(act::sequence(act::scaleTo(0.06f, 1.4f), act::scaleTo(0.06f, 1), act::scaleTo(0.2f, 1.1f),
                            act::scaleTo(0.2f, 1), act::delay(0.5f),
                            act::call([this, explosion] { boomAction(explosion); })));
}

void OnceBuilding::boomAction(const Action& explosion) {
    m_body->setVisible(false);
    m_effectNode->setScale(2);
    m_effectNode->runAction(act::sequence(explosion, act::call([this] { afterFight(); })));
    // The damage comes 0.1 seconds into the explosion. The explosion must last longer than that,
    // since afterFight takes the trap away at its end.
    scheduleOnce(&OnceBuilding::hurtNearboby, 0.1f);
    AudioUtils::playSound(Sound::kExplosion);
}

void OnceBuilding::hurtNearboby() {
    AIUtil::explodeHurt({.sideToSpare = m_side,
                         .radius = m_trap.damageRadius,
                         .damage = m_trap.damage,
                         .centre = getPosition(),
                         .knocksBack = true,
                         .groundOnly = true});
}
