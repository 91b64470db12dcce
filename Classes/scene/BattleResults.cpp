/*
 * Works out what a battle yields. rollStageDrops rolls the ticket and the pill for a stage, then
 * hands over to the elite or the ordinary rules by its ID. grantHeroExp raises a hero in place and
 * returns what its card shows, and store divides loot into what the storages keep and what is
 * lost.
 */
#include "scene/BattleResults.h"

#include "data/Vars.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Parse.h"
#include "data/rules/ResourceType.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"

namespace {

constexpr int kFreeFragmentsADay = 2;

// From 1 to 100.
int roll() {
    return Random::between(1, 100);
}

DropItems someOf(const _FragmentsDatas& entry, DropItems::Type type) {
    // The amount is even between 1 and entry.count.
    return {type, Parse::toInt(entry.code), Random::below(entry.count) + 1};
}

// The first fragments of a day are all but promised; later ones are rarer.
bool dropsFragment(const _PveCheckpointsData& stage) {
    const int luck = roll();
    const auto& stages = Database::getInstance()->pveServerDatas;
    const auto known = stages.find(stage.ID);
    const auto progress = known != stages.end() ? known->second : _PVEDtoServerDataExceptBuilding{};
    // Once the day's count reaches 2, a constant replaces the stage's own percent, and
    // setStagesDrop is no longer called.
    if (progress.dailyCount >= kFreeFragmentsADay) {
        return luck <= infos().vrlConst->getConstValue("specialStage.drop.persent");
    }
    if (!Util::isGetFrag(progress) && luck >= stage.herofragments.front().percent) return false;
    Util::setStagesDrop(stage.ID);
    return true;
}

void rollEliteDrops(const _PveCheckpointsData& stage, Drops& drops) {
    if (!stage.herofragments.empty() && dropsFragment(stage)) {
        drops.push_back({DropItems::HeroFragment, Parse::toInt(stage.herofragments.front().code), 1});
    }
    for (const _FragmentsDatas& element : stage.elements) {
        // Each element has its own roll here, unlike in an ordinary stage.
        if (Random::below(100) < element.percent) drops.push_back(someOf(element, DropItems::Element));
    }
}

// One roll decides on both of the first two elements.
void rollOrdinaryDrops(const _PveCheckpointsData& stage, Drops& drops) {
    const int luck = roll();
    for (size_t i = 0; i < std::min<size_t>(stage.elements.size(), 2); ++i) {
        // With percents of 50 and 20, a roll of 10 gives both, 30 only the first and 60 neither.
        if (luck < stage.elements[i].percent) drops.push_back(someOf(stage.elements[i], DropItems::Element));
    }
}

}  // namespace

namespace BattleResults {

int heroLevelCap() {
    return HeroGrowth::levelCap(Vars::getInstance()->m_townHallLevel);
}

heroWarResult grantHeroExp(_HeroDtoData& hero, int gain) {
    heroWarResult result{.code = hero.code, .levelBefore = hero.level, .star = hero.star, .exp = gain};
    // Taken before the gain, so a hero who reaches the cap in this fight still gets a percent.
    const bool capped = hero.level >= heroLevelCap();
    const HeroGrowth::Progress after =
        HeroGrowth::afterFight({hero.level, hero.exp}, gain, Vars::getInstance()->m_townHallLevel);
    hero.level = after.level;
    hero.exp = after.exp;
    if (!capped) {
        const int needed = infos().heroLvInfo->getHeroLvExp(hero.level + 1).exp;
        // Widened to 64 bits because exp * 100 could overflow an int. 300 of 1200 gives 25.
        result.percent = needed > 0 ? static_cast<int>(int64_t{hero.exp} * 100 / needed) : 0;
    }
    result.level = hero.level;
    result.levelUp = hero.level > result.levelBefore;
    return result;
}

Drops rollStageDrops(const _PveCheckpointsData& stage) {
    Drops drops;
    if (Random::below(100) < stage.clearPermission) drops.push_back({DropItems::SweepTicket, 0, 1});
    if (!stage.pellet.empty() && roll() < stage.pellet.front().percent) {
        drops.push_back(someOf(stage.pellet.front(), DropItems::ExpPill));
    }
    if (stage.ID >= PveCheckpointsInfo::kFirstSpecialStage) {
        rollEliteDrops(stage, drops);
    } else {
        rollOrdinaryDrops(stage, drops);
    }
    return drops;
}

std::string dropsText(const Drops& drops) {
    std::string text;
    for (const DropItems& drop : drops) {
        // Drops without a positive code, such as the sweep ticket, are left out. The rest read
        // like "12,3;7,1;".
        if (drop.code > 0) text += fmt::format("{},{};", drop.code, drop.count);
    }
    return text;
}

Stored store(SilverAndFood arriving, SilverAndFood keptBefore) {
    const auto keep = [](int resourceType, int amount, int before) {
        // Earlier loot takes up room first: if 100 fit, 80 were kept before and 50 arrive, then 20
        // are kept and 30 lost. The floor of 0 applies when even the earlier loot exceeds the
        // room.
        return std::max(Util::keptInStorage(resourceType, before + amount) - before, 0);
    };
    const SilverAndFood kept{keep(ResourceType::Silver, arriving.silver, keptBefore.silver),
                             keep(ResourceType::Food, arriving.food, keptBefore.food)};
    return {kept, {arriving.silver - kept.silver, arriving.food - kept.food}};
}

void playVerdict(bool win) {
    AudioUtils::playSound(win ? Sound::kVictory : Sound::kDefeat);
}

}  // namespace BattleResults
