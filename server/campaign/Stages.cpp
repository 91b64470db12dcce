// The campaign: stage maps, results, sweeps, resets and stamina purchases.
#include <algorithm>

#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/Parse.h"
#include "data/rules/Stamina.h"
#include "data/tables/Infos.h"
#include "server/campaign/Progress.h"
#include "server/campaign/StageTowns.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

using Result = _CheckpointsEndFightingStatisticsData;

// Handed out when a veteran is seeded, where it replaces the ticket count instead of adding to it.
constexpr int kVeteranTickets = 30;

// A missing key counts as 0 and is not inserted, so reading a player's progress never grows the
// stored maps.
int countOf(const std::map<int, int>& counts, int key) {
    return counts.contains(key) ? counts.at(key) : 0;
}

// The table of special stages is asked first, so a stage listed there is elite whatever its number
// says.
Campaign::StageType typeOf(int stageId) {
    if (infos().pveCheckpointsInfo->isSpecialStage(stageId)) return Campaign::EliteStage;
    return Campaign::isGuideStage(stageId) ? Campaign::GuideStage : Campaign::OrdinaryStage;
}

// Stage ids from the client pass through here before their row is used; an unknown one is refused.
const _PveCheckpointsData& stageRow(int stageId) {
    require(infos().pveCheckpointsInfo->isPveCheckpointsDataExist(stageId), ErrorId::BadData);
    return infos().pveCheckpointsInfo->getPveCheckpointsData(stageId);
}

// A stage is open when each stage before it in play order has a star, guide stages excepted, as
// they never block. The id is compared before the stars, so the first unwon stage is itself open.
// With only the first two ordinary stages won, the third is found, but the search for the fourth
// breaks off at the third. An id outside the play order is never open.
bool isOpen(const Player& player, int stageId) {
    for (const int id : stagesInPlayOrder()) {
        if (id == stageId) return true;
        if (typeOf(id) != Campaign::GuideStage && countOf(player.stageStars, id) == 0) break;
    }
    return false;
}

// Both the reply to the client and currentStage are built from this list, so the two reckon from
// the same stars and counts.
std::vector<_PVEDtoServerDataExceptBuilding> progressOf(const Player& player) {
    std::vector<_PVEDtoServerDataExceptBuilding> progress;
    for (const int id : stagesInPlayOrder()) {
        // The guide's last stage is never won, so that the client finds it as the guide's first open stage.
        progress.push_back({.stageId = id,
                            .stars = id == Campaign::kLastGuideStage ? 0 : countOf(player.stageStars, id),
                            .stageType = typeOf(id),
                            .challengeCount = countOf(player.campaign.fightsToday, id),
                            .resetCount = countOf(player.campaign.resetsToday, id),
                            .sweepExp = stageRow(id).heroexp});
    }
    return progress;
}

reply::CampaignProgress campaignProgress(World&, Player& player) {
    return {progressOf(player)};
}

// A stage's town comes before each of its battles.
void sendTown(Call& call, const request::Stage& stage) {
    call.ifRefused(reply::Stage{});
    call.reply(reply::Stage{stageTown(stageRow(stage.value))});
    // Set only once the stage is known to exist. A second town replaces the first, so only the
    // battle sent last can be settled. Whether the stage is open is not asked here; endStage
    // ignores the result of a closed one.
    call.player.campaign.stageBegun = stage.value;
}

// What the stage's heroes share when every building falls: their combat power, times the activity's factor.
int64_t stageExp(const _PveCheckpointsData& stage) {
    // The town is laid out anew instead of being kept from sendTown, which works because a stage
    // yields the same town every time. The sum is 64 bits wide, so the factor multiplies it
    // without narrowing to int.
    int64_t power = 0;
    for (const _BuildingDtoData& building : stageTown(stage).buildings)
        power += buildingRow(building.code, building.level).combatPower;
    return power * activitySpeed(HeroGrowth::kExperienceActivity);
}

