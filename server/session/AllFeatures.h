/*
 * Each function declared here fills the Features object it is given by reference, and
 * allFeatures() returns such an object by value. The server takes one when it is built, and looks
 * up requests, control commands and web services in it.
 */
#pragma once

#include "server/world/Features.h"

namespace server {

// Every request, state message and hook of the game.
Features allFeatures();

// Each is defined in its feature's own file.
void addSession(Features& features);
// Adds text commands for the control channel. Server::runCommand() compares its own names first,
// so a command added as "clock", "count" or "drop" would not be reached.
void addStagingCommands(Features& features);
void addProfile(Features& features);
void addConstruction(Features& features);
void addProduction(Features& features);
void addObstacles(Features& features);
void addShop(Features& features);
void addMail(Features& features);
void addSignIn(Features& features);
void addPurchases(Features& features);
void addLimitedActivities(Features& features);
void addCoupons(Features& features);
void addSideShops(Features& features);
void addTasks(Features& features);
void addChat(Features& features);
void addTraining(Features& features);
void addResearch(Features& features);
void addHeroes(Features& features);
void addRecruiting(Features& features);
void addArena(Features& features);
void addCities(Features& features);
void addCitySearch(Features& features);
void addCityDefence(Features& features);
void addRankings(Features& features);
void addOpponents(Features& features);
void addRaids(Features& features);
void addReports(Features& features);
void addComputerRaids(Features& features);

void addStages(Features& features);
void addInvasions(Features& features);

}  // namespace server
