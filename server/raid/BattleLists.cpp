// Reading the lists in which a client reports a battle.
#include <charconv>

#include <fmt/ranges.h>

#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "server/army/Army.h"
#include "server/raid/Raids.h"

namespace server {
namespace {

// The fields of an entry of a list of heroes.
namespace HeroField {
// The order is that of the fields in the text, "id,exp,level,alive;". Fields is their number, and
// as the least that an entry must have it makes the four indexes before it valid.
enum : size_t { Id, Exp, Level, Alive, Fields };
}

using Entry = std::vector<int64_t>;

// Holds a reported number within the range of a count: -5 becomes 0, and 3000000000 becomes
// 2147483647. A plain cast could turn the latter negative.
int toCount(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Of two entries with one code the later counts, so "3,5;3,7;" gives 7 for code 3, not 12. Fields
// after the second are ignored.
std::map<int, int> countsByCode(std::string_view list) {
    std::map<int, int> counts;
    for (const auto& entry : parseEntries(list, 2)) counts[toCount(entry[0])] = toCount(entry[1]);
    return counts;
}

// One entry for each key, its first fields, of two lists; where both lists hold a key, what `join` makes of the two.
std::string joinLists(std::string_view first, std::string_view second, size_t leastFields, size_t keyFields,
                      const std::function<Entry(Entry, const Entry&)>& join) {
    // The map sorts by key, so the joined list comes out in ascending order of keys, whatever the
    // order in the two lists.
    std::map<Entry, Entry> byKey;
    for (const std::string_view list : {first, second}) {
        // Both lists go through the same step, so a key repeated within one list is joined as
        // well. `leastFields` must not be less than `keyFields`, or the key would reach past the
        // end of a short entry.
        for (Entry& entry : parseEntries(list, leastFields)) {
            Entry key(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(keyFields));
            // The entry is copied into the map, not moved, because `join` still needs it when the
            // key was there already.
            const auto [at, fresh] = byKey.try_emplace(std::move(key), entry);
            if (!fresh) at->second = join(std::move(at->second), entry);
        }
    }
    std::string list;
    // Each entry ends with a semicolon, the form that parseEntries reads, so a joined list can be
    // joined again with a later report.
    for (const auto& [key, entry] : byKey) list += fmt::format("{};", fmt::join(entry, ","));
    return list;
}

// A shorter entry is filled up with zeros first, so the fields that only one of the two has are
// kept. The key is the same in both and comes through unchanged: "5,3" and "5,4" give "5,4".
Entry larger(Entry kept, const Entry& other) {
    kept.resize(std::max(kept.size(), other.size()));
    for (size_t field = 0; field < other.size(); ++field) kept[field] = std::max(kept[field], other[field]);
    return kept;
}

// Only the fields that both have are compared: "7,30" and "7,12" give "7,12". Filling up with
// zeros, as for the larger, would make a missing field win.
Entry smaller(Entry kept, const Entry& other) {
    for (size_t field = 0; field < std::min(kept.size(), other.size()); ++field)
        kept[field] = std::min(kept[field], other[field]);
    return kept;
}

// A building destroyed has an entry of more fields than a producer only hurt.
Entry worseDamage(Entry kept, const Entry& other) {
    // Entries of one length describe the same kind of damage and are compared field by field;
    // otherwise the longer is taken whole, without mixing in fields of the shorter.
    if (kept.size() == other.size()) return larger(std::move(kept), other);
    return kept.size() > other.size() ? kept : other;
}

// The further of the two, and fallen when it fell in either.
Entry furtherHero(Entry kept, const Entry& other) {
    using namespace HeroField;
    // Worked out before the next line may replace `kept`, which would lose a fall that only the
    // first entry tells of.
    const bool fell = !kept[Alive] || !other[Alive];
    // The level decides and experience only breaks a tie, so level 5 with 10 is further than level
    // 4 with 900.
    if (std::pair(other[Level], other[Exp]) > std::pair(kept[Level], kept[Exp])) kept = other;
    kept[Alive] = !fell;
    return kept;
}

}  // namespace

RaidTally highestOf(const RaidTally& settled, const RaidTally& reported) {
    const auto highest = [&](int RaidTally::*figure) { return std::max(settled.*figure, reported.*figure); };
    // The robbed list has a key of two fields, building and resource, so that the amounts of
    // different resources stay apart. The other lists have their first field as the key.
    const auto joined = [&](std::string RaidTally::*list, size_t leastFields, size_t keyFields, const auto& join) {
        return joinLists(settled.*list, reported.*list, leastFields, keyFields, join);
    };
    return {.glory = highest(&RaidTally::glory),
            .stars = highest(&RaidTally::stars),
            .destruction = highest(&RaidTally::destruction),
            .silver = highest(&RaidTally::silver),
            .food = highest(&RaidTally::food),
            .storeSilver = highest(&RaidTally::storeSilver),
            .storeFood = highest(&RaidTally::storeFood),
            .troopsUsed = reported.troopsUsed.empty() ? settled.troopsUsed : reported.troopsUsed,
            .deadSoldiers = joined(&RaidTally::deadSoldiers, 2, 1, larger),
            .damageList = joined(&RaidTally::damageList, 3, 1, worseDamage),
            .crossbowList = joined(&RaidTally::crossbowList, 2, 1, smaller),
            .attackingHeroes = joined(&RaidTally::attackingHeroes, HeroField::Fields, 1, furtherHero),
            .defendingHeroes = joined(&RaidTally::defendingHeroes, HeroField::Fields, 1, furtherHero),
            .robbedList = joined(&RaidTally::robbedList, 3, 2, larger)};
}

// The one reader of these lists for deaths, heroes and tallies. It returns the entries in the
// order of the text and keeps duplicates, which each caller settles in its own way.
std::vector<std::vector<int64_t>> parseEntries(std::string_view list, size_t leastFields) {
    std::vector<std::vector<int64_t>> entries;
    for (const std::string_view text : Parse::split(list, ";")) {
        std::vector<int64_t> fields;
        for (const std::string_view field : Parse::split(text, ",")) {
            // The new field starts at 0 and stays so when the text is no number or does not fit
            // into 64 bits. Digits before other characters still count: "12x" gives 12.
            std::from_chars(field.data(), field.data() + field.size(), fields.emplace_back());
        }
        // A caller may use every index below `leastFields` without a check, because shorter
        // entries are dropped here.
        if (fields.size() >= leastFields) entries.push_back(std::move(fields));
    }
    return entries;
}

// Takes only what goes beyond the deaths applied before: with 12 reported and 10 listed, 2 more
// are lost. A code that `listed` lacks counts as 0 there.
void applyDeaths(Player& player, std::string_view list, std::string_view listed) {
    std::map<int, int> counted = countsByCode(listed);
    for (const auto& [code, count] : countsByCode(list)) loseTroops(player, code, count - counted[code]);
}

// The values are captured by copy, so the function returned may outlive this call. The share
// depends on the number of heroes, known only once the report has been read.
Learning fightLearning(int64_t fightExp, int stars, std::optional<int> chapterId, int townHallLevel) {
    return [=](const Hero& hero, int heroes) {
        const int share = HeroGrowth::fightShare(fightExp, stars, heroes);
        const int gain = HeroGrowth::fightGain(share, hero.level, hero.talentType, hero.talentLevel, chapterId);
        return HeroGrowth::afterFight({hero.level, hero.exp}, gain, townHallLevel);
    };
}

Learning sweepLearning(int sweepExp, int sweeps, int chapterId, int townHallLevel) {
    return [=](const Hero& hero, int heroes) {
        HeroGrowth::Progress progress{hero.level, hero.exp};
        // Whole division drops the remainder: 100 among 3 heroes gives 33 each. Without heroes the
        // share is 0, which avoids a division by zero.
        const int share = heroes > 0 ? sweepExp / heroes : 0;
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            // The gain depends on the level, so each sweep starts from the level that the one
            // before it reached. One gain multiplied by the number of sweeps could differ.
            const int gain = HeroGrowth::sweepGain(share, progress.level, hero.talentType, hero.talentLevel, chapterId);
            progress = HeroGrowth::afterFight(progress, gain, townHallLevel);
        }
        return progress;
    };
}

void applyHeroExperience(Player& player, std::string_view list, const std::vector<Hero>& before, const Learning& most) {
    const auto stoodBefore = [&](uint64_t id) {
        const auto hero = std::ranges::find(before, id, &Hero::id);
        return hero != before.end() ? &*hero : nullptr;
    };
    std::map<uint64_t, HeroGrowth::Progress> claims;
    for (const auto& entry : parseEntries(list, HeroField::Fields)) {
        const auto id = static_cast<uint64_t>(entry[HeroField::Id]);
        // Only heroes whom the player has, and who stood in `before`, count. The first entry of a
        // hero is taken; a repeated one changes neither the claim nor the number of heroes.
        if (player.findHero(id) && stoodBefore(id))
            claims.try_emplace(id,
                               HeroGrowth::Progress{toCount(entry[HeroField::Level]), toCount(entry[HeroField::Exp])});
    }
    for (const auto& [id, claim] : claims) {
        // The size is the number of heroes who share the experience, so all claims must be
        // gathered before the first limit is worked out.
        const HeroGrowth::Progress limit = most(*stoodBefore(id), static_cast<int>(claims.size()));
        // Compares levels first: a claim of level 5 with 900 is below a limit of level 6 with 50
        // and stands, until the step below trims its experience. If level 5 took 800, 799 would
        // remain.
        auto reached = std::min(std::pair{claim.level, claim.exp}, std::pair{limit.level, limit.exp});
        // Below the level that it could reach, a hero holds less than its next level takes.
        if (reached.first < limit.level)
            reached.second = std::clamp(HeroGrowth::expToNextLevel(reached.first) - 1, 0, reached.second);
        Hero& hero = *player.findHero(id);
        // A hero only ever moves forward. As the limit is measured from `before`, applying the
        // same report again adds nothing.
        if (reached > std::pair{hero.level, hero.exp}) std::tie(hero.level, hero.exp) = reached;
    }
}

void applyHeroResults(Player& player, std::string_view list, std::string_view listed, const std::vector<Hero>& before,
                      const Learning& most) {
    using namespace HeroField;
    // Comes first, because the healing time below is taken from the level that the hero has after
    // the fight.
    applyHeroExperience(player, list, before, most);
    std::set<int64_t> fallenBefore;
    for (const auto& entry : parseEntries(listed, Fields)) {
        if (!entry[Alive]) fallenBefore.insert(entry[Id]);
    }
    const HeroLvInfo& levels = *infos().heroLvInfo;
    for (const auto& entry : parseEntries(list, Fields)) {
        Hero* hero = player.findHero(entry[Id]);
        if (!hero) continue;
        // Only a fall not applied before starts the healing; otherwise each later report of the
        // same battle would start its time anew.
        if (!entry[Alive] && !fallenBefore.contains(entry[Id])) {
            hero->healEndTime = now() + levels.getHeroLvExp(hero->level).recover;
        }
    }
}

}  // namespace server