// The client rolls the drops. It is believed as far as the stage could have given them in so many wins.
void creditWins(Call& call, const _PveCheckpointsData& stage, const Result& result, int wins) {
    Player& player = call.player;
    // Most that may be credited of each item code. A code that stands in several of the lists gets
    // the sum of their counts.
    std::map<int64_t, int64_t> allowed;
    for (const auto* list : {&stage.herofragments, &stage.elements, &stage.pellet}) {
        for (const auto& drop : *list) allowed[Parse::toInt(drop.code)] += drop.count * wins;
    }
    for (const auto& entry : parseEntries(result.drops, 2)) {
        // A code that the stage does not drop finds 0 in the map, and a negative claim is clamped
        // to 0, so both are skipped below.
        const auto count = static_cast<int>(std::clamp<int64_t>(entry[1], 0, allowed[entry[0]]));
        if (count == 0) continue;
        // Entries that repeat a code share one limit. If 2 may drop and there were 3 wins, 6 are
        // allowed, and two claims of 4 credit 4 and then 2.
        allowed[entry[0]] -= count;
        gainItem(player, static_cast<int>(entry[0]), count);
    }
    gain(player, ResourceType::Silver, std::clamp(result.silver, 0, stage.silver * wins));
    gain(player, ResourceType::Food, std::clamp(result.food, 0, stage.food * wins));
    int& tickets = player.campaign.sweepTickets;
    // Two limits apply: what these wins could have dropped, and then the most tickets that a
    // player may hold.
    const int dropped = std::clamp(result.sweepTickets, 0, Campaign::mostSweepTickets(stage.clearPermission, wins));
    tickets = std::min(tickets + dropped, Campaign::kMaxSweepTickets);
    // This is the only place where elite fights are counted, so a battle that ends without loot
    // uses up none of the day's fights.
    if (typeOf(stage.ID) == Campaign::EliteStage) player.campaign.fightsToday[stage.ID] += wins;
    if (typeOf(stage.ID) != Campaign::GuideStage) call.world.emit(player, {Event::StageWon, stage.ID, wins});
}

// Settles one battle: checks that it was begun, works out what it pays, charges stamina and
// losses, and credits loot last.
void endStage(Call& call, const request::EndStage& request) {
    const Result& result = request.result;
    const _PveCheckpointsData& stage = stageRow(result.stageId);
    Player& player = call.player;
    // Level designers may try any stage, but win nothing by it.
    if (!isOpen(player, stage.ID)) return;
    // The exchange empties stageBegun, so the same battle reported twice has nothing left to
    // match. The result of a closed stage returned earlier and leaves the field alone.
    require(std::exchange(player.campaign.stageBegun, 0) == stage.ID, ErrorId::BadBattleResult);
    const bool elite = typeOf(stage.ID) == Campaign::EliteStage;
    require(!elite || countOf(player.campaign.fightsToday, stage.ID) < Campaign::kEliteFightsPerDay,
            ErrorId::BadBattleResult);
    const int stars = std::clamp(result.stars, 0, Campaign::kAllStars);
    const bool guided = !player.guide.finished;
    // Needs the stars from before this battle, so it must stay ahead of the update of stageStars
    // below.
    const Campaign::Pay pay = Campaign::stagePays(stage.ID, countOf(player.stageStars, stage.ID), stars, guided);
    // The upper bound for what the client says its heroes learnt. The town is only laid out for
    // stageExp when the stage still pays experience.
    const Learning most =
        fightLearning(pay.experience ? stageExp(stage) : 0, stars, stage.chapterID, player.townHallLevel());
    // The guide lends its army, and nobody is hurt in its battles.
    if (typeOf(stage.ID) != Campaign::GuideStage || !guided) {
        requireStamina(player, stage.strength);
        changeStamina(player, -stage.strength);
        applyDeaths(player, result.deadSoldiers);
        applyHeroResults(player, result.heroes, {}, player.heroes, most);
    } else {
        // In the guide the heroes still learn, but stamina and soldiers are left untouched.
        applyHeroExperience(player, result.heroes, player.heroes, most);
    }
    if (!pay.loot) return;
    // A worse repeat never lowers the record: 3 stars followed by 2 stay 3.
    int& best = player.stageStars[stage.ID];
    best = std::max(stars, best);
    creditWins(call, stage, result, 1);
}

