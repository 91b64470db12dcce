/*
 * Strengthens a hero or his side by writing into the units' own values. A timed gain is given at
 * once, and an action on an effect or on the unit takes it back later. A skill refuses to start by
 * returning false before it has changed anything. Where an aura or a gesture bars a second cast,
 * it does so by its tag, for as long as it remains a child of the hero.
 */
#include <algorithm>

#include "units/AIFactory.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/skills/SkillCast.h"
#include "units/soldiers/Shooter.h"

using namespace Battlefield;

namespace {
// The gift shows on those who receive it this long after the giver's gesture.
constexpr float kGiftDelay = 0.3f;
}  // namespace

// The next volley fires several arrows.
bool SkillCast::batchShoot1() const {
    auto* archer = dynamic_cast<Shooter*>(m_hero.get());
    if (!archer || !archer->getTarget() || !isAtAnimationStart()) return false;
    if (archer->getAnimationKind() != Pose::Attack && !isReplay()) return false;
    // Both values stay set when the cast returns; no timer is started for them. A DMG of 60 gives
    // a factor of 0.6, under the same key that raiseAttack uses.
    archer->m_damageFactors[archer->getAiId()] = m_row.DMG / 100.0f;
    archer->m_arrowsPerVolley = m_row.impactNum;

    const int direction = std::max(archer->getDirection(), 0);
    AIFactory::getInstance()->checkPlistInit(fmt::format("{}.plist", m_row.image));
    // Directions 3 to 5 borrow the pictures of 0 to 2 and mirror them: 4 shows the second set
    // flipped.
    const std::string pattern = fmt::format("{}-{}-%d.png", m_row.image, direction % 3 + 1);
    Sprite* flare = addOverBody(archer);
    flare->setFlipX(direction > 2);
    flare->runAction(act::sequence(EffectUtil::animateEffect(pattern, 6, 0.1f, 1, true), act::removeSelf()));
    return true;
}

// The hero reflects blows and is healed more.
bool SkillCast::suckDamage2() const {
    // The end of the aura sets both values to 0, so a second cast meanwhile would lose its own too
    // early.
    if (hasAura()) return false;
    SoldierBase* hero = m_hero;
    hero->m_reflectPercent = m_row.reflect;
    hero->m_healBonusPercent = m_row.addCure;
    addAura(hero, SoldierBase::kAuraTag, [hero] { hero->m_reflectPercent = hero->m_healBonusPercent = 0; });
    return true;
}

// Heals the wounded around the hero at every interval.
bool SkillCast::keepHealth() const {
    if (hasAura()) return false;
    tick(addAura(m_hero, SoldierBase::kAuraTag), &SkillCast::keepHealthYou);
    return true;
}

void SkillCast::keepHealthYou(const Node&) const {
    if (!isAlive(m_hero)) return;
    std::vector<BaseAI*> wounded = unitsWhere([this](const BaseAI* unit) {
        if (unit->getSide() != m_hero->getSide() || !isAlive(unit) || unit->getHp() >= unit->getMaxHp()) return false;
        return isFighterOrTower(*unit) &&
               static_cast<int>(distance(*m_hero, *unit) * kRangeScale * 0.01f) <= m_row.attackRange;
    });
    // The hero himself may be among the wounded. With an impactNum of 3 up to four units are
    // healed; the minimum keeps a shorter list from growing by null entries.
    wounded.resize(std::min<size_t>(wounded.size(), m_row.impactNum + 1));
    for (BaseAI* unit : wounded) unit->treatMe(healing(), true);
}

// The whole side hits harder, and walks and attacks faster.
bool SkillCast::startChangeAtkAtkspdSpeed() const {
    if (!isAtAnimationStart()) return false;
    std::vector<SoldierBase*> army = allies();
    army.push_back(m_hero);
    for (SoldierBase* unit : army) {
        // The amounts are added and later subtracted, not restored from a saved value, so
        // overlapping casts do not wipe each other out.
        const auto hasten = [unit, speed = m_row.addSPD, interval = m_row.addATKSPD](int sign) {
            unit->m_stats.speed += sign * speed;
            unit->m_stats.attackSpeed += sign * interval;
        };
        hasten(1);
        unit->runAction(act::sequence(act::delay(duration()), act::call([hasten] { hasten(-1); })));
        raiseAttack(unit, 0);
    }
    return true;
}

bool SkillCast::addSelfAtk() const {
    raiseAttack(m_hero, 0);
    Sprite* second = addOverBody(m_hero);
    second->runAction(frames(1, kForever));
    second->runAction(act::sequence(act::delay(duration()), act::removeSelf()));
    return true;
}

// Heals and strengthens the allies who are worst off.
bool SkillCast::addHpAtk() const {
    if (hasEffectInProgress()) return false;
    playOnHero(frames(2, 1));
    std::vector<SoldierBase*> weakest = allies();
    // By share, not by points: 300 of 1000 comes before 200 of 500. Ids settle ties, so the order
    // of the list does not matter.
    std::ranges::sort(weakest, {}, [](const SoldierBase* unit) {
        return std::pair(static_cast<float>(unit->getHp()) / unit->getMaxHp(), unit->getAiId());
    });
    weakest.resize(std::min<size_t>(weakest.size(), m_row.impactNum));
    for (SoldierBase* unit : weakest) {
        unit->treatMe(healing(), true);
        raiseAttack(unit, 1, kGiftDelay);
    }
    return true;
}

// Angers and strengthens the other heroes.
bool SkillCast::addAngAtk() const {
    if (hasEffectInProgress()) return false;
    playOnHero(frames(2, 1));
    // The giver is not among his allies and gains nothing himself.
    for (SoldierBase* unit : allies()) {
        if (!Const::isHero(unit->getCode())) continue;
        unit->addAngry(m_row.addRage, false);
        raiseAttack(unit, 1, kGiftDelay);
    }
    return true;
}
