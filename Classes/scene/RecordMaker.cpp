/*
 * Builds the text log of a raid while it is fought. restart clears the old strings, sets the clock
 * and writes the header of aliases, so it must run before the first event; the event calls then
 * append to the same buffer with times counted from that clock. markPosition collects its samples
 * in a string of its own. getFullRecords joins header, events, end line and samples, with '#'
 * between the sections, and packs the whole.
 */
#include "scene/RecordMaker.h"

#include "data/rules/BattleRecord.h"
#include "data/rules/Const.h"
#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"
#include "units/towers/NoManTower.h"

namespace {

constexpr int kSampleGapMs = 1000;

bool recording() {
    return AIFactory::getInstance()->getWarType() == WarType::Raid;
}

// The type's number comes first and each field follows with its own comma, so fields 7 and 2 give
// "<type>,7,2" and no fields give the bare number.
std::string eventText(BattleRecord::EventType type, auto... fields) {
    return (std::to_string(type) + ... + fmt::format(",{}", fields));
}

}  // namespace

void RecordMaker::restart() {
    if (!recording()) return;
    m_start = Util::millisecondNow();
    // The strings must be emptied before opmizteUid, which appends the new header to m_buffer and
    // fills m_aliases.
    freeStrings();
    opmizteUid();
}

void RecordMaker::freeStrings() {
    m_buffer.clear();
    m_endLine.clear();
    m_aliases.clear();
    m_destroyedList.clear();
    m_samples.clear();
    // Zero tells markPosition that there is no sample yet, so the first one is taken without
    // waiting.
    m_lastSample = 0;
}

// Short aliases stand for the buildings' long ids in the samples.
void RecordMaker::opmizteUid() {
    int number = 0;
    for (const Building* building : troopsLayer().getChildrenBuilding()) {
        const int code = building->getCode();
        // Skipped kinds use up no number, so the aliases run a1, a2, a3 without gaps.
        if (Const::isDecorationBuilding(code) || Const::isObstaclesBuilding(code) || Const::isTrapsBuilding(code)) {
            continue;
        }
        const std::string& alias = m_aliases[building->getUid()] = fmt::format("a{}", ++number);
        m_buffer += fmt::format("{}:{};", building->getUid(), alias);
    }
    // For a defending hero the pair is code and unit id. ReplayPlayer::restoreHeroIds reads it to
    // give the hero in the replay the same unit id.
    for (const SoldierBase* unit : troopsLayer().getChildrenSoldier()) {
        if (unit->getSide() == Side::Defender && Const::isHero(unit->getCode())) {
            m_buffer += fmt::format("{}:{};", unit->getCode(), unit->getAiId());
        }
    }
    m_buffer += '#';
}

void RecordMaker::addOne(std::string_view event) {
    if (recording()) m_buffer += fmt::format("{},{};", Util::millisecondsSince(m_start), event);
}

void RecordMaker::appear(int id, int code, int level, int x, int y, int star, int talentType, int talentLevel) {
    std::string event = eventText(BattleRecord::Deploy, id, code, level, x, y);
    // A soldier without stars has five fields, a starred one eight. The replay tells them apart by
    // that count.
    if (star > 0) event += fmt::format(",{},{},{}", star, talentType, talentLevel);
    addOne(event);
}

void RecordMaker::skillUse(int code, int level, int x, int y) {
    addOne(eventText(BattleRecord::Spell, code, level, x, y));
}

void RecordMaker::heroSkill(int side, int code, int skillLevel) {
    addOne(eventText(BattleRecord::HeroSkill, side, code, skillLevel));
}

void RecordMaker::aiDied(uint64_t id, int code, int level, int side) {
    if (!recording()) return;
    // The two outputs leave out different things: a trap gets no death event but is listed as
    // destroyed, while a wall gets the event but is not listed.
    if (!Const::isTrapsBuilding(code)) addOne(eventText(BattleRecord::Death, id, code, side));
    if (code != Code::Wall) m_destroyedList += fmt::format("{},{},{},100;", id, code, level);
}

void RecordMaker::endWar() {
    // Kept apart from m_buffer and assigned, not appended: a second call replaces the line, and an
    // event added later still stands before it in the full text.
    if (recording()) m_endLine = fmt::format("{},{};", Util::millisecondsSince(m_start), eventText(BattleRecord::End));
}

// With its comma; empty for no target, and for a building without an alias.
std::string RecordMaker::targetField(const BaseAI* target) const {
    if (!target) return {};
    const auto* building = dynamic_cast<const Building*>(target);
    if (!building) return fmt::format(",{}", target->getAiId());
    const auto alias = m_aliases.find(building->getUid());
    return alias != m_aliases.end() ? "," + alias->second : "";
}

void RecordMaker::markPosition() {
    if (!recording() || (m_lastSample != 0 && Util::millisecondsSince(m_lastSample) <= kSampleGapMs)) return;
    m_lastSample = Util::millisecondNow();
    for (const Building* building : troopsLayer().allBuildings()) {
        const auto* tower = dynamic_cast<const NoManTower*>(building);
        if (tower && tower->getTarget()) {
            // A tower's entry has two fields, such as "a3,10005;", while a soldier's has three, or
            // four with a target, such as "10005,12,8,a3;". A tower that aims at nothing is left
            // out.
            m_samples += fmt::format("{},{};", m_aliases[tower->getUid()], tower->getTarget()->getAiId());
        }
    }
    for (const SoldierBase* soldier : troopsLayer().allSoldiers()) {
        const CPosition cell = Util::cellAt(soldier->getPosition());
        m_samples +=
            fmt::format("{},{},{}{};", soldier->getAiId(), cell.column, cell.row, targetField(soldier->getTarget()));
    }
    // Closes the sample even if nobody is in it, because the replay finds samples by their
    // position in the list.
    m_samples += '@';
}

std::string RecordMaker::getFullRecords() const {
    const std::string text = m_buffer + m_endLine + '#' + m_samples;
    Log::write("m_buf size is ={}", text.size());
    std::string packed = BattleRecord::pack(text);
    Log::write("m_buf compress size is ={}", packed.size());
    return packed;
}