// Pays for wins without a battle, so stageBegun plays no part. The stage must already have all its
// stars.
void sweep(Call& call, const request::SweepStage& request) {
    const Result& result = request.result;
    const _PveCheckpointsData& stage = stageRow(result.stageId);
    Player& player = call.player;
    // The guide's stages stand on no map, and pay once.
    require(typeOf(stage.ID) != Campaign::GuideStage, ErrorId::BadBattleResult);
    const bool elite = typeOf(stage.ID) == Campaign::EliteStage;
    // A length of 0 refuses a single sweep as well as a run, since the check below covers both.
    const int longestRun = Campaign::sweepsInRun(elite, countOf(player.campaign.fightsToday, stage.ID));
    require(countOf(player.stageStars, stage.ID) == Campaign::kAllStars && longestRun > 0, ErrorId::BadData);
    const bool run = result.sweepKind != 0;
    const int vip = vipOf(player).level;
    // A run depends on the VIP level alone, while a single sweep may also be allowed by the
    // tickets in hand.
    require(run ? Campaign::maySweepRun(vip) : Campaign::maySweepOnce(vip, player.campaign.sweepTickets),
            ErrorId::VipOnly);
    const int sweeps = run ? longestRun : 1;
    requireStamina(player, sweeps * stage.strength);
    // Tickets pay for all the sweeps or for none. With 4 tickets and 5 sweeps, 5 yuanbao are spent
    // and the 4 tickets stay.
    if (player.campaign.sweepTickets >= sweeps) {
        player.campaign.sweepTickets -= sweeps;
    } else {
        spend(call.world, player, {ResourceType::Yuanbao, sweeps});
    }
    changeStamina(player, -sweeps * stage.strength);
    applyHeroResults(player, result.heroes, {}, player.heroes,
                     sweepLearning(stage.heroexp, sweeps, stage.chapterID, player.townHallLevel()));
    // Comes after the tickets are taken, so those that drop find room under the limit.
    creditWins(call, stage, result, sweeps);
}

int allowance(const Player& player, int privilege) {
    return infos().vipInfo->getVipEffectValue(vipOf(player).level, privilege);
}

// Gives an elite stage its fights back for yuanbao, as often in a day as the VIP level allows.
void resetStage(Call& call, const request::ResetStageCount& stage) {
    require(typeOf(stageRow(stage.value).ID) == Campaign::EliteStage, ErrorId::BadData);
    int& resets = call.player.campaign.resetsToday[stage.value];
    require(resets < allowance(call.player, VipEffect::StageResets), ErrorId::VipOnly);
    // The price goes by the resets made before this one, so the day's first costs resetPrice(0)
    // and the second resetPrice(1).
    spend(call.world, call.player, {ResourceType::Yuanbao, Campaign::resetPrice(resets++)});
    // A missing entry reads as 0 in countOf, so erasing it gives back the whole day's fights.
    call.player.campaign.fightsToday.erase(stage.value);
}

void buyStamina(Call& call, const request::BuyStamina& purchases) {
    int& bought = call.player.campaign.staminaBoughtToday;
    // Subtracting what was bought, instead of adding it to the request, keeps a huge request from
    // overflowing. With an allowance of 5 and 3 bought, 2 more pass and 3 are refused.
    require(purchases.value <= allowance(call.player, VipEffect::StaminaPurchases) - bought, ErrorId::VipOnly);
    for (int i = 0; i < purchases.value; ++i) {
        // Each purchase has its own price: two more after three cost staminaPrice(3) and
        // staminaPrice(4).
        spend(call.world, call.player, {ResourceType::Yuanbao, Campaign::staminaPrice(bought++)});
        changeStamina(call.player, Stamina::kPerPurchase);
    }
}

// Fights, resets and purchases start again from nothing, but unused tickets carry over and the VIP
// allowance is added to them, up to the limit.
void beginDay(World&, Player& player) {
    CampaignState& state = player.campaign;
    state.fightsToday.clear();
    state.resetsToday.clear();
    state.staminaBoughtToday = 0;
    state.sweepTickets =
        std::min(state.sweepTickets + allowance(player, VipEffect::SweepTickets), Campaign::kMaxSweepTickets);
}

}  // namespace

int currentStage(const Player& player) {
    return Campaign::currentStage(progressOf(player));
}

void addStages(Features& features) {
    features.state(campaignProgress);
    features.on(sendTown);
    features.on(endStage);
    features.on(sweep);
    features.on(resetStage);
    features.on(buyStamina);
    features.playerRecord.add([](World&, Player& player, PlayerDto& dto) {
        dto.m_sweepCount = player.campaign.sweepTickets;
        dto.m_physicalPowerBought = player.campaign.staminaBoughtToday;
    });
    features.newDay.add(beginDay);
    features.veteranSeeded.add([](World&, Player& player) { player.campaign.sweepTickets = kVeteranTickets; });
}

}  // namespace server
