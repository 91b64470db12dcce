/*
 * Sets soldiers up from the data tables and drives them frame by frame. A class's init() calls
 * SoldierBase::init() and then takeTraits(), which needs the body made there. update() goes
 * through the frame in a fixed order: stun, search for a target, skill, spell effects and at last
 * one of attacking, walking or standing. The stun and the spell effects run on time marks in which
 * 0 means none.
 */
#include "units/soldiers/SoldierBase.h"

#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "scene/RecordMaker.h"
#include "scene/TopLayer.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/skills/SkillUtil.h"
#include "units/soldiers/Hero.h"

using namespace Battlefield;

namespace {

constexpr float kFigureScale = 1.3f;
constexpr int kHeroGuardRadius = 300;
constexpr int kShadowTagBase = 10000;
constexpr int kThinkMs = 600;
constexpr int kViewCheckMs = 1200;
constexpr int kPatrolPauseSeconds = 4;
constexpr int kCampPauseSeconds = 10;
// A spell's effect outlasts its last touch by this long.
constexpr int kSpellLingerMs = 1000;
constexpr float kDivineGrowth = 1.3f;
constexpr int kDivineTintTag = 142;
constexpr int kDivineScaleTag = 143;

}  // namespace

bool SoldierBase::init(int code, int level, int side) {
    if (!BaseAI::init(code, level)) return false;
    setScale(kFigureScale);
    m_side = side;
    if (Const::isHeroNpc(code)) m_lastWanderTime = Clock::seconds();
    if (Const::isHero(code)) {
        takeHeroRow(1);
        m_stats.moveRadius = kHeroGuardRadius;
    } else {
        m_stats = infos().soldierInfo->getSoldierModelData(code, level);
        readFavourites();
    }
    resetHp(m_stats.hitpoints);
    m_cheerInterval = vars().m_sysConf->getPropInt(isHeroic() ? "cheer.interval.inwar" : "cheer.interval");
    m_body = place(Sprite::create(), {.z = 1});
    // Comes after m_body and the model data are set, since it puts a frame on the body and picks
    // frames by the picture code.
    initialize();
    return true;
}

void SoldierBase::readFavourites() {
    m_favourites = Parse::toInts(m_stats.preferedTargetBuilding);
    std::erase(m_favourites, 0);
}

// Call it once, after init(): the bar is lifted from where it is, so a second call would lift it
// again. Traits left out fall back to their defaults, except the cheer interval, which then keeps
// the configured value.
void SoldierBase::takeTraits(const Traits& traits) {
    m_traits = traits;
    m_bodyHeight = traits.bodyHeight;
    m_body->setPositionY(traits.bodyHeight);
    m_hpBar->setPositionY(m_hpBar->getPositionY() + traits.hpBarLift);
    m_cheerInterval = traits.cheerSeconds.value_or(m_cheerInterval);
}

void SoldierBase::standGuard(int attackRange, int damagePerHit) {
    m_stats.attackRange = attackRange;
    m_stats.damagePerHit = damagePerHit;
    m_hpBar->setZOrder(-10);
}

// Without the frame updates the figure neither walks nor fights; it cheers at once and then every
// 3 seconds.
void SoldierBase::showUpdate() {
    unscheduleUpdate();
    cheerAction();
    schedule(&SoldierBase::cheerAction, 3);
}

// Only what stands on the ground of the map casts a shadow: not guards, nor the figures of a screen.
void SoldierBase::onEnter() {
    if (isOnTower()) return;
    // The shadow is placed in underUnits() and not on the soldier, so moving, hiding, scaling and
    // removing it each need a step of their own.
    m_shadow = underUnits().place(Sprite::create("so-shadow.png"),
                                  {.at = getPosition(), .tag = kShadowTagBase + m_aiId, .scale = m_traits.shadowScale});
    m_shadow->setOpacity(m_traits.shadowOpacity);
}

void SoldierBase::onExit() {
    if (m_shadow) m_shadow->removeFromParent();
    BaseAI::onExit();
}

void SoldierBase::onMoved() {
    if (m_shadow) m_shadow->setPosition(getPosition());
}

void SoldierBase::showShadow(bool shown) {
    if (m_shadow) m_shadow->setVisible(shown);
}

