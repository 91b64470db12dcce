// Clearing trees and stones, and their growing back.
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/session/AllFeatures.h"
#include "server/town/Layout.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

constexpr int kGrowthTime = 12 * kHour;
constexpr int kMostObstacles = 20;
constexpr int kTreasurePercent = 6;
// A town that covers more cells than this has no room for a client to put an obstacle.
constexpr int kCrowdedArea = 1000;

// Keeps the requests for starting and cancelling a removal away from ordinary buildings, which
// share the same ids and finishTime.
Building& obstacle(Call& call, uint64_t id) {
    Building& building = call.building(id);
    require(Const::isObstaclesBuilding(building.code), ErrorId::BadBuildingId);
    return building;
}

void startRemoval(Call& call, const request::StartObstacleRemoval& order) {
    call.ifRefused(reply::ObstacleRemovalStarted{});
    Building& target = obstacle(call, order.uid);
    require(target.finishTime == 0, ErrorId::BadData);
    requireFreeBuilder(call.player, target.code);
    spend(call.world, call.player, buildPrice(target.code, 1));
    // Set directly and not through startJob, so even a removal of 0 seconds waits for the client's
    // report or for passTime. The rewards come from finishJob.
    target.finishTime = now() + rowOf(target).buildTime;
    call.reply(reply::ObstacleRemovalStarted{});
}

void finishRemoval(Call& call, const request::FinishObstacleRemoval& order) {
    call.ifRefused(reply::ObstacleRemovalFinished{});
    finishDueJob(call.world, call.player, order.uid);
    call.reply(reply::ObstacleRemovalFinished{});
}

void removeNow(Call& call, const request::FastObstacleRemoval& order) {
    finishJobNow(call.world, call.player, order.uid);
}

void cancelRemoval(Call& call, const request::CancelObstacleRemoval& order) {
    call.ifRefused(reply::ObstacleRemovalCancelled{});
    Building& target = obstacle(call, order.uid);
    require(target.finishTime != 0, ErrorId::NotUnderConstruction);
    // The obstacle stays where it is with its hidden rewards, and its builder is free again.
    target.finishTime = 0;
    refundHalf(call.player, buildPrice(target.code, 1));
    call.reply(reply::ObstacleRemovalCancelled{});
}

// Only at a login is the client sure to build its map anew, and to find the newcomers a place.
void growBack(World&, Player& player) {
    // Only whole periods count and the rest is kept: after 30 hours, 2 have grown and 6 hours go
    // towards the next. A time in the future counts as none.
    const int grown = std::max(0, now() - player.obstaclesGrownAt) / kGrowthTime;
    // Moved on before the checks below, so growth that the guide or a crowded town prevents is not
    // made up for later.
    player.obstaclesGrownAt += grown * kGrowthTime;
    if (grown == 0 || !player.guide.finished) return;

    int standing = 0, area = 0;
    for (const Building& building : player.buildings) {
        standing += Const::isObstaclesBuilding(building.code);
        area += footprint(building.code) * footprint(building.code);
    }
    if (area > kCrowdedArea) return;
    // With 18 standing and 5 grown, 2 are added; at 20 or more the number is not positive and the
    // loop does not run.
    for (int left = std::min(grown, kMostObstacles - standing); left > 0; --left) {
        const int treasure = Random::below(2) == 0 ? Code::TreasureObstacle : Code::MoneyTree;
        Building& newcomer =
            player.add(finishedBuilding(Random::below(100) < kTreasurePercent ? treasure : randomObstacleCode(), 1));
        // A column of -1 means no place yet, and both findPlace and townAsFound pass over such a
        // building.
        newcomer.column = newcomer.row = -1;
        hideRewards(newcomer);
    }
}

}  // namespace

// Settled when the obstacle is made, so clearing it later only pays out what is stored.
void hideRewards(Building& obstacle) {
    const bool treasure = obstacle.code >= Code::TreasureObstacle;
    // An ordinary obstacle may hold nothing, as a draw of -1 is raised to 0.
    obstacle.gemReward = treasure ? Random::between(15, 30) : std::max(0, Random::between(-1, 5));
    // Grows with the side of the footprint: a draw of 3 for a side of 2 gives 6.
    obstacle.expReward = Random::between(2, 4) * footprint(obstacle.code);
}

int randomObstacleCode() {
    std::vector<int> codes;
    const auto& rows = infos().buildingsInfo->rows();
    // The keys are text, so lower_bound compares them digit by digit. That agrees with the order
    // of the numbers only while the codes have equally many digits.
    for (auto row = rows.lower_bound(std::to_string(Code::FirstObstacle));
         row != rows.end() && row->second.code < Code::TreasureObstacle; ++row) {
        codes.push_back(row->second.code);
    }
    return codes.at(Random::below(static_cast<int>(codes.size())));
}

void addObstacles(Features& features) {
    // growBack runs at logins alone and catches up on all the time since the last one.
    features.loggingIn.add(growBack);
    features.on(startRemoval);
    features.on(finishRemoval);
    features.on(removeNow);
    features.on(cancelRemoval);
}

}  // namespace server
