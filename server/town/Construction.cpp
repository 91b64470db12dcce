// Placing, moving, upgrading and selling buildings.
#include "data/rules/Builders.h"
#include "data/rules/Const.h"
#include "data/rules/Footprint.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/GuideBuildings.h"
#include "data/tables/Infos.h"
#include "server/army/Army.h"
#include "server/session/AllFeatures.h"
#include "server/town/Layout.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

// The client starts a new producer from this moment long past, so that it is full at once.
constexpr int kFullFromTheStart = 1000;
// The kind of speed-up asked of activitySpeed, not a factor by itself.
constexpr int kConstructionSpeedUp = 1;
// Lower ids could not be told from unit ids in a replay.
constexpr uint64_t kLowestBuildingId = 10'000'001;

// Looks at the grid and the ground only. Whether another building already stands there is not
// checked, neither for a new building nor for a move.
void requireBuildable(int code, int column, int row) {
    require(Grid::contains(column, row) && Footprint{{column, row}, footprint(code)}.isBuildable(), ErrorId::NoSpace);
}

// A finishTime of 0 means that no job is running. A job of 0 seconds ends within this call, so the
// building then has its new level and a finishTime of 0 when the caller goes on.
void startJob(Call& call, Building& building, int seconds) {
    building.finishTime = now() + seconds;
    if (seconds <= 0) finishJob(call.world, call.player, building, now());
}

bool anyJob(const Building&) {
    return true;
}

// In the order they end, since a new army camp lets the barracks go on.
void finishJobsUntil(World& world, Player& player, int moment, bool (*which)(const Building&) = anyJob) {
    // Each round searches from the start, because finishJob may erase an obstacle from the list
    // and leave pointers into it dead. It also clears finishTime or removes the building, so the
    // loop ends. With jobs due at 130 and 100 and a moment of 150, the one of 100 ends first, then
    // the other.
    while (true) {
        Building* next = nullptr;
        for (Building& building : player.buildings) {
            if (building.finishTime == 0 || building.finishTime > moment || !which(building)) continue;
            if (!next || building.finishTime < next->finishTime) next = &building;
        }
        if (!next) return;
        // The moment may lie far ahead, as at a login during the guide. Capping at now keeps a
        // producer from counting from a time still to come.
        finishJob(world, player, *next, std::min(next->finishTime, now()));
    }
}

// The guide cannot be resumed in the middle of one of its own constructions.
bool isGuided(const Building& building) {
    // The level is raised only when the job ends, so a running job is known by the level after the
    // present one.
    return GuideBuildings::isGuided(building.code, building.level + 1);
}

// A client that is online reports the end of its jobs itself, and until then may still cancel them.
void passTime(World& world, Player& player) {
    finishJobsUntil(world, player, world.session(player) ? now() - kClockSlack : now());
    runArmy(world, player);
}

reply::Buildings buildings(World&, Player& player) {
    reply::Buildings list;
    for (const Building& building : player.buildings) {
        _BuildingDtoData& record = list.items.emplace_back(recordOf(building));
        record.lastActionTime = lastActionTime(building);
        // Relies on a held building having something in its queue, since front() of an empty queue
        // is undefined.
        if (building.held) record.flagBuildOneMoreSoldier = building.queue.front().code;
    }
    return list;
}

void place(Call& call, const request::PlaceBuilding& order) {
    Player& player = call.player;
    call.ifRefused(reply::BuildingPlaced{order.localId, order.code});
    require(footprint(order.code) > 0 && !Const::isObstaclesBuilding(order.code), ErrorId::NotForSale);
    require(order.localId >= kLowestBuildingId && !player.findBuilding(order.localId), ErrorId::BadBuildingId);
    requireBuildable(order.code, order.column, order.row);
    // Below its VIP level the town may have none of it.
    require(vipOf(player).level >= infos().vipInfo->getBuildingAvailableLevel(order.code), ErrorId::TooManyBuildings);
    // Must come before the building is added and its job started, or the new job would count among
    // the builders at work.
    requireFreeBuilder(player, order.code);
    // A gift costs nothing and is not held against the town hall's limit. It is used up only here,
    // after the last check on this path that can refuse. With 2 left, the first placing leaves 1
    // and the second erases the entry.
    if (const auto gift = player.giftBuildings.find(order.code); gift != player.giftBuildings.end()) {
        if (--gift->second <= 0) player.giftBuildings.erase(gift);
    } else {
        // The new building is not in the list yet: where 3 are allowed, 2 standing ones let a
        // third pass.
        const int allowed = infos().townHallLevelInfo->getBuildingNumForTownLevel(player.townHallLevel(), order.code);
        require(player.countBuildings(order.code) < allowed, ErrorId::TooManyBuildings);
        spend(call.world, player, buildPrice(order.code, 1));
    }

    // Starts at level 0, which finishJob raises to 1. Level 0 is also how cancel recognises a
    // building that never stood.
    Building& building = player.add(finishedBuilding(order.code, 0));
    building.id = order.localId;
    building.column = order.column;
    building.row = order.row;
    // A speed of 0 counts as 1, which avoids a division by zero. The division rounds down: 90
    // seconds at speed 2 become 45, and 1 second becomes 0 and ends at once.
    const int seconds = buildingRow(order.code, 1).buildTime / std::max(1, activitySpeed(kConstructionSpeedUp));
    startJob(call, building, seconds);
    // The end is reckoned again and not read from the building, whose finishTime is already 0 if
    // the job took no time.
    call.reply(reply::BuildingPlaced{order.localId, order.code, now() + seconds});
}

