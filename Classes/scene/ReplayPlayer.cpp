/*
 * Drives a replay from two tracks of the record, both timed from m_start: the events, and the
 * position samples that correct what the simulated fight gets wrong. init gives the defending
 * heroes their recorded unit ids before the first update, because events and samples find units by
 * id. Each update plays at most one due event and then, about once a second, compares the soldiers
 * with two neighbouring samples. The player removes itself at the end event, or as soon as the war
 * is no longer a replay.
 */
#include "scene/ReplayPlayer.h"

#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/wire/TownRecords.h"
#include "pub/StrokeLabel.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "scene/RecordLayer.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/skills/SkillUtil.h"
#include "units/soldiers/SoldierBase.h"
#include "units/towers/NoManTower.h"

namespace {

using Event = BattleRecord::Event;

constexpr int kSecondMs = 1000;
constexpr int kFirstFreeUnitId = 10001;

// Death events and soldiers that vanish from the samples both end here.
void kill(BaseAI* unit) {
    unit->setVisible(false);
    unit->hurtMe(BaseAI::kRecordedDeath);
}

// The number is a building's server id, a unit id, or failing that the code of a hero.
BaseAI* findUnit(uint64_t id, int heroCode, int heroSide) {
    // Building ids are tested first, since the cast to int below would cut a 64-bit id short. The
    // hero's code is the last resort, for a hero whose recorded id is not on the map.
    if (BattleRecord::isBuildingId(id)) return troopsLayer().getBuildingByUid(id);
    if (BaseAI* unit = troopsLayer().getUnit(static_cast<int>(id))) return unit;
    return Const::isHero(heroCode) ? AIUtil::getHeroByCode(heroCode, heroSide) : nullptr;
}

void deploy(const Event& event) {
    const std::vector<int>& f = event.fields;
    const int id = f[0], code = f[1], level = f[2];
    // The id must be positive and free, since later events and samples find the soldier by it.
    if (id <= 0 || troopsLayer().getUnit(id)) return Log::write("The record deploys unit {} twice", id);
    // The record comes from the raider's client; a soldier must be one that the tables know.
    if (!Const::isHero(code) && infos().soldierInfo->getSoldierModelData(code, level).code != code)
        return Log::write("The record deploys code {} at level {}", code, level);
    // These values hold for a record of five fields. With eight, star and talent are replaced,
    // while the skill level stays 1 until fireSkill sets the recorded one.
    _HeroDtoData hero{.code = code, .level = level, .star = 1, .skillLevel = 1};
    if (f.size() >= 8) {
        hero.star = f[5];
        hero.talentType = f[6];
        hero.talentLevel = f[7];
    }
    if (!troopsLayer().landAttacker(code, level, {f[3], f[4]}, &hero, id))
        Log::write("The record deploys code {}", code);
}

void die(const Event& event) {
    const int code = event.fields[1], side = event.fields[2];
    // The id is read from event.id because the fields are plain ints. The unit may be gone
    // already, for steer kills soldiers too, and then the event is only logged.
    BaseAI* unit = findUnit(event.id, code, side);
    if (!unit) return Log::write("ERROR #####had been destroy code={}", code);
    kill(unit);
}

void fireSkill(const Event& event) {
    // The record stores side before code, while the lookup takes the code first.
    SoldierBase* hero = AIUtil::getHeroByCode(event.fields[1], event.fields[0]);
    if (!hero) return Log::line("HERO dead,no skill");
    // releaseSkill is given only the hero, so the level has to be set on it beforehand.
    hero->m_skillLevel = event.fields[2];
    SkillUtil::releaseSkill(hero);
}

void aimTower(const _replayRecordData& entry) {
    // The cast gives null for a missing building as well as for one of another type, and the entry
    // is then ignored.
    auto* tower = dynamic_cast<NoManTower*>(troopsLayer().getBuildingByUid(entry.id));
    SoldierBase* target = troopsLayer().getSoldier(Parse::toInt(entry.target));
    if (tower && target) tower->setTarget(target);
}

}  // namespace

bool ReplayPlayer::init(BattleRecord record) {
    m_record = std::move(record);
    m_start = Util::millisecondNow();
    restoreHeroIds();
    AIFactory::getInstance()->setAiId(kFirstFreeUnitId);
    scheduleUpdate();
    return true;
}

// The record speaks of the defending heroes by the unit ids they had in the raid.
void ReplayPlayer::restoreHeroIds() const {
    for (const auto& [alias, value] : m_record.aliases) {
        // The aliases hold two kinds of pairs: a building's alias with its server id, and a hero's
        // unit id with its code. Only the second kind matters here.
        if (BattleRecord::isBuildingId(value)) continue;
        const int code = static_cast<int>(value), id = Parse::toInt(alias);
        // An id that is already on the map is left alone, so that no two units come to share it.
        if (Const::whatCode(code) != CodeKind::Soldier || troopsLayer().getUnit(id)) continue;
        if (BaseAI* hero = troopsLayer().getAnAiByCode(code, Side::Defender)) {
            troopsLayer().changeUnitId(hero, id);
        } else {
            Log::write("ERROR the record's hero {} is not in the town", code);
        }
    }
}

