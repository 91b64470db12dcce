// Mines and farms.
#include "data/rules/Production.h"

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

void collect(Call& call, const request::CollectResource& order) {
    call.ifRefused(reply::ResourceCollected{order.uid, now()});
    Building& producer = call.building(order.uid);
    require(isProducer(producer) && producer.level > 0 && order.amount >= 0, ErrorId::BadData);
    // The client has credited the amount already, so it is granted a little more than the server has counted.
    const buildingModelData& row = rowOf(producer);
    const int leeway = row.resourcePerHour * 2 * kClockSlack / kHour + 1;
    const int amount = std::min(order.amount, produce(call.player, producer) + leeway);
    takeProduce(call.player, producer, amount);
    gain(call.player, row.producesResource, amount);
    call.reply(reply::ResourceCollected{order.uid, now()});
    call.world.emit(call.player, {Event::Collected, row.producesResource, amount});
}

}  // namespace

bool isProducer(const Building& building) {
    return building.code == Code::SilverMine || building.code == Code::Farm;
}

int produce(const Player& player, const Building& producer) {
    const SpeedKinds kinds = producer.code == Code::Farm ? kFarmSpeed : kMineSpeed;
    const float speed = addedUp({VIPInfo::getVipResOutputSpeedXbyType(kinds.vip, vipOf(player)),
                                 static_cast<float>(activitySpeed(kinds.activity))});
    const buildingModelData& row = rowOf(producer);
    const int seconds = producer.finishTime != 0 ? 0 : now() - producer.collectedAt;
    return Production::amountReady(seconds, row.resourcePerHour, speed, carriedOver(producer), row.resourceMax);
}

void takeProduce(const Player& player, Building& producer, int amount) {
    carriedOver(producer) = std::max(0, produce(player, producer) - amount);
    producer.collectedAt = now();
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