// Moves arrive in batches, so two buildings may overlap for a moment; and one may have been sold since it moved.
void move(Call& call, const request::MoveBuilding& order) {
    Building* building = call.player.findBuilding(order.uid);
    if (!building) return;
    requireBuildable(building->code, order.column, order.row);
    building->column = order.column;
    building->row = order.row;
}

void upgrade(Call& call, const request::UpgradeBuilding& order) {
    call.ifRefused(reply::UpgradeStarted{});
    Building& building = call.building(order.uid);
    // A row with code 0 stands for a level the tables do not have, which is how an upgrade beyond
    // the top is refused.
    const buildingModelData& next = buildingRow(building.code, building.level + 1);
    require(building.finishTime == 0 && next.code != 0, ErrorId::BadData);
    // The town hall is the measure for the others, so it is not held to its own level.
    require(building.code == Code::TownHall || next.townHallLevel <= call.player.townHallLevel(), ErrorId::BadData);
    requireFreeBuilder(call.player, building.code);
    spend(call.world, call.player, {next.buildResource, next.buildCost});
    // The client collects only after it has sent this request.
    if (isProducer(building)) takeProduce(call.player, building, 0);
    startJob(call, building, next.buildTime);
    call.reply(reply::UpgradeStarted{});
}

// When the job has already ended, finishDueJob does nothing and the client still gets its reply.
// That happens when passTime came first.
void finish(Call& call, const request::FinishBuilding& order) {
    call.ifRefused(reply::BuildingFinished{});
    finishDueJob(call.world, call.player, order.uid);
    call.reply(reply::BuildingFinished{order.uid, lastActionTime(call.building(order.uid))});
}

void finishNow(Call& call, const request::FastFinishBuilding& order) {
    finishJobNow(call.world, call.player, order.uid);
}

// An upgrade falls back to the present level, while a building still at level 0 disappears. Half
// is paid back in either case: a next level of 1000 returns 500, and at level 0 both prices come
// from level 1.
void cancel(Call& call, const request::CancelUpgrade& order) {
    call.ifRefused(reply::UpgradeCancelled{});
    Building& building = call.building(order.uid);
    // Obstacles have a cancel of their own, which refunds by their level 1 price.
    require(building.finishTime != 0 && !Const::isObstaclesBuilding(building.code), ErrorId::NotUnderConstruction);
    // Half of the next level's cost, in what the present level was paid with.
    refundHalf(call.player, {buildPrice(building.code, std::max(building.level, 1)).resource,
                             buildPrice(building.code, building.level + 1).amount});
    building.finishTime = 0;
    // The time spent under construction yields nothing, but what was carried over at the start of
    // the upgrade stays.
    if (isProducer(building)) building.collectedAt = now();
    call.reply(reply::UpgradeCancelled{order.uid, lastActionTime(building)});
    // Comes last, because the reply still reads the building.
    if (building.level == 0) removeBuilding(call.player, order.uid);
}

void sell(Call& call, const request::SellBuilding& order) {
    call.ifRefused(reply::BuildingSold{});
    const Building& building = call.building(order.uid);
    require(Const::isDecorationBuilding(building.code) || Const::isTrapsBuilding(building.code), ErrorId::NotForSale);
    // The price of level 1 counts, whatever level the building has. The product is cut to a whole
    // number: 25 at a rate of 0.5 would bring 12.
    const Price price = buildPrice(building.code, 1);
    gain(call.player, price.resource, static_cast<int>(price.amount * FormulaUtil::getSellRate(building.code)));
    removeBuilding(call.player, order.uid);
    call.reply(reply::BuildingSold{order.uid});
}

void reloadCrossbow(Call& call, const request::ReloadCrossbow& order) {
    Building& tower = call.building(order.uid, Code::XBow);
    // Only the missing bolts are paid for: at 20 food each, 3 missing ones cost 60 and a full
    // tower costs nothing.
    const int foodPerBolt = rowOf(tower).maxStoredFood / kFullAmmunition;
    spend(call.world, call.player, {ResourceType::Food, foodPerBolt * (kFullAmmunition - tower.ammunition)});
    tower.ammunition = kFullAmmunition;
}