void ReplayPlayer::update(float) {
    if (troopsLayer().m_warType != WarType::Replay) return removeFromParent();
    const int elapsed = Util::millisecondsSince(m_start);
    showTimeLeft(elapsed);
    // A record that breaks off ends like one with an end line.
    const Event next = m_nextEvent < m_record.events.size() ? m_record.events[m_nextEvent] : Event{};
    if (elapsed >= next.time) {
        // One event a frame: if two are due at the same time, the second waits for the next
        // update. A late replay catches up in the same way.
        ++m_nextEvent;
        play(next);
    }
    // The end event has taken the player off its parent, and then there is nothing left to follow.
    if (getParent()) followSample(elapsed);
}

void ReplayPlayer::showTimeLeft(int elapsed) {
    // Empty before the first call, so the label is written in the first frame and not a second
    // later.
    if (m_lastCountdown && elapsed - *m_lastCountdown < kSecondMs) return;
    m_lastCountdown = elapsed;
    auto* label = mainScene().fightingInterface()->getChildByTag<StrokeLabel>(troopsLayer().m_tipTag);
    // The maximum keeps the rest from going below zero. With a length of 90000 and 30500 elapsed,
    // 59500 ms are left and 59 seconds are shown; past the length it is 0 and the text is cleared.
    const int secondsLeft = (std::max(m_record.length(), elapsed) - elapsed) / kSecondMs;
    if (label) label->setText(secondsLeft > 0 ? tr("replay.count", StringUtil::second2Clock(secondsLeft)) : "");
}

void ReplayPlayer::play(const Event& event) {
    switch (event.type) {
        case BattleRecord::Deploy: return deploy(event);
        case BattleRecord::Death: return die(event);
        case BattleRecord::HeroSkill: return fireSkill(event);
        case BattleRecord::Spell:
            // The fields are code, level, x, y, but doSendSkill takes the level last.
            return troopsLayer().doSendSkill(event.fields[0], {event.fields[2], event.fields[3]}, event.fields[1]);
        case BattleRecord::End: mainScene().recordLayer()->end(); return removeFromParent();
        default: Log::line("UNKOWN RECORD!");
    }
}

void ReplayPlayer::followSample(int elapsed) {
    if (m_lastSync && elapsed - *m_lastSync <= kSecondMs) return;
    m_lastSync = elapsed;
    // At 3400 ms this is 3: sample 3 says where the soldiers were, and sample 4 where they have to
    // go.
    const size_t second = elapsed / kSecondMs;
    // The last sample serves only as the next one of its predecessor. Once no later sample exists,
    // the soldiers are no longer corrected.
    if (second + 1 >= m_record.samples.size()) return;
    for (const _replayRecordData& entry : m_record.samples[second]) {
        if (BattleRecord::isBuildingId(entry.id)) {
            aimTower(entry);
        } else {
            steer(entry, m_record.samples[second + 1]);
        }
    }
}

void ReplayPlayer::steer(const _replayRecordData& entry, const BattleRecord::Sample& next) const {
    SoldierBase* soldier = troopsLayer().getSoldier(static_cast<int>(entry.id));
    if (!soldier || soldier->getHp() <= 0) return;
    const auto later = std::ranges::find(next, entry.id, &_replayRecordData::id);
    // A soldier missing from the next sample had fallen by then in the raid, so it dies here even
    // if no death event has come yet.
    if (later == next.end()) return kill(soldier);
    const bool moves = later->x != entry.x || later->y != entry.y;
    // It walks to the cell of the next sample, not of this one, which gives it the second in
    // between to get there. A cell that colRowVerify refuses is left out.
    if (moves && Const::colRowVerify(later->x, later->y)) soldier->walkToRS(later->x, later->y);
    // An empty target clears the aim, and so does one that cannot be found.
    soldier->setTarget(entry.target.empty() ? nullptr : findTarget(entry.target, soldier->getSide()));
}

BaseAI* ReplayPlayer::findTarget(const std::string& target, int side) const {
    const uint64_t id = m_record.resolve(target);
    // The number is passed as a hero's code as well, since the aliases pair a hero's unit id with
    // its code. The side is reversed because a soldier aims at the other side.
    BaseAI* unit = findUnit(id, static_cast<int>(id), side == Side::Attacker ? Side::Defender : Side::Attacker);
    if (!unit) Log::write("hero no found......={},i am {}", id, side);
    return unit;
}
