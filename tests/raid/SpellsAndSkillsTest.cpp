/*
 * Casts spells and hero skills on a staged battlefield and reads the outcome from hit points,
 * stats and the effect layer. Damage is taken as maximum minus current hit points, which works
 * because the measured units are given far more than they can lose. Expected amounts are computed
 * from the same spell and skill rows the game uses, while hit counts are written out. A spell test
 * places the effect and lets time pass; a skill test first stages a hero, three enemies and an
 * ally, releases the skill and compares with the stats copied before it.
 */
#include <set>

#include "StagedFight.h"
#include "engine/base/Random.h"
#include "units/TacticsPartical.h"
#include "units/skills/SkillUtil.h"

namespace {

class Spells : public StagedFight {
protected:
    // The effect goes straight onto the layer, without the deployment controls. The returned row
    // has the same code and level 1 as the effect, so its numbers are the ones to expect.
    static const spellModelData& cast(int code, Vec2 point) {
        scene().m_effectLayerTop->place(TacticsPartical::create(code, point, 1), {.at = point});
        return infos().spellInfo->getSpellModelData(code, 1);
    }
};

TEST_F(Spells, SixBoltsStrikeTheDefendersOnly) {
    const Building* camp = sturdy(raise(Code::Camp, kMiddle));
    const SoldierBase* own = dummy(Code::Knifer, offMiddle(0));
    const int blast = cast(Code::RockSpell, offMiddle(0)).damage;
    // Nothing may be lost yet at 0.8 seconds: damage dealt at the moment of casting would fail
    // here, before the six blows are counted.
    advance(0.8f);
    EXPECT_EQ(lost(camp), 0);
    advance(6);
    EXPECT_EQ(lost(camp), 6 * blast);
    EXPECT_EQ(lost(own), 0);
    EXPECT_FALSE(find<TacticsPartical>());
}

TEST_F(Spells, FurtherBoltsFallOnEverySideOfTheCastPoint) {
    // The same draws as the game makes: the kind, then one bit for a far corner or two offsets for a near stone.
    const Vec2 around{1000, 800};
    // Gathers the kind and bit of each far corner drawn. Two kinds with two bits give four pairs,
    // and the final size check makes sure the 400 seeds reached them all.
    std::set<std::pair<int, int>> corners;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::seed(seed);
        const int kind = engine::Random::between(1, 10);
        Vec2 expected;
        if (kind <= 2) {
            const bool odd = engine::Random::below(2) == 1;
            // The bit has opposite meanings for the two kinds. Kind 1 with an odd bit gives (880,
            // 680), kind 2 with an odd bit gives (1120, 920).
            const bool down = kind == 1 ? odd : !odd;
            expected = around + Vec2{kind == 1 ? -120.0f : 120.0f, down ? -120.0f : 120.0f};
            corners.insert({kind, odd});
        } else {
            const int across = engine::Random::below(96);
            const int up = engine::Random::below(96);
            const bool right = kind <= 6;
            const bool upwards = kind <= 4 || kind == 7 || kind == 8;
            // The 1 is added after the sign is applied, so offsets run from -94 to 96. Kind 9 with
            // draws 10 and 20 is left and down: 1000 - 10 + 1 = 991 and 800 - 20 + 1 = 781.
            expected = around + Vec2{(right ? across : -across) + 1.0f, (upwards ? up : -up) + 1.0f};
        }
        // Seeding again rewinds the generator, so the game draws the same numbers as the lines
        // above. This holds only while both sides draw in the same order and with the same bounds.
        engine::Random::seed(seed);
        const Vec2 stone = TacticsPartical::getStonePosition(around);
        EXPECT_EQ(stone.x, expected.x) << "seed " << seed << ", kind " << kind;
        EXPECT_EQ(stone.y, expected.y) << "seed " << seed << ", kind " << kind;
    }
    EXPECT_EQ(corners.size(), 4u);
}

TEST_F(Spells, HealingReachesTheAttackersInItsCircle) {
    SoldierBase* inside = dummy(Code::Knifer, offMiddle(100));
    SoldierBase* outside = dummy(Code::Knifer, offMiddle(600));
    SoldierBase* enemy = dummy(Code::Knifer, offMiddle(0), Side::Defender);
    // All three are wounded first, since a unit at full hit points could not show a cure.
    for (SoldierBase* unit : {inside, outside, enemy}) unit->hurtMe(5000);
    const spellModelData& spell = cast(Code::HealSpell, offMiddle(0));
    advance(15);
    // A cure counts as negative damage, so the product is added: 10 hits of -100 would bring the
    // loss from 5000 down to 4000.
    EXPECT_EQ(lost(inside), 5000 + spell.numberOfHits * spell.damage);
    EXPECT_EQ(lost(outside), 5000);
    EXPECT_EQ(lost(enemy), 5000);
}

