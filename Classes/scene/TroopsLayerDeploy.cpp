/*
 * Turns touches on the battle map into troops and spells. A press starts a timer that leads to
 * repeated deployment, while lifting the finger first tries a spell, then a single troop, then a
 * refusal mark. Both routes to a troop meet in doSendSoldier, which checks the place, the pace and
 * the stock before deploy spends the troop, lands it and records it. The routes share
 * m_touchPoint, which is set when the finger goes down, and endPress has to run to stop the
 * timers.
 */
#include "data/rules/Const.h"
#include "net/wire/TownRecords.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/BattleLoading.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/FightingSelectedBox.h"
#include "scene/LogicThread.h"
#include "scene/RecordMaker.h"
#include "scene/TopLayer.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/TacticsPartical.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr float kLongPressSeconds = 0.3f;

// A code without an entry counts the same as a count of zero; find is used so that asking does not
// add an entry.
bool holds(int code) {
    const auto held = vars().m_troopCounts.find(code);
    return held != vars().m_troopCounts.end() && held->second > 0;
}

// A touch a few cells beyond the map's edge counts as one on the edge.
Vec2 pulledOntoMap(Vec2 point) {
    // Works on one coordinate at a time: a column of -2 becomes 0 and a row of 43 becomes 39,
    // while -4, 45 and anything further out stay as they are.
    const auto pull = [](float line) { return line > -4 && line < 0 ? 0 : line > 40 && line < 45 ? 39 : line; };
    const Vec2 cell = Util::point2ColRow(point);
    const Vec2 pulled{pull(cell.x), pull(cell.y)};
    // A touch that needs no pulling keeps its exact point instead of jumping to its cell's
    // position. One that is still off the map after pulling, say because the other coordinate is
    // too far out, is also returned unchanged for the caller to refuse.
    if (pulled == cell || !Const::colRowVerify(pulled)) return point;
    return Util::colRow2Point(static_cast<int>(pulled.x), static_cast<int>(pulled.y), 1);
}

}  // namespace

void TroopsLayer::stopDeployTouches() {
    stopListeningToTouch();
    endPress();
}

// Answers true on restricted ground as well, but without setting m_touchDown or starting the
// timer, so holding there repeats nothing and onTouchEnded gives the refusal.
bool TroopsLayer::onTouchBegan(const Touch& touch) {
    if (BattleLoading::current()) return false;
    m_touchPoint = convertToNodeSpace(touch.location);
    if (isRestrictionPoint(m_touchPoint.x, m_touchPoint.y)) return true;
    m_touchDown = true;
    // Zero means that this press has not deployed anything yet; doSendSoldier fills in the first
    // kind it sends.
    m_pressCode = 0;
    scheduleOnce(&TroopsLayer::checkLongPress, kLongPressSeconds);
    return true;
}

// Sends one troop at once and then one per m_sendInterval until endPress. It runs once per press,
// so if the map is moving at that moment this press never starts repeating.
void TroopsLayer::checkLongPress() {
    if (mainScene().mapMoving()) return;
    doSendSoldier();
    schedule(&TroopsLayer::doSendSoldier, m_sendInterval);
}

void TroopsLayer::onTouchEnded(const Touch&) {
    const FightingInterface* overlay = mainScene().fightingInterface();
    // Once the battle is over a tap inside the line is no refusal: nothing deploys anywhere, and a toast of it would
    // stand under the result.
    const bool deploys = !m_battleOver && !overlay->awaitsCityAttack() && m_warType != WarType::Home &&
                         !TopLayer::get()->isMaskingMovie() && !mainScene().mapMoving();
    // sendSkill runs only if deploying is allowed at all, and when it answers true the touch is
    // used up: neither a troop nor a refusal follows.
    if (deploys && !sendSkill()) {
        if (!isRestrictionPoint(m_touchPoint.x, m_touchPoint.y)) {
            doSendSoldier();
        } else if (overlay->troopBar()->getItemCout() > 0) {
            hereCantSendSolder();
            mainScene().m_effectLayerLow->drawBanforAllAndClean();
        }
    }
    endPress();
}

// Both timers have to go: a tap shorter than kLongPressSeconds ends while checkLongPress is still
// waiting, and a longer one ends while doSendSoldier is repeating.
void TroopsLayer::endPress() {
    unschedule(&TroopsLayer::doSendSoldier);
    unschedule(&TroopsLayer::checkLongPress);
    m_touchDown = false;
}

// Reached from the repeat timer as well as from a lifted finger, so every condition is checked
// again on each call. The battle may end or the selection change between two repeats.
void TroopsLayer::doSendSoldier() {
    if (m_battleOver) return;
    FightingInterface* overlay = mainScene().fightingInterface();
    const int code = overlay->getSoldierSelectedCode();
    // A spell is cast as the finger lifts; holding it down must not use the spell up.
    if (Const::isSpellBullet(code)) return;
    overlay->hideSearchButton();
    if (m_deployBlocked || overlay->troopBar()->getItemCout() == 0) return;
    m_deployStarted = true;

    // The corrected point is stored back, because the refusal mark, the landing and the record all
    // read m_touchPoint.
    m_touchPoint = pulledOntoMap(m_touchPoint);
    if (!Const::colRowVerify(Util::point2ColRow(m_touchPoint))) return hereCantSendSolder();
    const bool due = static_cast<float>(Util::millisecondsSince(m_lastSendMs)) > m_sendDebounce;
    // These cases end silently, since a held finger comes through here again and again and would
    // otherwise stack up refusals.
    if (!due || isRestrictionPoint(m_touchPoint.x, m_touchPoint.y) || code < 0) return;

    // One press deploys one kind.
    const bool changedKind = m_touchDown && m_pressCode != 0 && m_pressCode != code;
    // If a press has sent one kind and the selection then changes, the rest of that press sends
    // nothing, even if the new kind is in stock. Lifting the finger and pressing again clears
    // this.
    if (changedKind || !holds(code)) return ui::toast(tr("soldier.zero"));
    if (m_touchDown) m_pressCode = code;
    deploy(code);
}

