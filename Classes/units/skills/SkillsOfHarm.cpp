/*
 * Deals a hero's skill damage, either within the cast or later through timed actions. What strikes
 * later works on a copy of the cast and looks up positions or the target again at that moment,
 * since they may have changed. Repeated damage hangs on an effect node and ends with it.
 */
#include <algorithm>

#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/skills/SkillCast.h"

using namespace Battlefield;

namespace {

constexpr int kAroundHero = 2;     // a range type
constexpr int kBoltImage = 26008;  // borrows the bolt of the rock spell
constexpr const char* kBoltSheet = "31000-leidian.plist";
constexpr int kShakeFrames = 24;
constexpr float kFireFadeSeconds = 1.5f;

}  // namespace

// Burning ground, under the target or around the hero.
bool SkillCast::oneAreaDamage() const {
    // With an interval below 1 tick does nothing, so such a row is refused here instead of showing
    // a fire that never burns anyone.
    if (!isAtAnimationStart() || m_row.duration < 0 || m_row.interval < 1) return false;
    const std::optional<Vec2> centre = findAreaCentre();
    if (!centre) return false;

    Sprite* fire = m_row.rangeType == kAroundHero ? addOverBody(m_hero, SoldierBase::kSkillEffectTag)
                                                  : underUnits().place(Sprite::create(), {.at = *centre});
    fire->setScale(2);
    fire->runAction(frames(0, kForever));
    // The fade is taken out of the duration: a fire of 6 s burns for 4.5 and fades for 1.5.
    fire->runAction(
        act::sequence(act::delay(duration() - kFireFadeSeconds), act::fadeOut(kFireFadeSeconds), act::removeSelf()));
    tick(fire, &SkillCast::oneAreaDamageCallback);
    stunAllAround();
    return true;
}

std::optional<Vec2> SkillCast::findAreaCentre() const {
    // A present target is taken whatever its distance. The range limits only the search for a
    // substitute, and there 0 means no limit.
    const BaseAI* centre = m_row.rangeType == kAroundHero ? m_hero : m_hero->getTarget();
    if (!centre) {
        centre = roughlyNearest(m_hero->getPosition(), [this](const BaseAI* unit) {
            return AIUtil::canAttack(m_hero, unit) &&
                   (m_row.attackRange == 0 || distance(*m_hero, *unit) <= m_row.attackRange);
        });
    }
    return centre ? std::optional(centre->getPosition()) : std::nullopt;
}

void SkillCast::oneAreaDamageCallback(const Node& fire) const {
    // A fire on the hero is his child, so its own position is relative to him and the hero's is
    // taken instead. Read at each interval, it lets the damage follow him as he walks.
    AIUtil::explodeHurt({.sideToSpare = m_hero->getSide(),
                         .radius = m_row.damageRadius,
                         .damage = damage(),
                         .centre = m_row.rangeType == kAroundHero ? m_hero->getPosition() : fire.getPosition(),
                         .groundOnly = true});
}

// A strike from the sky on the target and those around it.
bool SkillCast::thunderStrike() const {
    const BaseAI* target = m_hero->getTarget();
    if (!target || hasEffectInProgress() || !isAtAnimationStart()) return false;
    const bool isBolt = m_row.image == kBoltImage;
    if (isBolt) AIFactory::getInstance()->checkPlistInit(kBoltSheet);
    const Action picture = isBolt ? EffectUtil::animateEffect("leidian-%d.png", 5, 0.1f, 1, true) : frames(0, 1);
    // The hit comes 0.3 s after the cast and goes to the target of that moment, while the picture
    // stays where the first target stood.
    const Action hit = act::sequence(act::delay(0.3f), act::call([cast = *this] { cast.thnderStrikeHurt(); }));
    playOverUnits(act::together(picture, hit), target->getPosition() + Vec2{0, isBolt ? 160 : 0});
    shake(kShakeFrames);
    return true;
}

void SkillCast::thnderStrikeHurt() const {
    BaseAI* target = m_hero ? m_hero->getTarget() : nullptr;
    if (!isAlive(target)) return;
    // At least 1, so that a weak row still hurts.
    const int blow = std::max(1, damage());
    stun(target);
    // Gathered before anyone is hurt, so the blows cannot change who is hit. The target is left
    // out here and struck once, at the end.
    const auto bystanders = unitsWhere([&](const BaseAI* unit) {
        return unit != target && AIUtil::canAttack(m_hero, unit) && distance(*target, *unit) <= m_row.damageRadius;
    });
    for (BaseAI* unit : bystanders) {
        unit->hurtMe(blow);
        stun(unit);
    }
    target->hurtMe(blow);
}