void aimCrossbow(Call& call, const request::SetCrossbowMode& order) {
    // Every non-zero number from the client is stored as the same value.
    call.building(order.uid, Code::XBow).mode = order.mode != 0;
}

}  // namespace

// Every job ends here, whether due, paid off or instant. An obstacle no longer exists on return,
// so a caller must not touch the building afterwards unless it knows the code is no obstacle's.
void finishJob(World& world, Player& player, Building& building, int moment) {
    // The army is brought up to this moment before the level changes, so that the time before it
    // is reckoned with the old town. Seconds become milliseconds in 64 bits, since a present-day
    // time times 1000 would overflow an int.
    runArmy(world, player, int64_t{moment} * 1000);
    const int code = building.code;
    if (Const::isObstaclesBuilding(code)) {
        // The rewards are read before the removal destroys the building, and the event uses the
        // copied code.
        gain(player, ResourceType::Yuanbao, building.gemReward);
        gain(player, ResourceType::Exp, building.expReward);
        removeBuilding(player, building.id);
        return world.emit(player, {Event::ObstacleCleared, code});
    }
    building.finishTime = 0;
    ++building.level;
    // An upgraded producer counts from the moment its job was due, which may lie before now, so a
    // job settled ten minutes late has ten minutes of produce ready.
    if (isProducer(building)) building.collectedAt = building.level == 1 ? kFullFromTheStart : moment;
    world.emit(player, {Event::BuildingFinished, code, building.level});
}

// Every building with a finishTime counts as work, obstacles being cleared included. A town
// without the house is passed on as having no level, which is not the same as level 0.
void requireFreeBuilder(const Player& player, int code) {
    if (!Builders::needed(code)) return;
    const Building* house = player.firstBuilding(Code::WomanHouse);
    auto atWork = player.buildings |
                  std::views::filter([](const Building& building) { return building.finishTime != 0; }) |
                  std::views::transform(&Building::code);
    require(Builders::free(house ? std::optional(house->level) : std::nullopt, atWork) > 0, ErrorId::NoWorker);
}

// An unknown id or an idle building is passed over in silence. A job due at T may be reported from
// T - kClockSlack on, for a client whose clock runs ahead; passTime waits until T + kClockSlack
// for the same client.
void finishDueJob(World& world, Player& player, uint64_t buildingId) {
    Building* building = player.findBuilding(buildingId);
    if (!building || building->finishTime == 0) return;
    require(building->finishTime <= now() + kClockSlack, ErrorId::ClockOutOfStep);
    finishJob(world, player, *building, now());
}

void finishJobNow(World& world, Player& player, uint64_t buildingId) {
    Building* building = player.findBuilding(buildingId);
    // An obstacle that has just been cleared is no longer found, and counts like any job with 0
    // seconds left.
    const bool running = building && building->finishTime != 0;
    // The client has paid even if the job has just ended here.
    payForTime(world, player, {.secondsLeft = running ? building->finishTime - now() : 0});
    if (running) finishJob(world, player, *building, now());
}

// Rounds down: 25 gives back 12.
void refundHalf(Player& player, Price price) {
    if (price.amount > 0) gain(player, price.resource, price.amount / 2);
}

// Pointers and references to the removed building are dead afterwards, and those to its neighbours
// may be, so callers take what they need first. An unknown id changes nothing.
void removeBuilding(Player& player, uint64_t buildingId) {
    std::erase_if(player.buildings, [buildingId](const Building& building) { return building.id == buildingId; });
}

// The one number has two meanings. For a producer it is the time it counts from, which is now
// while it is being built; for other buildings it is the seconds left of the first piece of work,
// or 0.
int lastActionTime(const Building& building) {
    if (isProducer(building)) return building.finishTime != 0 ? now() : building.collectedAt;
    return building.work.empty() ? 0 : building.work.front().secondsLeft;
}

void addConstruction(Features& features) {
    features.state(buildings);
    features.timePassed.add(passTime);
    // Grants no slack, unlike passTime for a client that is online: whatever is due by now ends.
    features.reloading.add([](World& world, Player& player) { finishJobsUntil(world, player, now()); });
    features.loggingIn.add([](World& world, Player& player) {
        // The largest int takes in jobs not yet due, so a guided construction is completed at
        // login however long it still had to run.
        if (!player.guide.finished) finishJobsUntil(world, player, std::numeric_limits<int>::max(), isGuided);
    });
    features.on(place);
    features.on(move);
    features.on(upgrade);
    features.on(finish);
    features.on(finishNow);
    features.on(cancel);
    features.on(sell);
    features.on(reloadCrossbow);
    features.on(aimCrossbow);
}

}  // namespace server