TEST_F(Spells, DivineMightStrengthensForAWhileAndLeavesAHeroItsTalent) {
    const Building* barrack = sturdy(raise(Code::Barrack, kMiddle));
    const SoldierBase* hero = deployHero(25002, offMiddle(130), Talent::kMight);
    // A copy, because the spell changes the hero's own stats while it works.
    const soldierModelData before = hero->m_stats;
    const spellModelData& spell = cast(Code::RageSpell, offMiddle(130));
    // The percentage is the whole factor, not a surcharge, and applies to the damage in the hero's
    // table row: 200 at 140 per cent makes a blow of 280.
    EXPECT_EQ(nextLoss(barrack), hero->m_heroRow.damage * spell.damageBoostPercent / 100);
    EXPECT_GT(hero->m_stats.speed, before.speed);
    advance(22);
    // Once the spell is over the blow must return to the copied stat, not to the bare table row,
    // or the talent would be lost with the boost.
    EXPECT_EQ(nextLoss(barrack), before.damagePerHit);
    EXPECT_EQ(hero->m_stats.speed, before.speed);
}

TEST_F(Spells, CloudsCarrySoldiersOverTheWall) {
    const Building* barrack = sturdy(raise(Code::Barrack, kMiddle));
    raiseRing(4);
    // Six columns from the middle, so outside the ring, whose walls stand four cells out. This
    // soldier keeps its updates and walks by itself.
    const SoldierBase* swordsman = deploy(Code::Knifer, ground({26, 20}));
    cast(Code::JumpSpell, swordsman->getPosition());
    EXPECT_TRUE(waitUntil([&] { return swordsman->isJumping(); }, 5));
    EXPECT_GT(nextLoss(barrack, 5), 0);
    // Untouched walls together with a damaged barrack show that the way in was over the ring and
    // not through it.
    for (const Building* wall : troops().getBuildingsByCode(Code::Wall)) EXPECT_EQ(lost(wall), 0);
}

// A hero who stands still and faces a target, with an enemy beside that, one far off, and a wounded hero as its ally.
class Skills : public StagedFight {
protected:
    // Clears the field first, so a test can stage several skills in turn. A failed ASSERT leaves
    // only this function, which is why the loops wrap the call in ASSERT_NO_FATAL_FAILURE.
    void stageCast(int model) {
        clearField();
        const auto& heroes = infos().heroInfo->getAllBaseHeroModelData();
        const auto owner =
            std::ranges::find_if(heroes, [model](const auto& entry) { return entry.second.skill == model; });
        ASSERT_NE(owner, heroes.end());
        row = infos().skillInfo->geSkill(model, 1);
        hero = sturdy(deployHero(owner->first, offMiddle(0), Talent::kMight));
        // Without updates the hero strikes no blows of its own, and the losses come from the skill
        // alone.
        hero->unscheduleUpdate();
        hero->hurtMe(kWound);
        target = dummy(Code::Pikka, offMiddle(60), Side::Defender);
        beside = dummy(Code::Pikka, offMiddle(120), Side::Defender);
        distant = dummy(Code::Pikka, offMiddle(900), Side::Defender);
        ally = dummy(25002, offMiddle(-80));
        ally->hurtMe(kWound);
        before = hero->m_stats;

        hero->setTarget(target);
        hero->attackAction(1);
        // The condition itself releases the skill: it is tried again until it succeeds, for at
        // most 2 seconds.
        ASSERT_TRUE(waitUntil([&] { return SkillUtil::releaseSkill(hero); }, 2));
    }

    // One hit of the skill, from the stats before the cast so that a buff does not count: 240
    // damage at a DMG of 150 gives 360. For a curing skill the result is negative.
    int strength() const { return before.damagePerHit * row.DMG / 100; }
    // Strikes the distant enemy, so the losses of the two near ones stay untouched. The unit keeps
    // that target afterwards.
    int blowOf(SoldierBase* unit) {
        const int hp = distant->getHp();
        unit->setTarget(distant);
        unit->hurtYou();
        return hp - distant->getHp();
    }

    static constexpr int kWound = 5000;
    skillModelData row;
    soldierModelData before;
    // Valid until the next stageCast, which takes the units off the field and deploys new ones.
    SoldierBase* hero = nullptr;
    SoldierBase* target = nullptr;
    SoldierBase* beside = nullptr;
    SoldierBase* distant = nullptr;
    SoldierBase* ally = nullptr;
};

TEST_F(Skills, HarmfulOnesHitWhomTheyShouldAsOftenAsTheyShould) {
    struct Case {
        int model;
        int onTarget;
        int onBeside;
        int onDistant;
        bool stuns;
    };
    // Model 5, for example, hits the target and its neighbour five times each, spares the distant
    // enemy and stuns nobody.
    const Case cases[] = {{5, 5, 5, 0, false}, {6, 1, 1, 0, true},   {9, 1, 0, 0, true},
                          {10, 1, 1, 1, true}, {11, 1, 1, 0, false}, {13, 1, 1, 1, false}};
    for (const Case& skill : cases) {
        SCOPED_TRACE(skill.model);
        ASSERT_NO_FATAL_FAILURE(stageCast(skill.model));
        // The stun is looked at early, before it can wear off; the hits are counted 6 seconds
        // later, when the effect node must be gone too.
        advance(0.7f);
        EXPECT_EQ(target->isStunned(), skill.stuns);
        advance(6);
        EXPECT_EQ(lost(target), skill.onTarget * strength());
        EXPECT_EQ(lost(beside), skill.onBeside * strength());
        EXPECT_EQ(lost(distant), skill.onDistant * strength());
        EXPECT_EQ(lost(ally), kWound);
        EXPECT_FALSE(hero->getChildByTag(SoldierBase::kSkillEffectTag));
    }
}

