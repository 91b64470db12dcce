/*
 * Puts together the server's complete set of features by handing one Features object to the add
 * function of each area in turn and returning it filled.
 */
#include "server/session/AllFeatures.h"

namespace server {

// Only what is added here is in the result, so a new feature needs its own call before the return.
Features allFeatures() {
    Features features;
    addSession(features);
    addStagingCommands(features);
    addProfile(features);

    addConstruction(features);
    addProduction(features);
    addObstacles(features);
    addShop(features);

    addMail(features);
    addSignIn(features);
    addPurchases(features);
    addLimitedActivities(features);
    addCoupons(features);

    addTraining(features);
    addResearch(features);

    addHeroes(features);
    addRecruiting(features);
    addArena(features);
    addCities(features);
    addCitySearch(features);
    addCityDefence(features);
    addRankings(features);

    addOpponents(features);
    addRaids(features);
    addReports(features);
    addComputerRaids(features);

    addStages(features);
    addInvasions(features);

    addSideShops(features);
    addTasks(features);
    addChat(features);

    return features;
}

}  // namespace server
