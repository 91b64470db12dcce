/*
 * Takes a building through battle: damage, the loot it gives up, its fall, and the ruins it may
 * rebuild itself from afterwards. hurtMe notes the hit points, lets Unit::hurtMe take the damage
 * and derives the loot from the difference, so the order of these steps matters. What is taken is
 * booked in the building's record and in the running totals of the troops layer, and is reported
 * to the battle overlay. destroy is guarded by m_deathTime, while the rebuilding runs on a
 * scheduled step that ends itself at full hit points.
 */
#include "data/rules/ResourceType.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/RecordMaker.h"
#include "units/AIUtil.h"
#include "units/BattleScore.h"
#include "units/Building.h"
#include "units/EffectUtil.h"
#include "units/LockEnemyCache.h"
#include "units/Surroundings.h"

namespace {

constexpr int kLootEffectGapMs = 1000;
// The bounce in showHit lasts 0.03 + 0.03 + 0.1 + 0.1 = 0.26 s, so with this gap one bounce has
// had its time before the next begins.
constexpr int kBounceGapMs = 260;
constexpr int kRepairRuinsTagBase = 30000;
constexpr int kRepairSteps = 10;

Sprite* addRuins(const Building& building) {
    return mainScene().m_effectLayerMid->place(Sprite::create(fmt::format("ruins{}.png", building.getSize())),
                                               {.at = building.getPosition()});
}

}  // namespace

int Building::hurtMe(int damage) {
    // A building already at zero yields no more loot and shows no more hits.
    if (m_hp <= 0) return 0;
    const bool holdsLoot = Const::isResourceStorageBuilding(m_code);
    const int hpBefore = m_hp;
    if (holdsLoot) showLootEffect();
    Unit::hurtMe(damage);
    if (holdsLoot) {
        yieldLoot(ResourceType::Silver, hpBefore);
        yieldLoot(ResourceType::Food, hpBefore);
    }
    if (m_hp > 0) showHit();
    return m_hp;
}

void Building::showLootEffect() {
    const int now = Util::millisecondNow();
    // The gap is tested once, before the loop, so silver and food can both show in the same call.
    // The time is only noted when something is stored.
    if (now - m_lastLootEffectTime <= kLootEffectGapMs) return;
    for (auto [type, stored] :
         {std::pair{ResourceType::Silver, m_dto.silverStorage}, std::pair{ResourceType::Food, m_dto.foodStorage}}) {
        if (stored <= 0) continue;
        m_lastLootEffectTime = now;
        mainScene().m_effectLayerTop->place(EffectUtil::newCollectResParticle(3, type),
                                            {.at = getPosition() + kCollectEffectLift, .scale = 0.9f});
    }
}

void Building::yieldLoot(int resourceType, int hpBefore) {
    const bool silver = resourceType == ResourceType::Silver;
    const int stored = silver ? m_dto.silverStorage : m_dto.foodStorage;
    if (stored <= 0) return;

    TroopsLayer& war = troopsLayer();
    FightingInterface* overlay = mainScene().fightingInterface();
    int& robbedHere = silver ? m_dto.silverRobbed : m_dto.foodRobbed;
    int& robbedInAll = silver ? war.m_robbedSilver : war.m_robbedFood;
    const int lootable = silver ? overlay->m_lootableSilver : overlay->m_lootableFood;

    // A hit takes loot in proportion to the hit points lost; the last one takes what is left,
    // rounding remainders included. With 5000 stored and 600 hit points, a hit of 100 takes 833;
    // after five such hits the sixth takes 5000 - 4165 = 835. The product is formed in 64 bits
    // because it can exceed an int.
    const int share = m_hp > 0 ? static_cast<int>(int64_t{stored} * (hpBefore - m_hp) / m_maxHp) : stored - robbedHere;
    // The whole battle's loot of this kind is capped: with 300 of the lootable amount left, a
    // share of 833 brings 300, and 0 once the cap is reached.
    const int taken = std::min(share, std::max(0, lootable - robbedInAll));
    robbedHere += taken;
    robbedInAll += taken;
    // Loot from the town hall or from the storehouse of this resource also goes into a separate
    // total.
    if (m_code == Code::TownHall || m_code == (silver ? Code::SilverStorage : Code::FoodStorage)) {
        (silver ? war.m_robbedStoreSilver : war.m_robbedStoreFood) += taken;
    }
    overlay->addRob(taken, resourceType);
    if (m_hp > 0) showLoss();
}

