/*
 * Turns a plain fighter into a hero and keeps its anger and its recovery countdown. setHeroDto is
 * the entry: it picks the record, copies the table row into m_stats, adds talent and destinies,
 * and only then fills the hit points and draws the labels. The bare row stays in m_heroRow, so
 * that bonuses can be reckoned from untouched values. Anger changes go through addAngry and
 * setAnger, which keep the number and its bar together. The countdown is found again by its tag
 * alone.
 */
#include <algorithm>

#include "army/CountdownProgress.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/SimpleProcessBar.h"
#include "pub/StrokeLabel.h"
#include "scene/TextLabelLayer.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

constexpr int kTopRank = 100;  // of stars and of skill levels
constexpr int kRecoveryBarTag = 102;
constexpr float kRecoveryBarHeight = 100;
// These tags may repeat those of the stun mark and the recovery bar, because the labels hang on
// the hit point bar and the other two on the soldier itself.
constexpr int kStarCountTag = 101;
constexpr int kStarTag = 102;
constexpr int kLevelTag = 103;
// The talents that work all the time, and so show their badge at the start.
constexpr int kLastingTalents[] = {Talent::kReadyAnger, Talent::kMight,      Talent::kVigour,
                                   Talent::kQuickHands, Talent::kAngerDrain, Talent::kToughness,
                                   Talent::kLifeSteal,  Talent::kFleetFoot,  Talent::kMightAndVigour};

bool isTerritoryWar() {
    return warType() == WarType::TerritoryNpc || warType() == WarType::TerritoryPlayer;
}

// The player attacks, except in an invasion.
bool isPlayersSide(int side) {
    // In an invasion the two sides swap: for the defender false differs from true, so the defender
    // is the player's.
    return (side == Side::Attacker) != (warType() == WarType::Invasion);
}

// The camp of the player's hero, when it stands on the map.
Building* campOf(int heroCode) {
    const _HeroDtoData* record = AIUtil::findHeroDto(heroCode, true, true);
    return record ? troopsLayer().getBuildingByUid(record->campId) : nullptr;
}

HeroRecords playersFieldHeroes() {
    // This is a copy, so the filter leaves the database's own list whole. What remains are heroes
    // with a camp and no city.
    HeroRecords heroes = Database::getInstance()->heroDtoDatas;
    std::erase_if(heroes, [](const _HeroDtoData& hero) { return hero.campId == 0 || hero.cityId != 0; });
    return heroes;
}

// The heroes whose company counts for the destinies of a side.
HeroRecords companionsOf(int side) {
    // The arena attacker is answered first, since the general rule below would give the field
    // heroes instead of the competition line-up. In the campaign and in an invasion the player's
    // opponents have no companions, and neither side has any in the wars not named here.
    if (warType() == WarType::Arena && side == Side::Attacker) return Database::getInstance()->competitionHeros;
    const bool againstOthers = warType() == WarType::Raid || warType() == WarType::Arena || isTerritoryWar();
    if (!againstOthers && warType() != WarType::Campaign && warType() != WarType::Invasion) return {};
    if (isPlayersSide(side)) return playersFieldHeroes();
    const HeroRecords* opponents = againstOthers ? AIUtil::opposingHeroes() : nullptr;
    return opponents ? *opponents : HeroRecords{};
}

int raised(int value, int percent) {
    // The product is formed in 64 bits so that large values do not overflow, and the fraction is
    // dropped: 255 raised by 10 percent is 280.
    return static_cast<int>(int64_t{value} * (100 + percent) / 100);
}

}  // namespace

// Overwrites the fighting values in m_stats, so whatever raises them has to come afterwards.
// moveRadius is not among them and keeps its value.
void SoldierBase::takeHeroRow(int star) {
    m_heroRow = infos().heroInfo->getHeroModelData(m_code, m_level, star);
    m_stats.code = m_heroRow.code;
    m_stats.lv = m_heroRow.level;
    m_stats.name = m_heroRow.name;
    m_stats.speed = m_heroRow.speed;
    m_stats.hitpoints = m_heroRow.hitpoints;
    m_stats.attackRange = m_heroRow.attackRange;
    m_stats.attackSpeed = m_heroRow.attackSpeed;
    m_stats.damagePerHit = m_heroRow.damage;
    m_stats.damageRadius = m_heroRow.damageRadius;
    m_stats.preferedTargetBuilding = m_heroRow.preferedTargetBuilding;
    m_stats.preferedTargetDamageMod = m_heroRow.preferedTargetDamageMod;
    m_stats.isFlying = m_heroRow.isFlying;
    m_stats.airTargets = m_heroRow.airTargets;
    m_stats.groundTargets = m_heroRow.groundTargets;
    m_stats.ghost = m_heroRow.ghost;
    readFavourites();
}

