// Reading the lists in which a client reports a battle.
#include <charconv>

#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "server/army/Army.h"
#include "server/raid/Raids.h"

namespace server {
namespace {

// The fields of an entry of a list of heroes.
namespace HeroField {
enum : size_t { Id, Exp, Level, Alive, Fields };
}

int toCount(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

std::map<int, int> countsByCode(std::string_view list) {
    std::map<int, int> counts;
    for (const auto& entry : parseEntries(list, 2)) counts[toCount(entry[0])] = toCount(entry[1]);
    return counts;
}

}  // namespace

std::vector<std::vector<int64_t>> parseEntries(std::string_view list, size_t leastFields) {
    std::vector<std::vector<int64_t>> entries;
    for (const std::string_view text : Parse::split(list, ";")) {
        std::vector<int64_t> fields;
        for (const std::string_view field : Parse::split(text, ",")) {
            std::from_chars(field.data(), field.data() + field.size(), fields.emplace_back());
        }
        if (fields.size() >= leastFields) entries.push_back(std::move(fields));
    }
    return entries;
}

void applyDeaths(Player& player, std::string_view list, std::string_view before) {
    std::map<int, int> counted = countsByCode(before);
    for (const auto& [code, count] : countsByCode(list)) loseTroops(player, code, count - counted[code]);
}

void applyHeroExperience(Player& player, std::string_view list) {
    const int highest = infos().heroLvInfo->getMaxLevel();
    for (const auto& entry : parseEntries(list, HeroField::Fields)) {
        Hero* hero = player.findHero(entry[HeroField::Id]);
        if (!hero) continue;
        const std::pair progress{std::min(toCount(entry[HeroField::Level]), highest), toCount(entry[HeroField::Exp])};
        if (progress > std::pair{hero->level, hero->exp}) std::tie(hero->level, hero->exp) = progress;
    }
}

void applyHeroResults(Player& player, std::string_view list, std::string_view before) {
    using namespace HeroField;
    applyHeroExperience(player, list);
    std::set<int64_t> fallenBefore;
    for (const auto& entry : parseEntries(before, Fields)) {
        if (!entry[Alive]) fallenBefore.insert(entry[Id]);
    }
    const HeroLvInfo& levels = *infos().heroLvInfo;
    for (const auto& entry : parseEntries(list, Fields)) {
        Hero* hero = player.findHero(entry[Id]);
        if (!hero) continue;
        if (!entry[Alive] && !fallenBefore.contains(entry[Id])) {
            hero->healEndTime = now() + levels.getHeroLvExp(hero->level).recover;
        }
    }
}

}  // namespace server
