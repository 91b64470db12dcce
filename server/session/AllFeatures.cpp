#include "server/session/AllFeatures.h"

namespace server {

Features allFeatures() {
    Features features;
    addPendingStates(features);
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
    addOpponents(features);
    addRaids(features);
    addReports(features);
    addComputerRaids(features);

    addStages(features);
    addInvasions(features);

    addSpecialShops(features);
    addTasks(features);
    addChat(features);

    return features;
}

}  // namespace server
