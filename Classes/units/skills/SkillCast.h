#pragma once

#include "data/tables/SkillInfo.h"
#include "units/soldiers/SoldierBase.h"

// One cast of a skill by a hero: the fourteen effect models, each true when it took effect, and what they share.
// It is a value, so that the timed parts of a skill can keep a copy. Sheets are the skill's own, numbered 0 to 2.
class SkillCast {
public:
    SkillCast(SoldierBase* hero, skillModelData row) : m_hero(hero), m_row(std::move(row)) {}

    // SkillsOfAid.cpp
    bool batchShoot1() const;
    bool suckDamage2() const;
    bool keepHealth() const;
    bool startChangeAtkAtkspdSpeed() const;
    bool addSelfAtk() const;
    bool addHpAtk() const;
    bool addAngAtk() const;
    // SkillsOfHarm.cpp
    bool oneAreaDamage() const;
    bool thunderStrike() const;
    bool aroundAreaDamage() const;
    bool addHurt() const;
    bool brokenWide() const;
    bool singleAttackInfluenceOneArea() const;
    bool hurtAddHp() const;

private:
    // Most skills go off as an animation starts; in a replay, when the record says so.
    bool isAtAnimationStart() const;
    bool hasEffectInProgress() const { return m_hero->getChildByTag(SoldierBase::kSkillEffectTag) != nullptr; }
    bool hasAura() const { return m_hero->getChildByTag(SoldierBase::kAuraTag) != nullptr; }

    int damage() const;
    int healing() const;
    // Whole seconds.
    float duration() const { return static_cast<float>(m_row.duration / 1000); }
    void stun(BaseAI* unit) const;
    void stunAllAround() const;
    std::vector<SoldierBase*> allies() const;
    static bool isFighterOrTower(const BaseAI& unit);

    Action frames(int sheet, int loops) const;
    // An empty sprite in front of a unit's body.
    static Sprite* addOverBody(BaseAI* unit, int tag = kNoTag);
    // The hero lands no blow until it has played.
    void playOnHero(const Action& animation) const;
    // It runs `onEnd` and goes after the duration.
    Sprite* addAura(SoldierBase* unit, int tag, std::function<void()> onEnd = {}) const;
    // Raises a unit's attack for the duration, under a looping sheet.
    void raiseAttack(SoldierBase* unit, int sheet, float delay = 0) const;
    // Runs a member at once and then at every interval of the duration, while the hero exists.
    void tick(Node* effect, void (SkillCast::*member)(const Node& effect) const) const;

    void keepHealthYou(const Node& aura) const;
    void oneAreaDamageCallback(const Node& fire) const;
    void aroundAreaDamgeCallback(const Node& aura) const;
    void thnderStrikeHurt() const;
    std::optional<Vec2> findAreaCentre() const;

    Weak<SoldierBase> m_hero;
    skillModelData m_row;
};
