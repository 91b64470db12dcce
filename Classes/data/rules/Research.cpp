/*
 * Decides which soldiers, spells and levels a player may train, research or unlock. offers hands
 * the records to the tables, while choices filters them itself: levelCap drops what the laboratory
 * cannot raise, then isReachable marks the rest open or locked. The resulting list is what isOpen
 * and mayUnlock search. Nothing is stored here, so a list made before a record or the stage
 * changed is out of date.
 */
#include "data/rules/Research.h"

#include <algorithm>
#include <optional>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "data/tables/UnitRow.h"
#include "net/wire/TownRecords.h"

namespace Research {
namespace {

int chapterOf(int stage) {
    return infos().pveCheckpointsInfo->getChapterIdById(stage);
}

// The highest level that a laboratory of a level reaches; 0 for a spell without a forge.
int levelCap(int code, int labLevel, bool hasSpellForge) {
    const bool spell = Const::isSpellBullet(code);
    if (spell && !hasSpellForge) return 0;
    const auto caps =
        spell ? infos().spellInfo->getSpellsByLabLv(labLevel) : infos().soldierInfo->getSoldiersByLabLv(labLevel);
    const auto cap = std::ranges::find(caps, code, &ValuePair::first);
    // A code that the table does not list gets 0, which makes choices leave it out.
    return cap == caps.end() ? 0 : cap->second;
}

// Whether the next level is open, by the campaign or by payment; nothing for a kind that the player does not have.
std::optional<bool> isReachable(const _SoldierSpellLevel& research, int stage) {
    const int next = research.level + 1;
    if (research.code == Code::Knifer && research.level == 1) return true;
    // Whole chapters are compared: the stage that unlocks the level must lie in an earlier chapter
    // than the player's.
    if (chapterOf(unitRow(research.code, next).unlockStage) < chapterOf(stage)) return true;
    const bool givenAtStart = research.code == Code::Knifer || research.code == Code::RockSpell;
    if (research.unlockedLevel < 1 && !givenAtStart) return std::nullopt;
    // With an unlockedLevel of 3, a kind at level 2 may go on to 3, while one at level 3 finds 4
    // locked.
    return next <= research.unlockedLevel;
}

}  // namespace

std::vector<ValuePair> offers(const std::vector<_SoldierSpellLevel>& levels, int stage, bool spells) {
    std::vector<ValuePair> unlocked;
    for (const _SoldierSpellLevel& entry : levels) unlocked.push_back({entry.code, entry.unlockedLevel});
    return spells ? infos().spellInfo->getSpellQueueByPassCheckpoint(stage, unlocked)
                  : infos().soldierInfo->getSoldierQueueByPassCheckpoint(stage, unlocked);
}

std::vector<ValuePair> choices(const std::vector<_SoldierSpellLevel>& levels, int stage, int labLevel,
                               bool hasSpellForge) {
    std::vector<ValuePair> list;
    for (const _SoldierSpellLevel& research : levels) {
        // Comes before isReachable, so that the row of the next level is looked up only below the
        // cap.
        if (research.level >= levelCap(research.code, labLevel, hasSpellForge)) continue;
        if (const auto reachable = isReachable(research, stage)) list.push_back({research.code, *reachable});
    }
    return list;
}

bool isOpen(const std::vector<ValuePair>& list, int code) {
    // Matches the whole pair, so a locked kind and an absent one both give false.
    return std::ranges::count(list, ValuePair{code, 1}) > 0;
}

int nextLevel(int presentLevel) {
    return presentLevel + 1;
}

bool mayUnlock(const std::vector<ValuePair>& labChoices, int code, int presentLevel, int level) {
    // Only the code is compared: a locked entry counts as listed, since an unlock is meant for
    // exactly those.
    const bool listed = std::ranges::find(labChoices, code, &ValuePair::first) != labChoices.end();
    return level == kFirstLevel || (level == nextLevel(presentLevel) && listed);
}

}  // namespace Research
