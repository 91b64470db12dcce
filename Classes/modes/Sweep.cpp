/*
 * Works out one or more sweeps of a stage at once in the client and reports the outcome to the
 * server. Stamina is taken first for the whole run; then each sweep stores its silver and food,
 * rolls and credits its drops, and trains the heroes. Each result carries the index of its sweep,
 * so it can be told which sweep it came from. The report is completed and sent after the last
 * sweep, when the heroes' experience and levels are final.
 */
#include "modes/Sweep.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "ui/ResourceUsingForm.h"

namespace Sweep {
namespace {

constexpr int kSureFragmentsPerDay = 2;
constexpr size_t kOrdinaryMaterials = 2;

int roll() {
    return Random::between(1, 100);
}

DropItems dropOf(DropItems::Type type, const _FragmentsDatas& entry) {
    return {type, StringUtil::toInt(entry.code), Random::below(entry.count) + 1};
}

// The day's first two fragments come more easily, and are sure by its last fight.
bool rollFragment(const _FragmentsDatas& fragment, _PVEDtoServerDataExceptBuilding& progress) {
    const int rolled = roll();
    // Past the day's sure fragments a constant chance applies in place of the stage's own.
    if (progress.dailyCount >= kSureFragmentsPerDay) {
        return rolled <= infos().vrlConst->getConstValue("specialStage.drop.persent");
    }
    const bool drops = Util::isGetFrag(progress) || rolled < fragment.percent;
    ++progress.challengeCount;
    if (drops) {
        ++progress.dailyCount;
        Util::setStagesDrop(progress.stageId);
    }
    return drops;
}

// Fragment, pill, materials and ticket are rolled apart from each other, so one sweep can bring
// all of them or none. The fragment roll also moves the counts in progress, on which the next
// sweep of a run depends.
Drops rollDrops(const _PveCheckpointsData& stage, _PVEDtoServerDataExceptBuilding& progress, Kind kind) {
    Drops drops;
    if (!stage.herofragments.empty() && rollFragment(stage.herofragments.front(), progress)) {
        drops.push_back({DropItems::HeroFragment, StringUtil::toInt(stage.herofragments.front().code), 1});
    }
    if (!stage.pellet.empty() && roll() < stage.pellet.front().percent) {
        drops.push_back(dropOf(DropItems::ExpPill, stage.pellet.front()));
    }
    // One roll serves all materials. A single sweep of an elite stage also wins on a tie.
    const bool special = stage.ID >= PveCheckpointsInfo::kFirstSpecialStage;
    // A roll of 30 against 30 percent loses in a run, but counts as 29 and wins in a single sweep
    // of an elite stage. With percents of 50, 30 and 10, a roll of 20 brings the first two
    // materials.
    const int rolled = roll() - (kind == Single && special);
    // A single sweep of an ordinary stage can only bring the first two materials of its list.
    const size_t materials = kind == Single && !special ? kOrdinaryMaterials : stage.elements.size();
    for (size_t i = 0; i < std::min(materials, stage.elements.size()); ++i) {
        if (rolled < stage.elements[i].percent) drops.push_back(dropOf(DropItems::Element, stage.elements[i]));
    }
    if (roll() < stage.clearPermission) drops.push_back({DropItems::SweepTicket, -1, 1});
    return drops;
}

// Takes heroes who are in the troop counts and also have a camp. The pointers lead to the
// database's own records, so training changes those directly.
std::vector<_HeroDtoData*> heroesTakingPart() {
    std::vector<_HeroDtoData*> heroes;
    for (const auto& [code, count] : Vars::getInstance()->m_troopCounts) {
        if (count <= 0 || !Const::isHero(code)) continue;
        for (auto& hero : Database::getInstance()->heroDtoDatas) {
            if (hero.code == code && hero.campId != 0) heroes.push_back(&hero);
        }
    }
    return heroes;
}

heroWarResult train(_HeroDtoData& hero, int share, int position) {
    const int gain = HeroGrowth::sweepGain(share, hero.level, hero.talentType, hero.talentLevel, position);
    // Must be read before the experience is granted, or the difference after a level-up would be
    // lost.
    const int powerBefore = HeroUtil::getPowerValue(hero);
    const heroWarResult result = BattleResults::grantHeroExp(hero, gain);
    if (result.levelUp) HeroUtil::addFightingPower(HeroUtil::getPowerValue(hero) - powerBefore);
    return result;
}

void credit(const DropItems& drop, _CheckpointsEndFightingStatisticsData& report) {
    if (drop.type == DropItems::SweepTicket) {
        // A ticket beyond the maximum does not raise the player's count, but the report still
        // counts it.
        playerDto().m_sweepCount = std::min(playerDto().m_sweepCount + 1, Campaign::kMaxSweepTickets);
        ++report.sweepTickets;
    } else {
        Database::getInstance()->addItem(drop.code, drop.count);
    }
}

}  // namespace

// Takes progress by value: the rolls advance this copy from sweep to sweep, and the database's own
// count of challenges is raised separately below.
Spoils resolve(const _PveCheckpointsData& stage, _PVEDtoServerDataExceptBuilding progress, Kind kind) {
    const bool elite = progress.stageType == Campaign::EliteStage;
    const int sweeps = kind == Single ? 1 : Campaign::sweepsInRun(elite, progress.challengeCount);
    const auto heroes = heroesTakingPart();
    _CheckpointsEndFightingStatisticsData report{
        .stageId = stage.ID, .silver = sweeps * stage.silver, .food = sweeps * stage.food, .sweepKind = kind};

    WarEntry::changeStamina(-sweeps * stage.strength);
    Spoils spoils;
    // The running total of what was stored so far, which each store call receives along with the
    // stage's yield.
    SilverAndFood kept;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        const Stored& stored =
            spoils.silverAndFood.emplace_back(BattleResults::store({stage.silver, stage.food}, kept));
        kept += stored.kept;
        for (const DropItems& drop : rollDrops(stage, progress, kind)) {
            credit(drop, report);
            spoils.drops.emplace_back(drop).sweepIndex = sweep;
        }
        for (auto* hero : heroes) {
            // Whole division: 101 points among 2 heroes give 50 each. Without heroes the loop body
            // does not run, so there is no division by zero.
            const int share = progress.sweepExp / static_cast<int>(heroes.size());
            spoils.heroes.emplace_back(train(*hero, share, stage.chapterID)).sweepIndex = sweep;
        }
    }
    if (elite) Database::getInstance()->pveServerDatas[stage.ID].challengeCount += sweeps;
    ResourceUsingForm::getInstance()->addResource(ResourceType::Silver, report.silver);
    ResourceUsingForm::getInstance()->addResource(ResourceType::Food, report.food);

    report.drops = BattleResults::dropsText(spoils.drops);
    for (const auto* hero : heroes) report.heroes += fmt::format("{},{},{},1;", hero->uid, hero->exp, hero->level);
    DataInteraction::getInstance()->queryGameStageSweep(report);
    return spoils;
}

}  // namespace Sweep
