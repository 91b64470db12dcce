/*
 * Throws a stone at a point and hurts whatever is around it on landing. attackEffect launches when
 * the animation reaches the shooting frame and no other stone is in flight, and explode runs as
 * the stone's callback to deal damage and play the effects.
 */
#include "units/towers/Mortar.h"

#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/projectiles/RockBullet.h"

using namespace Battlefield;

namespace {

constexpr int kDirections = 7;
constexpr int kFrames = 6;
constexpr int kSectors = 2 * (kDirections - 1);
constexpr int kRestingDirection = 5;
constexpr int kShootFrame = 4;
constexpr int kShellGapMs = 199;
constexpr float kStoneSpeed = 900;
constexpr int kDustTagBase = 2000;

}  // namespace

bool Mortar::init(int level) {
    if (!NoManTower::init(Code::Mortar, level, 3, kDirections, kFrames)) return false;
    // Turns the catapult to its resting direction; updateOK does the same after an upgrade.
    attack(kRestingDirection);
    return true;
}

void Mortar::updateOK(Node* sender) {
    NoManTower::updateOK(sender);
    attack(kRestingDirection);
}

int Mortar::adjustFace(float angle) const {
    // Each sector is 30 degrees wide and centred on a multiple of 30: 100 gives ceil(2.83) = 3,
    // and 350 gives 12, which the remainder wraps to 0.
    return static_cast<int>(std::ceil((angle - 15) / 30)) % kSectors;
}

void Mortar::attackEffect() {
    if (m_shotInFlight || m_animationFrame != kShootFrame ||
        !isDue(m_lastShellTime, Util::millisecondNow(), kShellGapMs))
        return;
    const int size = AIFactory::getAiLevelImage(m_level, m_code);
    auto* stone = Sprite::create();
    stone->runAction(EffectUtil::flyingStone("11003-1-bullet%d.png"));
    // The landing point is copied into the callback, so a later change of m_shotPoint does not
    // move the explosion.
    RockBullet::create(getPosition() + Vec2{0, (size + 65) * 1.5f}, m_shotPoint, stone, size, kStoneSpeed,
                       {this, [this, landing = m_shotPoint] { explode(landing); }});
    m_shotInFlight = true;
    m_attacking = false;
    AudioUtils::playSound(Sound::kShellLaunched);
}

void Mortar::explode(Vec2 landing) {
    releaseMe();
    if (AIUtil::explodeHurt(this, landing)) m_target = nullptr;

    const int dustTag = kDustTagBase + m_aiId;
    // The tag is unique to the tower, 2007 for id 7, so no second dust cloud is added while its
    // last one remains.
    if (!overUnits().getChildByTag(dustTag)) {
        overUnits().place(EffectUtil::newCommParticle("rock_explode.plist"),
                          {.at = landing, .z = dustTag, .tag = dustTag, .scale = 2});
    }
    playOverUnits(EffectUtil::animateEffect("toushita-0000%d.png", 9, 0.08f, 1, true), landing);
    overUnits().place(EffectUtil::newstoneOfBombParticle(100, "war_piceofbomb001.png"), {.at = landing});
    shake(18);
    AudioUtils::playSound(Sound::kExplosion);
}
