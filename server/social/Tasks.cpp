// Achievements, main tasks and daily tasks: counted from what the player does, and paid once.
#include "data/rules/Tasks.h"

#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

// Callers test the returned row's code: a code of 0 means that the table has no such level.
const AchieveInfo& rowAt(int code, int level) {
    return infos().achievementInfo->getSingleAchievement(code, level);
}

// Hands out a copy, and a blank record for a task never touched, so that merely looking adds
// nothing to the stored map. Whoever changes a task goes through `byCode[code]` instead, which
// creates the entry.
TaskProgress progressOf(const Player& player, int code) {
    const auto found = player.tasks.byCode.find(code);
    return found == player.tasks.byCode.end() ? TaskProgress{} : found->second;
}

// Levels are claimed in order, so a count is enough: with levelsClaimed at 2, the rows of levels 1
// and 2 are claimed and that of level 3 is not.
bool isClaimed(const Player& player, const AchieveInfo& row) {
    return progressOf(player, row.code).levelsClaimed >= row.level;
}

// Each task that has appeared, at the level that the player works on, or at its last.
std::vector<const AchieveInfo*> listedRows(const Player& player) {
    std::vector<const AchieveInfo*> rows;
    for (const auto& [key, row] : infos().achievementInfo->rows()) {
        // A task with a trigger stays hidden until the first level of the triggering task has been
        // claimed.
        if (row.questTrigger != 0 && progressOf(player, row.questTrigger).levelsClaimed == 0) continue;
        const int claimed = progressOf(player, row.code).levelsClaimed;
        // Keeps a completed task in the list. With 3 levels claimed out of 3, no row has level 4,
        // so row 3 is listed; with 2 claimed, row 3 is listed as the next level instead.
        const bool finished = row.level == claimed && rowAt(row.code, claimed + 1).code == 0;
        if (row.level == claimed + 1 || finished) rows.push_back(&row);
    }
    return rows;
}

// The target may depend on the player's storage capacities, so it is worked out anew at each use
// and not stored.
int targetOf(const Player& player, const AchieveInfo& row) {
    return Tasks::target(row, capacity(player, ResourceType::Silver), capacity(player, ResourceType::Food));
}

// The stored progress may run past the target, so it is capped for the client: 12 of 10 is sent as
// 10 of 10. Claiming clears `reached`, hence a claimed row has to be reported as reached
// separately.
_Achivement recordOf(const Player& player, const AchieveInfo& row) {
    const TaskProgress task = progressOf(player, row.code);
    const bool claimed = isClaimed(player, row);
    const int target = targetOf(player, row);
    return {row.code, row.level, std::min(task.progress, target), target, task.reached || claimed, claimed, task.read};
}

int bestOfHeroes(const Player& player, int Hero::*field) {
    int best = 0;
    for (const Hero& hero : player.heroes) best = std::max(best, hero.*field);
    return best;
}

// The progress that can be read off the player as they stand; 0 for what must be counted as it happens.
int measure(const Player& player, const AchieveInfo& row) {
    const int target = row.questTarget;
    int total = 0;
    switch (row.questType) {
        case Quest::Buildings:
            // Each comparison adds 0 or 1, and a building at level 0 does not count: levels 0, 1
            // and 3 of the wanted code give 2.
            for (const Building& building : player.buildings) total += building.code == target && building.level > 0;
            return total;
        case Quest::BuildingLevel:
            for (const Building& building : player.buildings) {
                if (building.code == target) total = std::max(total, building.level);
            }
            return total;
        case Quest::CampaignStars:
            for (const auto& [stage, stars] : player.stageStars) total += Campaign::isGuideStage(stage) ? 0 : stars;
            return total;
        // Yields at most 1, for a stage that already has stars. Further wins are added by count(),
        // and review() keeps the higher of the two.
        case Quest::StageWins: return player.stageStars.contains(target) && player.stageStars.at(target) > 0;
        case Quest::ResearchLevel: return player.levelOf(target);
        case Quest::Glory: return player.glory;
        case Quest::HeroesOwned: return static_cast<int>(player.heroes.size());
        case Quest::SkillLevel: return bestOfHeroes(player, &Hero::skillLevel);
        case Quest::HeroStar: return bestOfHeroes(player, &Hero::star);
        case Quest::HeroLevel: return bestOfHeroes(player, &Hero::level);
        default: return 0;
    }
}

