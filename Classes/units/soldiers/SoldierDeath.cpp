/*
 * Takes a fighter out of the battle and settles what its death changes. destroy() lets a death
 * happen once and hands over to die(), which silences the figure, lets the talent act, records the
 * loss, leaves remains and then asks whether the battle is decided. That question comes last,
 * after a hero who comes back has been handed to the troops layer. The body itself goes later, in
 * doDestroy(). A tower's guard leaves early and takes part in none of the later steps.
 */
#include <algorithm>

#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/RecordMaker.h"
#include "social/BeginnerGuider.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

constexpr int kDeathBlastRadius = 300;

bool hasLivingAttacker() {
    return std::ranges::any_of(troopsLayer().allSoldiers(), [](const SoldierBase* soldier) {
        return soldier->getSide() == Side::Attacker && isAlive(soldier);
    });
}

// Only heroes count in the territory wars: with five soldiers and no hero still held, this is
// false there and true elsewhere.
bool hasTroopsLeft() {
    const bool heroesOnly = warType() == WarType::TerritoryNpc || warType() == WarType::TerritoryPlayer;
    return std::ranges::any_of(vars().m_troopCounts, [heroesOnly](const auto& held) {
        return held.second > 0 && (!heroesOnly || Const::isHero(held.first));
    });
}

}  // namespace

void SoldierBase::destroy() {
    if (m_deathTime == 0) die();
}

void SoldierBase::die() {
    // The stamp comes first, since destroy() tests it and roadS2 finds no road for a unit that has
    // one.
    m_deathTime = Util::millisecondNow();
    AIUtil::clearAIFindTargetCache(this);
    setVisible(false);
    unscheduleAll();
    stopAllActions();
    m_body->stopAllActions();
    if (m_shadow) m_shadow->removeFromParent();
    // Nothing may follow removeFromParent here, because it can release the last hold on this
    // object.
    if (isOnTower()) return removeFromParent();

    if (!applyDeathTalent()) markHeroFallen();
    // Cleared only after applyDeathTalent has read it; earlier, no hero would come back.
    m_mayRevive = false;
    RecordMaker::getInstance()->aiDied(m_aiId, m_code, m_level, m_side);
    troopsLayer().dead1Soldier(m_code);
    leaveRemains();
    endBattleIfDecided();
}

// True when the hero comes back.
bool SoldierBase::applyDeathTalent() {
    const std::optional<int> percent = talentFactor();
    if (!percent) return false;
    if (m_talentType == Talent::kRebirth && m_mayRevive) {
        comeBack(*percent);
        return true;
    }
    if (m_talentType == Talent::kDeathBlast) {
        // The blast scales with the hero's own blow: 80 per hit at 150 percent gives 120. It does
        // not save the hero, so the result stays false and the hero is marked as fallen.
        AIUtil::explodeHurt({.sideToSpare = m_side,
                             .radius = kDeathBlastRadius,
                             .damage = m_stats.damagePerHit * *percent / 100,
                             .centre = getPosition(),
                             .knocksBack = true});
        AIUtil::showTalent(this);
    }
    return false;
}

void SoldierBase::comeBack(int percent) {
    SoldierBase* reborn = AIFactory::getInstance()->createSoldier(m_code, m_level, m_side);
    reborn->setPosition(getPosition());
    troopsLayer().sendSoEffect(getPosition());
    troopsLayer().addSoldier(reborn);
    // This must precede the lines below, as it resets the hit points and takes the talent from the
    // record. The health is a share of the one-star row, whatever the hero's stars: 2000 at 30
    // percent gives 600, and never less than 1.
    reborn->setHeroDto();
    reborn->m_hp = std::max(1, infos().heroInfo->getHeroModelData(m_code, m_level, 1).hitpoints * percent / 100);
    reborn->m_mayRevive = false;
    // The false matters: carried anger of exactly 10 would otherwise pass for a hit and could earn
    // the defender's extra.
    reborn->addAngry(m_anger, false);
    reborn->m_stats.moveRadius = m_stats.moveRadius;
    reborn->m_talentType = m_talentType;
    reborn->m_talentLevel = m_talentLevel;
    AIUtil::heroBlood(reborn);
    AIUtil::showTalent(reborn);
}

// Only the heroes of real players, fallen in real battles, have to recover.
void SoldierBase::markHeroFallen() const {
    const bool attacks = m_side == Side::Attacker;
    const WarType war = warType();
    if (!Const::isHero(m_code) || isReplay() || war == WarType::Invasion || war == WarType::Arena) return;
    if (war == WarType::Campaign && !attacks) return;

    const _HeroDtoData* record = AIUtil::findHeroDto(m_code, attacks, true);
    if (!record) return Log::line("HeroDtoData NULL");
    (attacks ? troopsLayer().m_attackHeroes : troopsLayer().m_defendHeroes)[record->uid] = false;
}

void SoldierBase::leaveRemains() const {
    overUnits().place(EffectUtil::newCollectResParticle(1, ResourceType::Food), {.at = getPosition()});
    overUnits().place(EffectUtil::somebodyDead(), {.at = getPosition(), .anchor = Anchor::Bottom});

    const auto [column, row] = getCell();
    // The effects above appear for each death that gets here, but a grave needs a free cell that
    // the layer accepts. The obstacle test runs first, so a blocked cell is never offered.
    const Tombstone grave{static_cast<float>(column), static_cast<float>(row)};
    if (vars().hasObstacle(column, row, Vars::kForDeploying) || !underUnits().addTombstone(grave, getPosition()))
        return;
    if (warType() != WarType::Campaign) Database::getInstance()->newTombstones.push_back(grave);
}

// A replay ends when its record does.
void SoldierBase::endBattleIfDecided() const {
    TroopsLayer& troops = troopsLayer();
    if (!troops.m_inWar || isReplay()) return;
    if (!hasLivingAttacker() && !hasTroopsLeft()) troops.battleRestult(true);
    if (warType() == WarType::Invasion && !troops.ecHasMoreEnemy()) troops.battleRestult(false);
    const auto isWipedOut = [](int side) { return !AIUtil::getHeroByCode(TroopsLayer::kAnyCode, side); };
    if (warType() == WarType::Arena && (isWipedOut(Side::Attacker) || isWipedOut(Side::Defender)))
        troops.battleRestult(true);
}

void SoldierBase::doDestroy() {
    troopsLayer().removeAi(this, true);
    BeginnerGuider::getInstance()->newBeginerWarEndCheck();
}

void SoldierBase::fallInto(Vec2 pit, const Action& smoke) {
    stopAllActions();
    unscheduleUpdate();
    holdAction();
    setPosition(pit);
    // Only the body is hidden, because the smoke is a child of the soldier and would vanish with
    // it.
    m_body->setVisible(false);
    place(Sprite::create(), {.z = 2})->runAction(act::sequence(smoke, act::call([this] { hurtMe(kRecordedDeath); })));
}
