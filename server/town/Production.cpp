// Mines and farms.
#include "data/rules/Production.h"

#include <algorithm>
#include <cstdint>

#include "data/rules/Const.h"
#include "server/session/AllFeatures.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

// The tables' numbers for the two producers: the VIP factor's kind and the activity's.
struct SpeedKinds {
    int vip;
    int activity;
};
constexpr SpeedKinds kFarmSpeed{2, 6};
constexpr SpeedKinds kMineSpeed{3, 5};

auto& carriedOver(auto& producer) {
    return producer.code == Code::Farm ? producer.food : producer.silver;
}

// What the producer holds now, less what it owes: negative until the debt is paid back. The debt comes off before the
// capacity, so that a producer that has filled up holds as much here as on the client.
int64_t balance(const Player& player, const Building& producer) {
    const SpeedKinds kinds = producer.code == Code::Farm ? kFarmSpeed : kMineSpeed;
    const float speed = addedUp({VIPInfo::getVipResOutputSpeedXbyType(kinds.vip, vipOf(player)),
                                 static_cast<float>(activitySpeed(kinds.activity))});
    const buildingModelData& row = rowOf(producer);
    const int seconds = producer.finishTime != 0 ? 0 : now() - producer.collectedAt;
    const int gross = Production::amountReady(seconds, row.resourcePerHour, speed, carriedOver(producer), INT32_MAX);
    return std::min<int64_t>(int64_t{gross} - producer.owed, row.resourceMax);
}

// Counts anew from now, from what a taking left: carried over, or owed when below nothing.
void settle(Building& producer, int64_t left) {
    carriedOver(producer) = static_cast<int>(std::max<int64_t>(left, 0));
    producer.owed = static_cast<int>(std::max<int64_t>(-left, 0));
    producer.collectedAt = now();
}

void collect(Call& call, const request::CollectResource& order) {
    call.ifRefused(reply::ResourceCollected{order.uid, now()});
    Building& producer = call.building(order.uid);
    require(isProducer(producer) && producer.level > 0 && order.amount >= 0, ErrorId::BadData);
    // The client has credited the amount already, and its clock may be a little ahead, so it is granted a little more
    // than is ready. The producer owes that back, so that taps in quick succession get the leeway once between them.
    const buildingModelData& row = rowOf(producer);
    const int leeway = row.resourcePerHour * 2 * kClockSlack / kHour + 1;
    const int64_t held = balance(call.player, producer);
    const int amount = static_cast<int>(std::min<int64_t>(order.amount, std::max<int64_t>(held + leeway, 0)));
    settle(producer, held - amount);
    gain(call.player, row.producesResource, amount);
    call.reply(reply::ResourceCollected{order.uid, now()});
    call.world.emit(call.player, {Event::Collected, row.producesResource, amount});
}

}  // namespace

bool isProducer(const Building& building) {
    return building.code == Code::SilverMine || building.code == Code::Farm;
}

int produce(const Player& player, const Building& producer) {
    return static_cast<int>(std::max<int64_t>(balance(player, producer), 0));
}

// Only a collection runs into debt: anything else takes at most what there is.
void takeProduce(const Player& player, Building& producer, int amount) {
    const int64_t held = balance(player, producer);
    settle(producer, held < 0 ? held : std::max<int64_t>(held - amount, 0));
}

std::vector<Building> townAsFound(const Player& player) {
    std::vector<Building> town;
    for (const Building& building : player.buildings) {
        if (building.column < 0) continue;
        Building& found = town.emplace_back(building);
        if (isProducer(found)) takeProduce(player, found, 0);
    }
    return town;
}

void addProduction(Features& features) {
    features.on(collect);
}

}  // namespace server
