// What payments bring besides yuanbao (month cards, gift packs, the day's gifts), and the gifts for spending.
#include "data/rules/Activities.h"
#include "data/rules/Conf.h"
#include "data/tables/Infos.h"
#include "server/hero/Heroes.h"
#include "server/session/AllFeatures.h"
#include "server/social/Gifts.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kCardTerm = 30 * kDay;
// From the elite pack on: Da Qiao, Zhou Yu, Lü Bu.
constexpr int kPackHeroes[] = {25006, 25012, 25032};

bool claimedToday(const Player& player, int card) {
    return std::ranges::count(player.activities.cardsClaimedToday, card) > 0;
}

reply::RechargeInfo rechargeInfo(World&, Player& player) {
    const auto valueOf = [](const std::map<int, int>& byCode, int code) {
        return byCode.contains(code) ? byCode.at(code) : 0;
    };
    const ActivityState& state = player.activities;
    const auto& [silver, gold] = Activities::kMonthCards;
    return {{.rechargeCount = static_cast<int>(player.paidOrders.size()),
             .rechargeTotal = player.vipExp,
             .eliteGiftCount = valueOf(state.packsBought, Activities::kElitePack),
             .legendGiftCount = valueOf(state.packsBought, Activities::kLegendPack),
             .peerlessGiftCount = valueOf(state.packsBought, Activities::kPeerlessPack),
             .monthCard30EndTime = valueOf(state.cardEnds, silver.code),
             .monthCard98EndTime = valueOf(state.cardEnds, gold.code),
             .monthCard30Claimed = claimedToday(player, silver.code),
             .monthCard98Claimed = claimedToday(player, gold.code)}};
}

reply::DayRecharge dayRecharge(World&, Player& player) {
    return {player.goldBoughtToday, player.activities.rechargeGiftId};
}

// Money that has been taken is honoured, even for goods that the client should not have offered.
void deliver(World& world, Player& player, Payment& payment) {
    const int code = payment.goods.code;
    if (Activities::findMonthCard(code)) {
        int& end = player.activities.cardEnds[code];
        end = std::max(end, now()) + kCardTerm;
    } else if (Activities::isGiftPack(code)) {
        ++player.activities.packsBought[code];
        const int hero = kPackHeroes[code - Activities::kElitePack];
        payment.gifts.push_back(wire::encode(reply::Recruited{.heroes = {grantHero(player, hero)}}));
        announce(world, tr("notice.hero", announcedName(player), tr(fmt::format("code.{}", hero))));
    }
}

// A claim within the slack after midnight was sent the day before, and counts for it if that day had not claimed the
// card. The client marks the card claimed when it sends, and may hear the new day's state after that, so it is told
// again.
void claimMonthCard(Call& call, const request::ClaimMonthCard& order) {
    ActivityState& state = call.player.activities;
    const Activities::MonthCard* card = Activities::findMonthCard(order.value);
    require(card && state.cardEnds[card->code] >= now(), ErrorId::BadData);
    std::vector<int>& before = state.dayBefore.cardsClaimed;
    if (isStillHonoured(state.dayBefore.day) && std::ranges::count(before, card->code) == 0) {
        before.push_back(card->code);
    } else {
        require(!claimedToday(call.player, card->code), ErrorId::BadData);
        state.cardsClaimedToday.push_back(card->code);
    }
    gain(call.player, ResourceType::Yuanbao, card->daily);
    call.world.pushState(call.player, Reply::RechargeInfo);
}

// The gifts' ids rise with their tiers.
bool allows(const RechargeDay& day, const giftModelData& row) {
    return row.yuanbao <= day.goldBought && row.id > day.giftId;
}

void claimDayRecharge(Call& call, const request::ClaimDayRecharge& order) {
    Player& player = call.player;
    const giftModelData& row = infos().seventRechargeInfo->getGiftModelData(order.value);
    require(row.type == SeventRechargeInfo::kDayRechargeType, ErrorId::BadData);
    if (allows({.goldBought = player.goldBoughtToday, .giftId = player.activities.rechargeGiftId}, row)) {
        player.activities.rechargeGiftId = row.id;
    } else {
        RechargeDay& before = player.activities.dayBefore;
        require(isStillHonoured(before.day) && allows(before, row), ErrorId::BadData);
        before.giftId = row.id;
        // The client has put the gift down to the new day.
        call.world.pushState(player, Reply::DayRecharge);
    }
    grantGift(player, row);
}

void rewardSpending(World& world, Player& player, const Event& event) {
    if (event.kind != Event::Spent || event.code != ResourceType::Yuanbao) return;
    const int before = player.activities.goldSpent;
    const int after = player.activities.goldSpent += event.amount;
    for (const auto& [id, row] : infos().seventRechargeInfo->rows()) {
        if (row.type == SeventRechargeInfo::kDayRechargeType || row.yuanbao <= before || row.yuanbao > after) continue;
        sendMail(
            world, player,
            {.type = MailType::SpendingGift, .giftId = id, .title = "mail.gift.title", .text = "mail.spending.text"});
    }
}

void startDay(World& world, Player& player) {
    ActivityState& state = player.activities;
    state.dayBefore = {player.day, player.goldBoughtToday, state.rechargeGiftId, std::move(state.cardsClaimedToday)};
    state.cardsClaimedToday.clear();
    state.rechargeGiftId = player.goldBoughtToday = 0;
    world.pushState(player, Reply::RechargeInfo);
    world.pushState(player, Reply::DayRecharge);
}

}  // namespace

void addPurchases(Features& features) {
    features.state(rechargeInfo);
    features.state(dayRecharge);
    features.on(claimMonthCard);
    features.on(claimDayRecharge);
    features.paid.add(deliver);
    features.happened.add(rewardSpending);
    features.newDay.add(startDay);
}

}  // namespace server