// A whirl that may hit everything around the hero at every interval.
bool SkillCast::aroundAreaDamage() const {
    if (!isAtAnimationStart() || m_row.duration < 0 || m_row.interval < 1) return false;
    tick(addAura(m_hero, SoldierBase::kAuraTag), &SkillCast::aroundAreaDamgeCallback);
    stunAllAround();
    return true;
}

void SkillCast::aroundAreaDamgeCallback(const Node&) const {
    // The chance is drawn anew at each interval; a failed draw skips that interval only.
    if (!isAlive(m_hero) || Random::between(1, 100) >= m_row.effectRate) return;
    AIUtil::explodeHurt({.sideToSpare = m_hero->getSide(),
                         .radius = m_row.damageRadius,
                         .damage = std::max(1, damage()),
                         .centre = m_hero->getPosition()});
}

// One heavy blow in place of an ordinary one.
bool SkillCast::addHurt() const {
    // In a replay the record has chosen the moment, so the frame is not checked.
    if (!isReplay() && !m_hero->isAttackFrame()) return false;
    for (const int sheet : {2, 1}) {
        Sprite* flash = addOverBody(m_hero);
        // The sheet would loop for ever; the second action ends it after 1 s.
        flash->runAction(frames(sheet, kForever));
        flash->runAction(act::sequence(act::delay(1), act::removeSelf()));
    }
    BaseAI* target = m_hero->getTarget();
    if (!target) return false;
    stun(target);
    target->hurtMe(std::max(1, damage()));
    return true;
}

// A shock wave on the nearest fighters and towers, however far they are.
bool SkillCast::brokenWide() const {
    if (hasEffectInProgress()) return false;
    // The ring bears the tag that hasEffectInProgress looks for, so it bars a second cast for the
    // 0.4 s that it grows.
    Sprite* ring = addOverBody(m_hero, SoldierBase::kSkillEffectTag);
    ring->setPicture("31000-circle.png");
    ring->runAction(act::sequence(act::scaleTo(0.4f, 5), act::removeSelf()));
    shake(kShakeFrames);

    // Of units at the very same distance only the last counts.
    std::map<float, BaseAI*> byDistance;
    // The map sorts by distance, so the loop below meets the nearest first. Units that cannot be
    // hit are passed over there and use up none of the hits.
    forEachUnit([&](BaseAI* unit) { byDistance[distance(*m_hero, *unit)] = unit; });
    int hits = 0;
    for (const auto& [away, unit] : byDistance) {
        if (!isFighterOrTower(*unit) || !AIUtil::canAttack(m_hero, unit)) continue;
        stun(unit);
        unit->hurtMe(damage());
        // The sign is turned round because the victims lose anger: an addRage of 20 takes 20 away.
        if (SoldierBase* soldier = asSoldier(unit)) soldier->addAngry(-m_row.addRage, false);
        // Counted after the blow, so the first fitting unit is hit even with an impactNum of 0.
        if (++hits >= m_row.impactNum) break;
    }
    return true;
}

// The same strike as the thunder's, after the hero has gathered strength.
bool SkillCast::singleAttackInfluenceOneArea() const {
    const BaseAI* target = m_hero->getTarget();
    if (!target || hasEffectInProgress() || !isAtAnimationStart()) return false;
    playOnHero(frames(2, 2));
    // The blow falls after 0.6 s and before the pictures of sheet 1. Like the thunder's, it goes
    // to whatever target the hero has by then.
    playOverUnits(act::sequence(act::delay(0.6f), act::call([cast = *this] { cast.thnderStrikeHurt(); }), frames(1, 1)),
                  target->getPosition());
    return true;
}

// Drains the nearest enemies to heal the hero.
bool SkillCast::hurtAddHp() const {
    if (hasEffectInProgress()) return false;
    playOnHero(act::sequence(act::delay(0.2f), frames(1, 1)));

    std::vector<BaseAI*> victims = unitsWhere(
        [this](const BaseAI* unit) { return unit->getCode() != Code::Wall && AIUtil::canAttack(m_hero, unit); });
    std::ranges::sort(victims, {}, [this](const BaseAI* unit) {
        // The range is cut to a whole number, so 2.1 and 2.9 both count as 2 and the lower id goes
        // first.
        return std::pair(static_cast<int>(distance(*m_hero, *unit) * kRangeScale * 0.01f), unit->getAiId());
    });
    victims.resize(std::min<size_t>(victims.size(), m_row.impactNum));
    const int blow = std::max(1, damage());
    for (BaseAI* unit : victims) {
        addOverBody(unit)->runAction(act::sequence(frames(2, 1), act::removeSelf()));
        unit->hurtMe(blow);
    }
    // Negative, because that is how treatMe heals. A blow of 100 on three victims with an addLeech
    // of 50 gives -150. The full blow counts, whatever health a victim had left, and without
    // victims the amount is 0.
    m_hero->treatMe(-blow * static_cast<int>(victims.size()) * m_row.addLeech / 100, true);
    return true;
}