TEST_F(Skills, BuffsRaiseTheRightUnitsBlowsUntilTheyEnd) {
    struct Case {
        int model;
        bool onHero;
        bool onAlly;
    };
    const Case cases[] = {{4, true, true}, {8, true, false}, {12, false, true}, {14, false, true}};
    for (const Case& skill : cases) {
        SCOPED_TRACE(skill.model);
        ASSERT_NO_FATAL_FAILURE(stageCast(skill.model));
        const float factor = 1 + row.addATK / 100.0f;
        EXPECT_EQ(hero->m_damageFactors.contains(hero->getAiId()), skill.onHero);
        // The product is cut to a whole number: 33 damage at a factor of 1.25 is 41.
        EXPECT_EQ(blowOf(ally), static_cast<int>(ally->m_stats.damagePerHit * (skill.onAlly ? factor : 1)));
        // Checked for all four skills, so a row without a speed bonus demands an unchanged speed.
        EXPECT_EQ(hero->m_stats.speed, before.speed + row.addSPD);
        EXPECT_EQ(hero->m_stats.attackSpeed, before.attackSpeed + row.addATKSPD);

        // Durations are in milliseconds; half a second is added to be past the end.
        advance(row.duration / 1000.0f + 0.5f);
        EXPECT_EQ(blowOf(ally), ally->m_stats.damagePerHit);
        EXPECT_TRUE(hero->m_damageFactors.empty());
        EXPECT_EQ(hero->m_stats.damagePerHit, before.damagePerHit);
        EXPECT_EQ(hero->m_stats.speed, before.speed);
        EXPECT_EQ(hero->m_stats.attackSpeed, before.attackSpeed);
    }
}

TEST_F(Skills, HealingOnesMendTheRightUnits) {
    stageCast(3);
    advance(8);
    // One cure for each full interval: 5000 at an interval of 1000 makes five. The strength is
    // negative here, so the loss shrinks.
    EXPECT_EQ(lost(ally), kWound + row.duration / row.interval * strength());

    stageCast(12);
    // No time passes after the cast, so this cure must come with the release itself.
    EXPECT_EQ(lost(ally), kWound + strength());
    EXPECT_EQ(lost(hero), kWound);

    stageCast(13);
    // Three enemies are hit once each and the hero regains a share: 3 hits of 200 with an addLeech
    // of 50 return 300.
    EXPECT_EQ(lost(hero), kWound - 3 * strength() * row.addLeech / 100);

    stageCast(14);
    EXPECT_EQ(ally->getAngry(), row.addRage);
}

TEST_F(Skills, TheArrowStormIsOneVolley) {
    stageCast(1);
    // The hero fights again from here. The first loss marks the start of the volley, 0.2 seconds
    // let the other arrows land, and the loss after that must be a plain blow.
    hero->scheduleUpdate();
    nextLoss(target);
    advance(0.2f);
    EXPECT_EQ(lost(target), row.impactNum * strength());
    EXPECT_EQ(nextLoss(target), before.damagePerHit);
}

TEST_F(Skills, TheIronBodyReflectsBlowsAndDoesNotStack) {
    stageCast(2);
    EXPECT_FALSE(SkillUtil::releaseSkill(hero));
    hero->treatMe(-100, false);
    // The cure is 100, so a bonus in per cent and one in points come to the same: an addCure of 30
    // leaves a loss of 4870.
    EXPECT_EQ(lost(hero), kWound - 100 - row.addCure);
    const int reflected = target->m_stats.damagePerHit * row.reflect / 100;
    target->setTarget(hero);
    target->hurtYou();
    EXPECT_EQ(lost(target), reflected);

    advance(row.duration / 1000.0f + 0.1f);
    // A second blow after the end adds nothing to the attacker's loss, so the reflection has
    // stopped.
    target->hurtYou();
    EXPECT_EQ(lost(target), reflected);
}

TEST_F(Skills, TheWhirlwindHitsAroundTheHeroOnMostOfItsTurns) {
    stageCast(7);
    advance(6);
    const int turns = row.duration / row.interval;
    EXPECT_EQ(lost(target) % strength(), 0);
    // The exact number of hits is left open. With 12 turns it may be 5 to 12, and the remainder
    // check above rules out partial hits.
    EXPECT_THAT(lost(target) / strength(), testing::AllOf(testing::Gt(turns / 3), testing::Le(turns)));
    EXPECT_EQ(lost(beside), lost(target));
    EXPECT_EQ(lost(distant), 0);
}

}  // namespace