bool advances(const Event& event, const AchieveInfo& row) {
    // A code of 0 accepts the event whatever its code, so a row with target 0 counts, for example,
    // a win on any stage.
    const auto is = [&](Event::Kind kind, int code = 0) {
        return event.kind == kind && (code == 0 || event.code == code);
    };
    const int target = row.questTarget;
    switch (row.questType) {
        case Quest::StageWins:
            return is(Event::StageWon, target) &&
                   (row.code != Tasks::kWinEliteStages || infos().pveCheckpointsInfo->isSpecialStage(event.code));
        case Quest::SoldiersTrained:
        // Soldiers and spells arrive as the same kind of event, and only the target code tells
        // them apart.
        case Quest::SpellsMade: return is(Event::UnitsMade, target);
        case Quest::YuanbaoSpent: return is(Event::Spent, ResourceType::Yuanbao);
        case Quest::RaidsWon: return is(Event::RaidWon);
        // Here the target is no code but a choice: 1 counts skill upgrades, any other value counts
        // recruits. Collected uses it likewise, for silver or food.
        case Quest::HeroWork: return is(target == 1 ? Event::SkillUpgraded : Event::Recruited);
        case Quest::ObstaclesCleared: return is(Event::ObstacleCleared);
        case Quest::InvasionsHeld: return is(Event::InvasionHeld);
        case Quest::Collected: return is(Event::Collected, target == 1 ? ResourceType::Silver : ResourceType::Food);
        case Quest::ArenaFights: return is(Event::ArenaFought);
        case Quest::CitiesTaken: return is(Event::CityTaken);
        case Quest::SilverLooted: return is(Event::Looted, ResourceType::Silver);
        case Quest::FoodLooted: return is(Event::Looted, ResourceType::Food);
        default: return false;
    }
}

// Keeps each code at most once, so that many events between two messages to the client lead to one
// record.
void markChanged(Player& player, int code) {
    if (std::ranges::count(player.tasks.changed, code) == 0) player.tasks.changed.push_back(code);
}

void count(World&, Player& player, const Event& event) {
    if (player.computer) return;
    // Set even when no row below advances, because progress that measure() reads off the player is
    // only brought up to date by review().
    player.tasks.reviewDue = true;
    for (const AchieveInfo* row : listedRows(player)) {
        // The list also holds finished tasks, whose progress must not grow any more.
        if (!advances(event, *row) || isClaimed(player, *row)) continue;
        int& progress = player.tasks.byCode[row->code].progress;
        // Adds only what still fits in an int: at 5 below the maximum, an amount of 10 adds 5.
        progress += std::min(event.amount, std::numeric_limits<int>::max() - progress);
        markChanged(player, row->code);
    }
}

// What is reached stays so, though glory falls or the storages grow.
void review(Player& player) {
    player.tasks.reviewDue = false;
    for (const AchieveInfo* row : listedRows(player)) {
        if (isClaimed(player, *row)) continue;
        const TaskProgress before = progressOf(player, row->code);
        // Stars are never lost, so their total is read afresh and never stays above what the map holds.
        const int measured = measure(player, *row);
        // Taking the higher value keeps progress that was counted from events, for which measure()
        // gives 0, and keeps a measured value from sinking.
        const int progress = row->questType == Quest::CampaignStars ? measured : std::max(before.progress, measured);
        const bool reached = before.reached || progress >= targetOf(player, *row);
        // Without this, each review would create entries for untouched tasks and send the client
        // records that say nothing new.
        if (progress == before.progress && reached == before.reached) continue;
        player.tasks.byCode[row->code] = {before.levelsClaimed, progress, reached, before.read};
        markChanged(player, row->code);
    }
}

void tellChanges(World& world, Player& player) {
    if (!world.promptsPlayers) return;
    // The review has to come before the test for changes, since it may add some itself.
    if (player.tasks.reviewDue) review(player);
    // Without a session the codes stay in the list, and are told once there is one.
    if (player.tasks.changed.empty() || !world.session(player)) return;
    for (const AchieveInfo* row : listedRows(player)) {
        if (std::ranges::count(player.tasks.changed, row->code) == 0) continue;
        world.push(player, reply::AchievementChanged{recordOf(player, *row)});
    }
    player.tasks.changed.clear();
}

reply::Achievements achievements(World& world, Player& player) {
    reply::Achievements list;
    if (!world.promptsPlayers) return list;
    review(player);
    // The full list about to be returned already carries these changes, so they need not be pushed
    // again.
    player.tasks.changed.clear();
    for (const AchieveInfo* row : listedRows(player)) list.items.push_back(recordOf(player, *row));
    return list;
}

void pay(Player& player, const AchieveInfo& row) {
    gain(player, ResourceType::Exp, row.expReward);
    gain(player, ResourceType::Yuanbao, row.goldReward);
    gain(player, ResourceType::Silver, row.silverReward);
    gain(player, ResourceType::Food, row.foodReward);
    if (row.honorReward != 0) setGlory(player, player.glory + row.honorReward);
    gainItem(player, row.materialID, row.materialNum);
    gainItem(player, row.danID, row.danNum);
    // The hero columns are paid out as an item, and only for this type of reward.
    if (row.heroType == Tasks::kSoulReward) gainItem(player, row.heroID, row.heroNum);
}