void SoldierBase::setHeroDto(const _HeroDtoData* record) {
    // A computer hero has no hero row to take.
    if (!Const::isHero(m_code) || (warType() == WarType::Home && !vars().m_flagBeginner)) return;
    if (!record) record = AIUtil::findHeroDto(m_code, isPlayersSide(m_side), true);
    // Without a record an empty one is used, and the clamps still give skill level and star at
    // least 1, so the hero remains playable.
    const _HeroDtoData applied = record ? *record : _HeroDtoData{};
    m_skillLevel = std::clamp(applied.skillLevel, 1, kTopRank);
    m_star = std::clamp(applied.star, 1, kTopRank);
    m_talentType = applied.talentType;
    m_talentLevel = applied.talentLevel;

    takeHeroRow(m_star);
    // The row's attack time is scaled before the talent, so that quick hands shortens the final
    // figure.
    m_stats.attackSpeed *= AIUtil::getAttackTime(m_code);
    setHeroDtoByTalentDestiny();
    // Has to follow the talent and the destinies, as both may have raised the hit points.
    resetHp(m_stats.hitpoints);
    addHeroLabels();
}

// Destinies count on the bare values, so they do not compound with the talent.
void SoldierBase::setHeroDtoByTalentDestiny() {
    const auto destinies =
        infos().destinyInfo->getAvailableDestiny(m_code, companionsOf(m_side), warType() == WarType::Arena);
    // A bonus is a percentage of the bare value. With 2000 hit points, a vigour talent of 20 and a
    // destiny of 15, the talent gives 2400 and the destiny adds 300, making 2700 and not 2760.
    const auto bonus = [&](DestinyBonus kind, int bare) {
        return static_cast<int>(bare * double{DestinyInfo::getDestinyXByType(destinies, kind)} / 100);
    };
    if (const std::optional<int> factor = talentFactor()) applySpawnTalent(*factor);
    m_stats.hitpoints += bonus(DestinyBonus::Hitpoints, m_heroRow.hitpoints);
    m_stats.damagePerHit += bonus(DestinyBonus::Damage, m_heroRow.damage);
    m_stats.speed += bonus(DestinyBonus::Speed, m_heroRow.speed);
    addAngry(bonus(DestinyBonus::Anger, kFullAnger), true);
}

void SoldierBase::applySpawnTalent(int percent) {
    const bool both = m_talentType == Talent::kMightAndVigour;
    if (both || m_talentType == Talent::kMight) m_stats.damagePerHit = raised(m_stats.damagePerHit, percent);
    if (both || m_talentType == Talent::kVigour) m_stats.hitpoints = raised(m_stats.hitpoints, percent);
    if (m_talentType == Talent::kFleetFoot) m_stats.speed = raised(m_stats.speed, percent);
    // attackSpeed is the time between two attacks, so faster means smaller: 1000 ms at 25 percent
    // becomes 800. The time is divided and not reduced by the percentage, so it stays above zero
    // for large talents too.
    if (m_talentType == Talent::kQuickHands) m_stats.attackSpeed = m_stats.attackSpeed * 100 / (100 + percent);
    if (m_talentType == Talent::kReadyAnger) addAngry(percent, true);
    if (std::ranges::count(kLastingTalents, m_talentType) > 0) AIUtil::showTalent(this);
}

void SoldierBase::addHeroLabels() {
    const auto add = [this](Node* node, int tag, float x) {
        // The old label goes first, so calling setHeroDto again replaces the labels instead of
        // stacking them. The tag serves as the drawing order as well.
        m_hpBar->removeChildByTag(tag);
        return m_hpBar->place(node, {.at = {x, 14}, .z = tag, .tag = tag});
    };
    const char* font = StrokeLabel::getIMPACTFont();
    add(StrokeLabel::create(fmt::format("Lv{}", m_level), 20, font, 2), kLevelTag, 0)->setAnchorPoint(Anchor::Right);
    add(Sprite::create("hero-start-big.png"), kStarTag, 20)->setScale(0.45f);
    add(StrokeLabel::create(std::to_string(m_star), 20, font, 2, kGreen), kStarCountTag, 40);
}

