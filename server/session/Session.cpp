#include "server/session/Session.h"

#include "server/session/AllFeatures.h"
#include "server/world/Call.h"

namespace server {
namespace {

// The client enters the town on the defence reports; a state message after them would set its progress back.
// clang-format off
constexpr Reply kLoginStates[] = {
    Reply::Player, Reply::Buildings, Reply::Troops, Reply::BarrackQueues, Reply::Tombstones, Reply::Achievements,
    Reply::ResearchLevels, Reply::ResearchUnlocked, Reply::SpellQueue, Reply::Spells, Reply::Mail,
    Reply::CampaignProgress, Reply::Heroes, Reply::RecruitOffers, Reply::SoulBox, Reply::Recruited, Reply::Items,
    Reply::Rewards, Reply::RechargeInfo, Reply::Activities, Reply::DayRecharge, Reply::Cities, Reply::CityReports,
    Reply::ArenaReports, Reply::SpecialShopPurchases, Reply::BlackMarket, Reply::RevengeLocks, Reply::DefenceReports};

// These follow the player's record. Screens wait for the spells, and mail would be appended a second time.
constexpr Reply kReloadStates[] = {
    Reply::Buildings, Reply::Troops, Reply::BarrackQueues, Reply::ResearchLevels, Reply::SpellQueue,
    Reply::CampaignProgress, Reply::Heroes, Reply::Items, Reply::Cities, Reply::Spells};
// clang-format on

// What holds the counts of the day that the other features do not push when it turns.
constexpr Reply kNewDayStates[] = {Reply::Player, Reply::CampaignProgress};

void prepareStates(World& world, Player& player) {
    world.features.reloading(world, player);
    world.passTime(player);
}

void reload(Call& call, const request::ReloadPlayer&) {
    prepareStates(call.world, call.player);
    call.replyState(Reply::Player);
    for (const Reply id : kReloadStates) call.world.pushState(call.player, id);
    call.world.features.sentState(call.world, call.player);
}

void checkTime(Call& call, const request::CheckServerTime&) {
    call.reply(reply::ServerTimeChecked{});
}

// The day turns by the server's own clock, before any request is handled; a client that stays online past midnight
// asks for the new day's counts.
void dailyReset(Call& call, const request::DailyReset&) {
    for (const Reply id : kNewDayStates) call.world.pushState(call.player, id);
}

}  // namespace

bool isBanned(const Player& player) {
    return player.ban.active && (player.ban.until <= 0 || player.ban.until > now());
}

void startSession(World& world, Player& player, const Session& session, bool reconnecting) {
    // While the player still counts as away, nothing is pushed that the state messages would then repeat.
    if (!reconnecting) {
        world.features.loggingIn(world, player);
        prepareStates(world, player);
    }
    world.sessions()[player.id] = session;
    player.lastSeen = now();
    world.push(player, reply::Login{});
    if (reconnecting) return;

    for (const Reply id : kLoginStates) world.pushState(player, id);
    world.features.sentState(world, player);
    world.session(player)->waitingOutRaid = player.raidedBy != 0;
}

void addSession(Features& features) {
    features.on(reload);
    features.on(checkTime);
    features.on(dailyReset);
}

}  // namespace server
