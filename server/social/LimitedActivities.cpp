// Goals with a deadline. They run in rounds: those that a player misses come again at a later login.
#include "data/rules/Activities.h"
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kRound = 14 * kDay;
constexpr int kPrizeGold = 200;
constexpr int kPrizeItem = 25046;
constexpr int kPrizeItemCount = 5;

// Raids are counted from the start of the round. The other goals read what the player has now, so
// heroes or levels gained before the round count towards it too.
int progressOf(const Player& player, int questType) {
    switch (questType) {
        case Activities::RaidsWon: return player.activities.raidsWon;
        case Activities::HeroesOwned: return static_cast<int>(player.heroes.size());
        case Activities::TownHallLevel: return player.townHallLevel();
        case Activities::FightingPower: return fightingPower(player);
        case Activities::SkillLevel:
            // std::ranges::max must not be given an empty range, hence the check for a player
            // without heroes.
            return player.heroes.empty() ? 0 : std::ranges::max(player.heroes, {}, &Hero::skillLevel).skillLevel;
        default: return 0;
    }
}

// The list is not emptied between rounds, so a goal pays once per player and later rounds bring
// back just the unfinished ones.
bool isFinished(const Player& player, int code) {
    return std::ranges::count(player.activities.finished, code) > 0;
}

_ActivityMessage stateOf(const Player& player, const ActivityData& activity) {
    return {.id = activity.code,
            .type = activity.questType,
            .endTime = player.activities.roundEnd,
            .finished = isFinished(player, activity.code),
            .progress = progressOf(player, activity.questType)};
}

reply::Activities states(World&, Player& player) {
    reply::Activities list;
    for (const ActivityData& activity : infos().activityInfo->getActivityDataList())
        list.items.push_back(stateOf(player, activity));
    return list;
}

// A player who has had no round has roundEnd 0, so the first login opens one. A round that ends
// while the player is online is followed by the next at a later login.
void startRound(World&, Player& player) {
    if (player.activities.roundEnd >= now()) return;
    player.activities.roundEnd = now() + kRound;
    player.activities.raidsWon = 0;
}

void rewardReached(World& world, Player& player) {
    if (player.activities.roundEnd < now()) return;
    for (const ActivityData& activity : infos().activityInfo->getActivityDataList()) {
        if (isFinished(player, activity.code) || progressOf(player, activity.questType) < activity.questTargetNum)
            continue;
        // The goal is marked before its state is pushed, because stateOf reads the mark: the
        // client is to hear of it as finished. The mark also keeps the next event from paying
        // again.
        player.activities.finished.push_back(activity.code);
        world.push(player, reply::ActivitiesRefreshed{{stateOf(player, activity)}});
        sendMail(world, player,
                 {.type = MailType::ActivityReward,
                  .title = activity.name,
                  .text = "mail.activity.text",
                  .gold = kPrizeGold,
                  .itemCode = kPrizeItem,
                  .itemCount = kPrizeItemCount});
    }
}

void count(World& world, Player& player, const Event& event) {
    if (event.kind == Event::RaidWon) {
        // Raids won after the deadline still count up, but rewardReached pays nothing then and the
        // next round sets the count back to 0.
        ++player.activities.raidsWon;
        world.pushState(player, Reply::Activities);
    }
    // Events of other kinds are checked too, since a goal such as heroes owned or fighting power
    // can be reached without a raid.
    rewardReached(world, player);
}

}  // namespace

void addLimitedActivities(Features& features) {
    features.state(states);
    features.loggingIn.add(startRound);
    features.reloading.add(rewardReached);
    features.happened.add(count);
}

}  // namespace server
