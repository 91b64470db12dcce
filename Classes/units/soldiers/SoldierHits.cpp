/*
 * Decides when a blow lands, how much it hurts and what it sets off. landsBlow times it by the
 * animation frame, and hurtYou then carries it out: base damage, the attacker's talent, the
 * target's loss, reflection, anger and splash. The defender's side is here too, in damageTaken and
 * treatmentTaken, which adjust what arrives. Hero talents enter through talentFactor, which is
 * empty for ordinary soldiers and computer heroes, so these skip that part.
 */
#include <algorithm>

#include "data/tables/Infos.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

using namespace Battlefield;

namespace {

// The long attacks of heroes land a second blow.
constexpr int kSecondBlowFrame = 10;
constexpr int kTalentChancePercent = 11;
constexpr int kSplashRadius = 50;

enum SplashKind { kCleave = 1, kSplash = 2 };

bool talentStrikes() {
    return Random::below(100) < kTalentChancePercent;
}

}  // namespace

bool SoldierBase::isAttackFrame() {
    const int frame = m_animationFrame;
    // Each call remembers the frame, whatever the pose, so a frame is answered only once. A second
    // call in the same frame gets false, and so a caller must not ask just to look.
    const bool isNew = std::exchange(m_lastHitFrame, frame) != frame;
    if (!isNew || m_shotInFlight || m_animationKind != Pose::Attack) return false;
    return (frame == m_traits.attackFrame || frame == kSecondBlowFrame) && !getChildByTag(kSkillEffectTag);
}

bool SoldierBase::landsBlow(int gapMs) {
    return m_goalRoad && isAttackFrame() && isDue(m_lastHitTime, Util::millisecondNow(), gapMs - 1);
}

void SoldierBase::playAttackSound() const {
    if (m_traits.attackSound) AudioUtils::playSound(m_traits.attackSound);
}

void SoldierBase::hurtYou() {
    playAttackSound();
    BaseAI* target = getTarget();
    if (!target) return;

    // The talent works on the finished damage, and its result also feeds the reflection and the
    // splash, so a critical blow strengthens both.
    const int damage = applyHitTalent(*target, damageAgainst(*target));
    const int hpLeft = target->hurtMe(damage);
    const SoldierBase* victim = asSoldier(target);
    if (hpLeft < 1) {
        m_goalRoad.reset();
    } else if (victim && victim->m_reflectPercent > 0 && !isOnTower()) {
        // The share is taken from the damage or the health left, whichever is smaller: 120 damage
        // with 80 left at 25 percent returns 20. A killing blow returns nothing, and neither does
        // a blow by a guard on a tower.
        hurtMe(std::min(damage, hpLeft) * victim->m_reflectPercent / 100);
    }
    addAngry(kAngerPerHit, true);
    splash(*target, damage);
}

int SoldierBase::damageAgainst(const BaseAI& target) const {
    int damage = m_stats.damagePerHit;
    // The bonus applies once, even if the target is on both lists.
    if (isFavourite(target.getCode()) ||
        std::ranges::count(m_heroRow.preferedHurtBuildingCodes, target.getCode()) > 0) {
        damage = static_cast<int>(damage * m_stats.preferedTargetDamageMod);
    }
    // Factors multiply, and the fraction is dropped after each one: 101 with two factors of 1.5
    // becomes 151 and then 226.
    for (const auto& [giver, factor] : m_damageFactors) damage = static_cast<int>(damage * factor);
    return damage;
}

std::optional<int> SoldierBase::talentFactor() const {
    if (!Const::isHero(m_code) || !Const::isTalent(m_talentType, m_talentLevel)) return std::nullopt;
    return infos().talentInfo->getFactorByTalentCodeLevel(m_talentType, m_talentLevel);
}

// Returns the damage as the talent leaves it.
int SoldierBase::applyHitTalent(BaseAI& target, int damage) {
    const std::optional<int> factor = talentFactor();
    if (!factor || !isLastOfVolley()) return damage;

    SoldierBase* victim = asSoldier(&target);
    if (m_talentType == Talent::kStun && victim && talentStrikes()) {
        // The talent's factor means seconds here, so 2 stuns for 2000 ms. For a critical blow it
        // is a percentage of the damage: 100 at 150 gives 150.
        victim->setStunTime(Util::millisecondNow() + *factor * 1000);
        AIUtil::showTalent(this);
    } else if (m_talentType == Talent::kCritical && talentStrikes()) {
        AIUtil::showTalent(this);
        return damage * *factor / 100;
    } else if (m_talentType == Talent::kAngerDrain && victim) {
        victim->m_anger -= *factor;
    } else if (m_talentType == Talent::kLifeSteal) {
        // Healing follows the bare damage per hit, not the damage dealt: 200 at 10 percent
        // restores 20, up to the maximum.
        m_hp = std::max(1, std::min(m_hp + *factor * m_stats.damagePerHit / 100, m_maxHp));
    }
    return damage;
}

void SoldierBase::splash(const BaseAI& target, int damage) {
    const int kind = m_heroRow.batchHurt;
    if (kind != kCleave && kind != kSplash) return;
    const int percent = infos().vrlConst->getConstValue(kind == kSplash ? "SPLASH_DAMAGE" : "AREA_DAMAGE");
    // The main target is spared because it has already taken the full blow. Others lose at least
    // 1, even when the percentage rounds down to nothing.
    AIUtil::explodeHurt({.sideToSpare = m_side,
                         .radius = kSplashRadius,
                         .damage = std::max(1, damage * percent / 100),
                         .centre = target.getPosition(),
                         .idToSpare = target.getAiId()});
}

int SoldierBase::damageTaken(int damage) {
    const std::optional<int> percent = talentFactor();
    if (!percent) return damage;
    if (m_talentType == Talent::kDodge && (Random::below(100) <= *percent || damage == 0)) {
        AIUtil::showTalent(this);
        return 0;
    }
    // At 15 percent, 200 damage becomes 170.
    if (m_talentType == Talent::kToughness) return static_cast<int>(int64_t{damage} * (100 - *percent) / 100);
    return damage;
}

int SoldierBase::treatmentTaken(int amount) const {
    return m_healBonusPercent > 0 ? amount + amount * m_healBonusPercent / 100 : amount;
}
