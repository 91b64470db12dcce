/*
 * Keeps hero records and map units in step with the camp they name. The camp stores no pointer to
 * its hero: a query searches the records for this camp and town, then looks up the unit, so a
 * change to campId or cityId takes effect at once. putHero sends the request, clears the records
 * involved and stations the hero; healing, patrol and menu all start from the same records.
 */
#include "units/buildings/HeroCamp.h"

#include <algorithm>

#include "army/CountdownProgress.h"
#include "data/rules/StringUtil.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/commands/HeroCommands.h"
#include "units/AIFactory.h"
#include "units/EffectUtil.h"
#include "units/Surroundings.h"
#include "units/soldiers/Hero.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kStunMarkTag = SoldierBase::kStunMarkTag;
constexpr float kRestingDistance = 50;

// 0 at home.
uint64_t shownTownId() {
    return PenetrateUtil::isInCity() && PenetratePanel::m_pCurCityPtr ? PenetratePanel::m_pCurCityPtr->cityId : 0;
}

// A reply may have replaced the record since the unit was made; the unit is then found by its code.
SoldierBase* unitOf(const _HeroDtoData& hero) {
    SoldierBase* unit = troopsLayer().getSoldier(hero.unitId);
    // The id alone is not enough, since it may now belong to a different unit; the code has to
    // match too.
    if (unit && unit->getCode() == hero.code) return unit;
    return hero.campId == 0 ? nullptr
                            : dynamic_cast<SoldierBase*>(troopsLayer().getAnAiByCode(hero.code, Side::Defender));
}

void deleteOldHero(_HeroDtoData& hero) {
    // The unit has to be removed first: unitOf needs unitId and campId, which are cleared next.
    troopsLayer().removeAi(unitOf(hero), true);
    hero.unitId = 0;
    hero.campId = hero.cityId = 0;
}

}  // namespace

bool HeroCamp::init(int level) {
    return Building::init(Code::HeroCamp, level, 3);
}

bool HeroCamp::holds(const _HeroDtoData& hero) const {
    // A hero in no camp carries campId 0, which must not match. The town is compared as well, so a
    // hero stationed in another town is not found here.
    return hero.campId != 0 && hero.campId == getUid() && hero.cityId == shownTownId();
}

_HeroDtoData* HeroCamp::getHeroDtoData() const {
    HeroRecords& heroes = Database::getInstance()->heroDtoDatas;
    const auto found = std::ranges::find_if(heroes, [this](const _HeroDtoData& hero) { return holds(hero); });
    return found == heroes.end() ? nullptr : &*found;
}

SoldierBase* HeroCamp::getHeroUnit() const {
    const _HeroDtoData* hero = getHeroDtoData();
    return hero ? unitOf(*hero) : nullptr;
}

int HeroCamp::secondsToHeal() const {
    const _HeroDtoData* hero = getHeroDtoData();
    // An end time already passed would give a negative number: an end at 1000 seen at 940 gives
    // 60, seen at 1030 gives 0.
    return hero ? std::max(0, hero->healEndTime - StringUtil::getSecondsServerCurrentTime()) : 0;
}

void HeroCamp::putHero(uint64_t heroId, bool put) {
    const uint64_t campId = put ? getUid() : 0;
    if (!PenetrateUtil::isInCity()) {
        DataInteraction::getInstance()->putHero(campId, heroId);
    } else if (shownTownId() != 0) {
        DataInteraction::getInstance()->requestCityPutHero(shownTownId(), campId, heroId);
    }
    for (_HeroDtoData& hero : Database::getInstance()->heroDtoDatas) {
        // Putting a hero can clear two records: its own, as it may still stand in another camp,
        // and that of the hero now in this one. Otherwise holds could match two records and
        // getHeroDtoData would return whichever comes first.
        if (hero.uid == heroId || (put && holds(hero))) deleteOldHero(hero);
    }
    if (_HeroDtoData* hero = Database::getInstance()->findHero(heroId); hero && put) station(*hero);
}

void HeroCamp::station(_HeroDtoData& hero) {
    // The new unit finds its camp and its strength through these.
    hero.campId = getUid();
    hero.cityId = shownTownId();
    SoldierBase* unit = AIFactory::getInstance()->createSoldier(hero.code, hero.level, Side::Defender);
    if (!unit) return;
    troopsLayer().addHero(unit, getPosition(), hero.uid);
    // secondsToHeal searches for this camp's hero, so it finds the new one only because campId and
    // cityId are already set.
    if (secondsToHeal() > 0) showRecovering(unit, hero.healEndTime);
}

void HeroCamp::showRecovering(SoldierBase* hero, int healEndTime) {
    hero->place(Sprite::create(), {.at = {0, hero->getBodyHeight() + 80}, .z = kStunMarkTag, .tag = kStunMarkTag})
        ->runAction(EffectUtil::animateEffect("xuanyun-%d.png", 15, 0.1f, kForever, true));
    if (hero->getBody()) hero->getBody()->setColor({200, 200, 200});
    hero->setRecover(healEndTime);
}

float HeroCamp::bubbleTop() const {
    const float bubbles = Building::bubbleTop();
    const SoldierBase* hero = getHeroUnit();
    const CountdownProgress* countdown = hero ? hero->getRecoveryCountdown() : nullptr;
    if (!countdown) return bubbles;
    // The countdown's top is measured in the hero's own space, and the hero may stand away from
    // the camp, so the point goes through world space before the heights are compared.
    const Vec2 countdownTop = convertToNodeSpace(hero->convertToWorldSpace({0, countdown->top()}));
    return std::max(bubbles, countdownTop.y);
}

void HeroCamp::patrolAroundMe(SoldierBase* hero) const {
    if (auto* patrolling = dynamic_cast<Hero*>(hero)) patrolling->genMyPatrol(getPosition());
}

void HeroCamp::touchEnded(const Touch* touch) {
    Building::touchEnded(touch);
    SoldierBase* hero = getHeroUnit();
    if (!hero) return;
    patrolAroundMe(hero);
    if (hero->getChildByTag(kStunMarkTag) && Util::twoAiDistance(hero, this) > kRestingDistance) {
        hero->walkToRS(getCell().column, getCell().row);
    }
}

void HeroCamp::updateOK(Node* sender) {
    Building::updateOK(sender);
    SoldierBase* hero = getHeroUnit();
    if (!hero) return;
    hero->setHeroDto(getHeroDtoData());
    // The unit keeps its own radius, so the upgraded range must be copied before the patrol is
    // made anew.
    hero->m_stats.moveRadius = m_model.attackRange;
    patrolAroundMe(hero);
}

MenuButtons HeroCamp::genMenuBtns() {
    MenuButtons buttons = Building::genMenuBtns();
    if (AIFactory::getInstance()->getWarType() == WarType::Visit) return buttons;
    if (!getCountdown()) buttons.push_back(make<SetupHero>(m_aiId));
    if (secondsToHeal() > 0) buttons.push_back(make<TreatHero>(m_aiId));
    return buttons;
}
