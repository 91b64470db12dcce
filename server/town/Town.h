#pragma once

#include "data/rules/TimePrice.h"
#include "net/wire/TownRecords.h"
#include "server/world/Economy.h"
#include "server/world/Player.h"

// What the files of the town share with each other and with other features.
namespace server {

using ::kClockSlack;

// Construction.cpp

// Ends a construction, an upgrade or the removal of an obstacle at a moment. An obstacle is gone afterwards.
void finishJob(World& world, Player& player, Building& building, int moment);
// For a client whose countdown has run out; the building may be gone, or idle already.
void finishDueJob(World& world, Player& player, uint64_t buildingId);
void finishJobNow(World& world, Player& player, uint64_t buildingId);
// Work on a building of that code waits for a builder whom no other work keeps busy.
void requireFreeBuilder(const Player& player, int code);
void refundHalf(Player& player, Price price);
void removeBuilding(Player& player, uint64_t buildingId);
// The record's `lastActionTime`: when a producer counts from, or the seconds that a queue has left.
int lastActionTime(const Building& building);

// Production.cpp

bool isProducer(const Building& building);
// What a mine or a farm holds now.
int produce(const Player& player, const Building& producer);
// Carries that over, less an amount taken, and counts anew from now.
void takeProduce(const Player& player, Building& producer, int amount);
// The town as a raider or visitor finds it: every placed building, and producers with what they hold now.
std::vector<Building> townAsFound(const Player& player);

// Obstacles.cpp

// Draws what its removal will yield.
void hideRewards(Building& obstacle);
int randomObstacleCode();

}  // namespace server
