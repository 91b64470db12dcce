// The least that lets a client log in, for features that are still to come. A later `features.state` replaces each.
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

template <class Body>
Body empty(World&, Player&) {
    return {};
}

reply::CampaignProgress campaignProgress(World&, Player& player) {
    constexpr int kLastGuideStage = 71003;
    const PveCheckpointsInfo& stages = *infos().pveCheckpointsInfo;
    reply::CampaignProgress progress;
    for (const int id : stagesInPlayOrder()) {
        const auto stars = player.stageStars.find(id);
        const int type = stages.isSpecialStage(id) ? 2 : id > kLastGuideStage;
        progress.items.push_back({id, stars == player.stageStars.end() ? 0 : stars->second, type});
    }
    return progress;
}

reply::DayRecharge dayRecharge(World&, Player& player) {
    return {.goldBought = player.goldBoughtToday};
}

}  // namespace

void addPendingStates(Features& features) {
    // PENDING: hero
    features.state(empty<reply::RecruitOffers>);
    features.state(empty<reply::SoulBox>);
    features.state(empty<reply::Recruited>);

    // PENDING: modes
    features.state(campaignProgress);
    features.state(empty<reply::Cities>);
    features.state(empty<reply::CityReports>);
    features.state(empty<reply::ArenaReports>);

    // PENDING: social
    features.state(empty<reply::Achievements>);
    features.state(empty<reply::Mail>);
    features.state(empty<reply::Rewards>);
    features.state(empty<reply::RechargeInfo>);
    features.state(empty<reply::Activities>);
    features.state(dayRecharge);
    features.state(empty<reply::SpecialShopPurchases>);
    features.state(empty<reply::BlackMarket>);
}

}  // namespace server