void Building::showHit() {
    // The dice are only rolled while no hit picture is up, so pictures do not pile up under rapid
    // fire.
    if (!m_hitPicture && Random::below(10) == 1) {
        // It has no tag, so that it cannot be taken for a tower's guard.
        m_hitPicture = place(Sprite::create("behit.png"), {.z = 1004, .scale = 2});
        m_hitPicture->runAction(act::sequence(act::delay(0.1f), act::removeSelf()));
        AudioUtils::playSound(Sound::kBuildingHit);
    }
    const int now = Util::millisecondNow();
    if (now - m_lastBounceTime <= kBounceGapMs) return;
    m_lastBounceTime = now;
    runAction(act::sequence(act::scaleTo(0.03f, 1.2f), act::scaleTo(0.03f, 1), act::scaleTo(0.1f, 1.05f),
                            act::scaleTo(0.1f, 1)));
}

void Building::destroy() {
    if (m_deathTime != 0) return;
    m_deathTime = Util::millisecondNow();
    RecordMaker::getInstance()->aiDied(m_dto.uid, m_code, m_level, Side::Defender);
    LockEnemyCache::clearMe(m_aiId);
    leaveRuins();

    TroopsLayer& war = troopsLayer();
    if (war.m_inWar) {
        noteLosses();
        if (m_code == Code::Wall) {
            vars().clearMapCache();
        } else {
            BattleScore::buildingFell(m_code, m_side);
        }
    }
    Unit::destroy();
    // Tested after this fall has been passed to BattleScore, so that the stars and the destruction
    // read here can include it.
    if (war.m_warType == WarType::Invasion && (war.getStar() >= 3 || war.m_destruction >= 100)) {
        war.battleRestult(false);
    }
    AudioUtils::playSound(Sound::kExplosion);
}

void Building::leaveRuins() {
    const float scale = m_code == Code::Camp ? 0.9f : getSize() * 0.45f;
    auto* explosion = mainScene().m_effectLayerTop->place(Sprite::create(), {.at = getPosition(), .scale = scale});
    explosion->runAction(act::sequence(EffectUtil::buildingExplodeEffect(), act::fadeOut(3), act::removeSelf()));
    addRuins(*this);
}

void Building::noteLosses() {
    TroopsLayer& war = troopsLayer();
    war.m_battleExp += m_model.combatPower;
    const auto listRobbed = [&](int resourceType, int amount) {
        war.m_robbedList += fmt::format("{},{},{};", m_dto.uid, resourceType, amount);
    };
    if (m_code == Code::SilverMine || m_code == Code::Fenghuotai) listRobbed(ResourceType::Silver, m_dto.silverStorage);
    if (m_code == Code::Farm || m_code == Code::Fenghuotai) listRobbed(ResourceType::Food, m_dto.foodStorage);
    if (m_code == Code::XBow) war.m_ammoList += fmt::format("{},{};", m_dto.uid, m_dto.ammunition);
}

void Building::playRepareActions() {
    // isScheduled keeps a second call from resetting the hit points and adding another set of
    // ruins while the rebuilding runs.
    if (getSize() < 3 || m_dto.repairState != 1 || isScheduled(&Building::reparing)) return;
    Util::sycnBuildingDto2DataBaseDto(this);
    m_hp = 0;
    addRuins(*this)->setTag(kRepairRuinsTagBase + m_aiId);
    setMeVisible(false);
    schedule(&Building::reparing, 1);
}

void Building::reparing() {
    // Each step adds a tenth, but at least 1, so that fewer than ten hit points still rise. With
    // 1005 the steps are 100; the fourth, at 400, passes the 301.5 that bring the building back
    // into view, and the eleventh is cut to 1005. That exact maximum is what stops the schedule.
    m_hp = std::min(m_hp + std::max(m_maxHp / kRepairSteps, 1), m_maxHp);
    if (m_hp > 0.3 * m_maxHp && !m_body->isVisible()) {
        setMeVisible(true);
        mainScene().m_effectLayerMid->removeChildByTag(kRepairRuinsTagBase + m_aiId);
    }
    if (m_hp == m_maxHp) unschedule(&Building::reparing);
    drawHp();
}