// Progress is kept, so the next level builds on it: with 12 counted and 10 needed for level 1,
// level 2 starts at 12. `reached` spoke of the level just claimed, and review() decides it afresh
// for the next.
void markClaimed(TaskProgress& task, const AchieveInfo& row) {
    task.levelsClaimed = row.level;
    task.reached = false;
}

// Today's progress of a task that a claim may take, or for the slack after midnight the day before's; null when neither
// allows the claim. The client hears of today's record again after either.
TaskProgress* claimable(Player& player, const AchieveInfo& row) {
    // Only the level right after those claimed passes, so a repeated order for the same level is
    // refused and nothing is paid twice. Sweep tickets need no progress, only that they are not
    // yet taken.
    const auto allows = [&row](const TaskProgress& task) {
        return task.levelsClaimed + 1 == row.level && (task.reached || row.questType == Quest::SweepTickets);
    };
    // The subscript may create the entry here, as sweep tickets can be claimed with no record yet.
    if (allows(progressOf(player, row.code))) return &player.tasks.byCode[row.code];
    TaskDay& before = player.tasks.dayBefore;
    const auto found = before.byCode.find(row.code);
    if (found == before.byCode.end() || !isStillHonoured(before.day) || !allows(found->second)) return nullptr;
    // Points into the day before's record, so the claim is marked there and today's progress is
    // left as it is.
    return &found->second;
}

void claim(Call& call, const request::ClaimAchievement& order) {
    Player& player = call.player;
    const AchieveInfo& row = rowAt(order.code, order.level);
    require(row.code != 0, ErrorId::BadData);
    TaskProgress* task = claimable(player, row);
    // Both requirements stand before the first payment, so a refused order leaves the player
    // unchanged.
    require(task != nullptr, ErrorId::BadData);

    const bool dailyTickets = row.questType == Quest::SweepTickets;
    if (!dailyTickets) pay(player, row);
    // The daily tickets depend on the VIP level instead of the row; other tasks may bring tickets
    // of their own on top of pay().
    const int tickets =
        dailyTickets ? infos().vipInfo->getVipEffectValue(vipOf(player).level, VipEffect::SweepTickets) : row.cleanNum;
    // What exceeds the maximum is lost: 2 below it, a reward of 5 adds 2.
    player.campaign.sweepTickets = std::min(player.campaign.sweepTickets + tickets, Campaign::kMaxSweepTickets);
    markClaimed(*task, row);
    markChanged(player, row.code);
    call.reply(reply::AchievementClaimed{row.code, row.level});

    // Must follow markClaimed(), which moves the list on to the next level and to newly opened
    // tasks; the records built below then show their current progress.
    review(player);
    reply::AchievementsReplaced opened;
    for (const AchieveInfo* next : listedRows(player)) {
        // Tasks that wait on the claimed one are sent as a group, since the client may not have
        // them yet.
        if (next->questTrigger == row.code) opened.items.push_back(recordOf(player, *next));
    }
    if (!opened.items.empty()) call.world.push(player, opened);
    tellChanges(call.world, player);
}

void markRead(Call& call, const request::MarkAchievementsRead&) {
    for (const AchieveInfo* row : listedRows(call.player)) call.player.tasks.byCode[row->code].read = true;
}

void renewDailyTasks(World&, Player& player) {
    // Replaces the whole record, so only one past day is ever kept.
    TaskDay& before = player.tasks.dayBefore = {.day = player.day};
    for (const auto& [key, row] : infos().achievementInfo->rows()) {
        if (row.type != TaskType::Daily) continue;
        // Moves the entry out of today's map, which resets the task. A task with several rows is
        // moved at its first row, and the later ones find nothing.
        if (auto task = player.tasks.byCode.extract(row.code)) {
            before.byCode.insert(std::move(task));
            markChanged(player, row.code);
        }
    }
}

// A seasoned player has long since taken the rewards for what they have.
void claimPastTasks(World&, Player& player) {
    // Repeats until a pass claims nothing, as each pass takes one level per task and may open
    // others. A task with three reached levels needs three claiming passes, and a further one ends
    // the loop. Nothing is paid here.
    for (bool claimedAny = true; std::exchange(claimedAny, false);) {
        review(player);
        for (const AchieveInfo* row : listedRows(player)) {
            if (!progressOf(player, row->code).reached) continue;
            markClaimed(player.tasks.byCode[row->code], *row);
            claimedAny = true;
        }
    }
}

}  // namespace

// Events only update the records through count(); the client is told when time passes, or at once
// after a claim.
void addTasks(Features& features) {
    features.on(claim);
    features.on(markRead);
    features.state(achievements);
    features.happened.add(count);
    features.timePassed.add(tellChanges);
    features.newDay.add(renewDailyTasks);
    features.veteranSeeded.add(claimPastTasks);
}

}  // namespace server