// Spends the troop first, then begins the battle and lands the unit. The record is written after
// landing because it needs the unit's id.
void TroopsLayer::deploy(int code) {
    const int started = Util::millisecondNow();
    const bool isHero = Const::isHero(code);
    const _HeroDtoData* record = isHero ? AIUtil::findHeroDto(code, true, true) : nullptr;
    if (isHero && !record) Log::write("ERROR codeSelected {}", code);
    // makeHeroWarResult divides the experience by the size of this map, so a hero without a record
    // takes no share.
    if (record) m_attackHeroes[record->uid] = true;
    // A copy with level 1 stands in when there is no record, so the call to appear below can read
    // its fields for plain soldiers too.
    const _HeroDtoData hero = record ? *record : _HeroDtoData{.level = 1};
    const int level = isHero ? hero.level : Util::getLevelBySoldierSpellCode(code);

    remove1SoldierInWar(code);
    sent1solidier(code);
    mainScene().fightingInterface()->refreshFightingBox(code);
    beginBattle();

    SoldierBase* unit = landAttacker(code, level, m_touchPoint, nullptr);
    if (!unit) return;
    // A slow device spaces its deployments further apart.
    m_sendDebounce = m_sendInterval + 2.0f * static_cast<float>(Util::millisecondsSince(started));
    // Counted from the start of the deployment, so the work itself is part of the wait. Work of 30
    // ms adds 60 to m_sendDebounce.
    m_lastSendMs = started;
    RecordMaker::getInstance()->appear(unit->getAiId(), code, level, static_cast<int>(m_touchPoint.x),
                                       static_cast<int>(m_touchPoint.y), hero.star, hero.talentType, hero.talentLevel);
    mainScene().fightingInterface()->removeChildByTag(m_tipTag);
    AudioUtils::playSound(Sound::kDeploy);
    AIUtil::ifIamInJumpingArea(unit);
    unit->findTargetAction();
}

// Shared by touch deployment and the invasion waves. Returns null if the factory makes no unit,
// and then nothing has been placed. The caller still has to call findTargetAction; a unitId of 0
// leaves the unit's own id alone.
SoldierBase* TroopsLayer::landAttacker(int code, int level, Vec2 position, const _HeroDtoData* hero, int unitId) {
    SoldierBase* unit = AIFactory::getInstance()->createSoldier(code, level, Side::Attacker);
    if (!unit) return nullptr;
    if (unitId != 0) unit->setAiId(unitId);
    unit->setPosition(position);
    sendSoEffect(position);
    addSoldier(unit);
    if (Const::isHero(code)) {
        AIUtil::heroBlood(unit);
        unit->setHeroDto(hero);
    }
    return unit;
}

// The mark swells to 1.4, settles, stays and fades in 1.25 seconds altogether, then removes
// itself.
void TroopsLayer::hereCantSendSolder() {
    ui::toast(tr("cant.send.soldier"));
    AudioUtils::playSound(Sound::kRefused);
    mainScene()
        .m_effectLayerTop->place(Sprite::create("ban.png"), {.at = m_touchPoint})
        ->runAction(act::sequence(act::scaleTo(0.06f, 1.4f), act::scaleTo(0.09f, 1), act::delay(0.8f),
                                  act::fadeOut(0.3f), act::removeSelf()));
}

// Answers whether a spell is selected, which then takes the touch even where it cannot be cast.
bool TroopsLayer::sendSkill() {
    FightingInterface* overlay = mainScene().fightingInterface();
    const int code = overlay->getSoldierSelectedCode();
    if (m_battleOver || !Const::isSpellBullet(code)) return false;
    // Off the map or out of stock the answer is still true, so that onTouchEnded does not go on to
    // treat the spell as a troop.
    if (!Const::colRowVerify(Util::point2ColRow(m_touchPoint)) || !holds(code)) return true;

    const int level = Util::getLevelBySoldierSpellCode(code);
    doSendSkill(code, m_touchPoint, level);
    remove1SoldierInWar(code);
    sent1solidier(code);
    // Unlike a troop, a spell is counted as dead as soon as it is cast.
    dead1Soldier(code);
    overlay->refreshFightingBox(code);
    beginBattle();
    RecordMaker::getInstance()->skillUse(code, level, static_cast<int>(m_touchPoint.x),
                                         static_cast<int>(m_touchPoint.y));
    return true;
}

// Only shows and starts the spell; counting and recording are left to sendSkill.
void TroopsLayer::doSendSkill(int code, Vec2 position, int level) {
    if (auto* spell = TacticsPartical::create(code, position, level)) {
        mainScene().m_effectLayerTop->place(spell, {.at = position});
    }
}