void SoldierBase::initAngerBar(int y) {
    // A hero without a skill gets no bar. m_angerBar then stays null, which setAnger allows for,
    // and the anger is still counted.
    if (m_heroRow.skill == 0) return;
    m_angerBar = SimpleProcessBar::create("hero_bloodbg.png", "hero_bloodfore_anger.png", m_anger, kFullAnger);
    m_angerBar->processInFont();
    place(m_angerBar.get(), {.at = {0, y}, .anchor = Anchor::Bottom, .z = 999});
    m_angerBar->setVisible(warType() != WarType::Home && warType() != WarType::Visit &&
                           warType() != WarType::Garrison && !isReplay());
}

void SoldierBase::addAngry(int amount, bool fromHit) {
    if (!isHeroic()) return;
    // The extra goes to any defending hero, or computer hero, outside the arena and the territory
    // wars. It is recognised by the exact amount of a hit together with the flag.
    const bool defendsOwnTown = m_side == Side::Defender && warType() != WarType::Arena && !isTerritoryWar();
    if (amount == kAngerPerHit && fromHit && defendsOwnTown)
        amount += infos().vrlConst->getConstValue("behurt.angry.add");
    setAnger(m_anger + amount);
}

void SoldierBase::setAnger(int anger) {
    // Anger stays between 0 and 100, so 95 and a hit of 10 make 100 and the surplus is lost.
    m_anger = std::clamp(anger, 0, kFullAnger);
    if (m_angerBar) m_angerBar->setValue(m_anger, kFullAnger);
}

void SoldierBase::setRecover(int endTime) {
    const int secondsLeft = endTime - StringUtil::getSecondsServerCurrentTime();
    if (secondsLeft < 1) return;
    // The total is never shorter than the time left, so the elapsed part cannot be negative. With
    // 90 seconds left of 300 the bar starts at 210; with 400 left it starts at 0 of 400.
    const int total = std::max(secondsLeft, infos().heroLvInfo->getHeroLvExp(m_level).recover);
    auto* bar = CountdownProgress::create(total - secondsLeft, total, "Interface_update_progress bar001.png",
                                          "Interface_update_progress bar002.png", true,
                                          CountdownProgress::TextMode::Duration, {this, &SoldierBase::recoverOk});
    bar->setFontSize(static_cast<int>(30 * vars().m_screenFactor));
    bar->setFontColor({255, 248, 206});
    bar->setStrokeSize(2);
    // A second call replaces the running countdown. Two bars under one tag would leave
    // getRecoveryCountdown with only one of them.
    removeChildByTag(kRecoveryBarTag);
    place(bar, {.at = {0, kRecoveryBarHeight}, .z = kRecoveryBarTag, .tag = kRecoveryBarTag});
    // The caption of the selected camp steps over the countdown while it shows.
    mainScene().m_textLabelLayer->refreshLabel(campOf(m_code));
}

void SoldierBase::recoverOk() {
    // The bar is removed before the camp is refreshed, so getRecoveryCountdown already answers
    // null while the caption and the buttons are renewed.
    removeChildByTag(kRecoveryBarTag);
    removeChildByTag(kStunMarkTag);
    m_body->setColor(kWhite);
    playOverUnits(EffectUtil::buildingUpgradeExplodeEffect(), getPosition());
    AudioUtils::playSound(Sound::kWorkFinished);

    Building* camp = campOf(m_code);
    if (!camp) return;
    mainScene().m_textLabelLayer->refreshLabel(camp);
    Notifications::post("refreshSoldierScrollview");
    camp->showMenuBtns();
}

CountdownProgress* SoldierBase::getRecoveryCountdown() const {
    // The cast passes a missing child on as null, which is how callers learn that the hero is not
    // recovering.
    return dynamic_cast<CountdownProgress*>(getChildByTag(kRecoveryBarTag));
}