void SoldierBase::update(float) {
    if (m_knockedBack || m_deathTime != 0) return;
    const int now = Util::millisecondNow();
    // Taken before the stun check, so the time spent stunned is not walked off in one leap
    // afterwards.
    const int previous = std::exchange(m_lastUpdateTime, now);
    if (previous == 0) return;
    const bool thinks = isDue(m_lastThinkTime, now, kThinkMs);

    const bool inWar = troopsLayer().m_inWar;
    if (inWar && sufferStun(now)) return;
    if (inWar && thinks && !isReplay() && !getLiveTarget()) {
        // Tower guards only lose the old goal here; standStill() picks their next one.
        m_goalRoad.reset();
        if (!isOnTower()) findTargetAction();
    }
    if (inWar && castSkill(now)) return;
    if (m_side == Side::Attacker) {
        blinkEffetc(now);
        strongerEffect(now);
    }

    // A soldier with path left who is on a blocked cell walks on even with the goal in reach, so
    // that it does not stop there to fight.
    const bool crossingWall = !m_path.empty() && isBanGrid(getPosition());
    if (inWar && goalInAttackRange(now) && !crossingWall) {
        attackEffect();
    } else if (isWalking()) {
        walk(now - previous, thinks);
    } else {
        standStill(now, thinks);
    }
}

bool SoldierBase::isStunned() const {
    return Util::millisecondNow() < m_stunUntil;
}

// Tells whether the stun still holds and also shows or ends it. A stun until 5000 is over at 5000
// itself. The mark is found by its tag and added once, so a prolonged stun keeps the same one.
bool SoldierBase::sufferStun(int now) {
    if (m_stunUntil == 0) return false;
    if (now >= m_stunUntil) {
        m_stunUntil = 0;
        removeChildByTag(kStunMarkTag);
        m_body->setColor(kWhite);
        return false;
    }
    if (!getChildByTag(kStunMarkTag)) {
        m_body->setColor({200, 200, 200});
        AIFactory::getInstance()->checkPlistInit("heros.plist");
        place(Sprite::create(), {.at = {0, m_bodyHeight + 80}, .z = kStunMarkTag, .tag = kStunMarkTag})
            ->runAction(EffectUtil::animateEffect("xuanyun-%d.png", 15, 0.1f, kForever, true));
    }
    return true;
}

bool SoldierBase::castSkill(int now) {
    if (m_anger < kFullAnger || !Const::isHero(m_code) || isReplay() || now < troopsLayer().m_scoutDeadline)
        return false;
    // Anger is spent only on a skill that was released; otherwise the next frame tries again.
    if (!SkillUtil::releaseSkill(this)) return false;

    setAnger(0);
    RecordMaker::getInstance()->heroSkill(m_side, m_code, m_skillLevel);
    place(AIUtil::flyNum(m_heroRow.skill, FlyStyle::kSkillName, 23, 2, {}),
          {.at = {0, 80}, .z = m_hpBar->getZOrder() + 11});
    m_body->runAction(act::repeat(act::sequence(act::tintTo(0.5f, {255, 130, 16}), act::tintTo(0.8f, kWhite)), 2));
    return true;
}

void SoldierBase::blinkEffetc(int now) {
    if (m_healGlowTime == 0) return;
    // A touch at 7000 keeps the glow up to 7999; another touch before then prolongs it without a
    // second sprite.
    if (now - m_healGlowTime >= kSpellLingerMs) {
        m_healGlowTime = 0;
        if (m_healGlow) m_healGlow->removeFromParent();
    } else if (!m_healGlow) {
        m_healGlow = m_body->place(Sprite::create(), {.at = m_body->centre(), .z = 1, .scale = 0.7f});
        m_healGlow->setOpacity(100);
        m_healGlow->runAction(EffectUtil::animateEffect("31001-guang-0000%d.png", 2, 0.3f, kForever, true));
    }
}

void SoldierBase::strongerEffect(int now) {
    if (m_divineBuffTime == 0) return;
    if (now - m_divineBuffTime < kSpellLingerMs) {
        if (!m_strengthening) growStronger();
        return;
    }
    m_divineBuffTime = 0;
    if (m_strengthening) loseStrength();
}

