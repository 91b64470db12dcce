/*
 * Keeps the tower out of sight in battle until it has a reason to appear, then strikes its target
 * with lightning. The state only moves forward, from Hidden through Appearing to Revealed, and
 * shots are fired in the last alone. The damage is done at once by hurtYou; the bolt and the
 * explosion are only pictures.
 */
#include "units/towers/Tesla.h"

#include <algorithm>

#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

constexpr int kSearchMs = 500;
constexpr float kBoltPictureLength = 700;

bool onlyHiddenTowersStand() {
    return std::ranges::none_of(troopsLayer().allBuildings(), [](const Building* building) {
        return building->getCode() != Code::Tesla && Const::isCanAtkBuilding(building->getCode()) && isAlive(building);
    });
}

}  // namespace

bool Tesla::init(int level) {
    if (!Building::init(Code::Tesla, level, 2)) return false;
    AIFactory::getInstance()->checkPlistInit(m_code, level);
    setShown(!troopsLayer().m_inWar);
    scheduleUpdate();
    return true;
}

void Tesla::update(float) {
    if (!isTicking() || !troopsLayer().m_inWar) return;
    const bool searchDue = isDue(m_lastSearchTime, Util::millisecondNow(), kSearchMs);
    if (searchDue && m_state == State::Hidden && onlyHiddenTowersStand()) appear();

    dropDeadTarget();
    // One step an update: search, appear or shoot. While the tower is appearing no branch applies,
    // and takeShot is not asked, so no shot is counted before the tower is revealed.
    if (!AIUtil::isInRange(this, m_model.attackRange, m_target)) {
        if (searchDue) m_target = findPreferredIntruder();
    } else if (m_state == State::Hidden) {
        appear();
    } else if (isRevealed() && takeShot()) {
        attackEffect();
    }
}

// The nearest, unless a lancer was the nearest so far at some point of the scan.
BaseAI* Tesla::findPreferredIntruder() const {
    // Set as a side effect of the filter, so the order of the scan matters: a lancer at 300
    // followed by a soldier at 200 is chosen, but not the other way round.
    BaseAI* lancer = nullptr;
    BaseAI* nearest = nearestAmong(troopsLayer().allSoldiers(), getPosition(), [&](BaseAI* unit, float away) {
        if (away < m_model.minAttackRange || away > m_model.attackRange || !AIUtil::canAttack(this, unit)) return false;
        if (unit->getCode() == Code::Pikka) lancer = unit;
        return true;
    });
    return lancer ? lancer : nearest;
}

void Tesla::appear() {
    // Set before the actions start, so that the next update does not begin them again.
    m_state = State::Appearing;
    runAction(act::sequence(act::delay(0.2f), act::call([this] { setShown(true); })));
    m_body->runAction(act::sequence(act::fadeIn(1), act::call([this] { reveal(); })));
}

void Tesla::reveal() {
    m_state = State::Revealed;
    setShown(true);
}

void Tesla::setShown(bool shown) {
    m_body->setVisible(shown);
    if (getFloor()) getFloor()->setVisible(shown);
}

void Tesla::attackEffect() {
    const Vec2 start = getPosition() + Vec2{0, 90};
    // Worked out before hurtYou, which may drop the target; the explosion below still needs the
    // place.
    const Vec2 end = m_target->getPosition() + Vec2{0, m_target->getBody()->getPositionY()};
    Sprite* bolt = overUnits().place(Sprite::create("teslaFight00000.png"), {.at = start, .anchor = Anchor::Left});
    // At a distance of 250 the picture is drawn at half its length, at 600 in full.
    bolt->setScaleX((start.distanceTo(end) + 100) / kBoltPictureLength);
    bolt->setRotation(bearingOf(end - start) - 90);
    bolt->runAction(act::sequence(act::fadeOut(0.02f), act::removeSelf()));

    hurtYou();
    playOverUnits(act::sequence(EffectUtil::fightExplodeAI4TeslaEffect(), act::fadeOut(0.01f)), end);
    AudioUtils::playSound(Sound::kLightning);
}
