/*
 * Holds what the skill models share: the conditions for a start, the amounts, and the effect nodes
 * that carry a skill on after the cast has returned. The nodes made here hang on a unit, and their
 * own actions time and remove them. What a later moment needs is captured in the action, either as
 * plain values or as a copy of the whole cast. The tags on the nodes tell a later cast that an
 * earlier one is still playing.
 */
#include "units/skills/SkillCast.h"

#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/skills/SkillUtil.h"

using namespace Battlefield;

bool SkillCast::isAtAnimationStart() const {
    return m_hero->getAnimationFrame() == 1 || isReplay();
}

int SkillCast::damage() const {
    return static_cast<int>(m_hero->m_stats.damagePerHit * (m_row.DMG / 100.0) + m_row.extraDMG);
}

// Negative, as treatMe takes it.
int SkillCast::healing() const {
    // A DMG of -50 on 200 per hit gives -100; extraDMG plays no part.
    return m_hero->m_stats.damagePerHit * m_row.DMG / 100;
}

void SkillCast::stun(BaseAI* unit) const {
    SoldierBase* soldier = asSoldier(unit);
    if (m_row.stun > 0 && isAlive(soldier)) SkillUtil::setStun(m_hero, soldier, Util::millisecondNow() + m_row.stun);
}

void SkillCast::stunAllAround() const {
    for (SoldierBase* unit : troopsLayer().allSoldiers()) {
        if (unit->getSide() != m_hero->getSide() && AIUtil::isInRange(m_hero, m_row.damageRadius, unit)) stun(unit);
    }
}

// The living of the hero's side, without the hero.
std::vector<SoldierBase*> SkillCast::allies() const {
    std::vector<SoldierBase*> soldiers = troopsLayer().getChildrenSoldier();
    std::erase_if(soldiers,
                  [this](const SoldierBase* unit) { return unit == m_hero || unit->getSide() != m_hero->getSide(); });
    return soldiers;
}

bool SkillCast::isFighterOrTower(const BaseAI& unit) {
    const int code = unit.getCode();
    return isSoldier(unit) || (Const::inRange(code, Code::TigerCannon, Code::XBow) && Const::isCanAtkBuilding(code));
}

Action SkillCast::frames(int sheet, int loops) const {
    const std::string name = sheet == 0 ? std::to_string(m_row.image) : fmt::format("{}-{}", m_row.image, sheet);
    AIFactory::getInstance()->checkPlistInit(name + ".plist");
    return EffectUtil::animateEffect(name + "-%d.png", SkillUtil::getMaxFrameInPlist(name + ".plist"), 0.1f, loops,
                                     true);
}

Sprite* SkillCast::addOverBody(BaseAI* unit, int tag) {
    return unit->place(Sprite::create(),
                       {.at = {0, unit->getBodyHeight()}, .z = unit->getBody()->getZOrder() + 1, .tag = tag});
}

void SkillCast::playOnHero(const Action& animation) const {
    // The animation has to end, since the removal that frees the tag for the next cast comes after
    // it.
    addOverBody(m_hero, SoldierBase::kSkillEffectTag)->runAction(act::sequence(animation, act::removeSelf()));
}

Sprite* SkillCast::addAura(SoldierBase* unit, int tag, std::function<void()> onEnd) const {
    Sprite* aura = addOverBody(unit, tag);
    aura->runAction(frames(0, kForever));
    aura->runAction(
        act::sequence(act::delay(duration()), onEnd ? act::call(std::move(onEnd)) : act::delay(0), act::removeSelf()));
    return aura;
}

void SkillCast::raiseAttack(SoldierBase* unit, int sheet, float delay) const {
    const int giver = m_hero->getAiId();
    // An addATK of 30 gives 1.3. The entry is keyed by the giver, so a repeated gift from one hero
    // replaces the factor, while those of several heroes stand side by side.
    unit->m_damageFactors[giver] = 1 + m_row.addATK / 100.0f;
    Sprite* glow = addOverBody(unit);
    glow->runAction(act::sequence(act::delay(delay), frames(sheet, kForever)));
    glow->runAction(act::sequence(act::delay(delay + duration()),
                                  act::call([unit, giver] { unit->m_damageFactors.erase(giver); }), act::removeSelf()));
}

void SkillCast::tick(Node* effect, void (SkillCast::*member)(const Node&) const) const {
    if (m_row.interval < 1) return;
    const Action once = act::call([cast = *this, member, effect] {
        if (cast.m_hero) (cast.*member)(*effect);
    });
    // A duration of 5000 at an interval of 1000 runs the member at 0, 1, 2, 3 and 4 s. The action
    // belongs to the effect, so removing the effect stops it.
    effect->runAction(
        act::repeat(act::sequence(once, act::delay(m_row.interval / 1000.0f)), m_row.duration / m_row.interval));
}