void SoldierBase::growStronger() {
    const spellModelData& spell =
        infos().spellInfo->getSpellModelData(Code::RageSpell, Util::getLevelBySoldierSpellCode(Code::RageSpell));
    const auto strengthen = [&](int tableDamage, int tableSpeed) {
        // Differences from the present values are kept, so loseStrength() can take off just what
        // was added. damageBoostPercent is the whole, speedBoost only the extra: 140 makes 70 of a
        // table damage of 50, and 50 makes 24 of a table speed of 16.
        m_strengthening = {tableDamage * spell.damageBoostPercent / 100 - m_stats.damagePerHit,
                           tableSpeed * (100 + spell.speedBoost) / 100 - m_stats.speed};
    };
    if (Const::isHero(m_code)) {
        const heroModelData row = infos().heroInfo->getHeroModelData(m_code, m_level, 1);
        strengthen(row.damage, row.speed);
    } else {
        const soldierModelData& row = infos().soldierInfo->getSoldierModelData(m_code, m_level);
        strengthen(row.damagePerHit, row.speed);
    }
    m_stats.damagePerHit += m_strengthening->damage;
    m_stats.speed += m_strengthening->speed;

    stopActionByTag(kDivineScaleTag);
    setScale(kFigureScale * 1.02f);
    runAction(act::scaleTo(0.3f, kFigureScale * kDivineGrowth), kDivineScaleTag);
    if (m_shadow) m_shadow->setScale(m_traits.shadowScale * kDivineGrowth);
    // Offsets the growth: 120 / 1.3 is about 92.3, which the larger scale of the soldier brings
    // back to the old height on the map.
    m_body->setPositionY(m_bodyHeight / kDivineGrowth);
    m_body->runAction(act::forever(act::sequence(act::tintTo(0.5f, {253, 185, 29}), act::tintTo(0.25f, kWhite))),
                      kDivineTintTag);
}

void SoldierBase::loseStrength() {
    m_stats.damagePerHit -= m_strengthening->damage;
    m_stats.speed -= m_strengthening->speed;
    m_strengthening.reset();

    // Stops a growth still under way, which would pull against the shrinking.
    stopActionByTag(kDivineScaleTag);
    runAction(act::scaleTo(0.3f, kFigureScale), kDivineScaleTag);
    if (m_shadow) m_shadow->setScale(m_traits.shadowScale);
    m_body->stopActionByTag(kDivineTintTag);
    m_body->setColor(kWhite);
    m_body->setPositionY(m_bodyHeight);
}

void SoldierBase::standStill(int now, bool thinks) {
    const bool inWar = troopsLayer().m_inWar;
    const bool onTower = isOnTower();
    if (inWar && thinks && isTicking()) {
        // On these thinking frames a soldier on the ground only looks for a goal; patrols and
        // cheers come in the frames between.
        if (!onTower) return lookAround();
        pickGuardTarget(now);
    }

    const int64_t second = Clock::seconds();
    const int64_t rested = second - m_lastWanderTime;
    if (isHeroic() && m_side == Side::Defender && warType() != WarType::Arena && rested > kPatrolPauseSeconds) {
        patrol(now);
    } else if (!inWar && !onTower && rested > m_aiId % 10 + kCampPauseSeconds) {
        // The id spreads the departures: soldier 37 rests for more than 7 + 10 = 17 seconds,
        // soldier 40 for more than 10.
        wanderInCamp();
    } else if (second - m_lastCheerTime > m_cheerInterval) {
        m_lastCheerTime = second;
        cheerAction();
    }
}

// A soldier without a goal takes whatever has come within its reach.
void SoldierBase::lookAround() {
    if (m_goalRoad || m_code == Code::Boomer || isReplay()) return;
    m_goalRoad = findTarget(true);
    if (!m_goalRoad) setTaget();
}

void SoldierBase::patrol(int now) {
    auto* hero = dynamic_cast<Hero*>(this);
    if (!hero) return;
    if (troopsLayer().m_inWar) {
        // m_enemyInView keeps the last answer for the frames between two checks, which go through
        // all soldiers.
        if (isDue(m_lastViewCheck, now, kViewCheckMs)) m_enemyInView = hero->hasEnmenyInScopeView();
        // Returns without touching m_lastWanderTime, so the patrol goes on as soon as the movie is
        // over or the circle is clear, with no new pause.
        if (mainScene().m_topLayer->isMaskingMovie() || (m_enemyInView && isTicking())) return;
    }
    hero->heroPartol();
}
