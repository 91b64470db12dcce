// The hero shop, the glory shop and the black market.
#include "data/rules/SideShops.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kWinsPerMarket = 8;  // on average
constexpr int kMarketSeconds = kHour;
constexpr size_t kMarketOffers = 6;
constexpr int kCoinsPerYuanbao = 4;

// The type comes from the client and is used as a key into the player's shops. The black market is
// refused here, as it has its own requests, which check its deadline.
void requireCoinShop(int type) {
    require(type == SpecialShop::Hero || type == SpecialShop::Glory, ErrorId::NotForSale);
}

// Each code sells once until the shop's list of purchases is cleared. That list is also what the
// client is shown as bought.
void sellOnce(Player& player, int type, int code, int count) {
    std::vector<int>& bought = player.shops.byType[type].bought;
    require(std::ranges::count(bought, code) == 0, ErrorId::NotForSale);
    bought.push_back(code);
    gainItem(player, code, count);
}

void restock(Call& call, int type) {
    SpecialShopState& shop = call.player.shops.byType[type];
    // The price is taken from the count before it goes up: the first refresh costs
    // refreshPrice(0), the second refreshPrice(1). Each shop type has its own count.
    spend(call.world, call.player, {ResourceType::Yuanbao, SideShops::refreshPrice(shop.refreshes++)});
    // A refresh brings no other goods; it lets those already bought be bought again.
    shop.bought.clear();
}

reply::SpecialShopPurchases purchases(World&, Player& player) {
    reply::SpecialShopPurchases list;
    for (const int type : {SpecialShop::Hero, SpecialShop::Glory}) {
        for (const int code : player.shops.byType[type].bought) list.items.push_back({type, code});
    }
    return list;
}

void buy(Call& call, const request::BuySpecialShop& order) {
    requireCoinShop(order.shopType);
    // The client names just the code and the shop. Cost and amount come from the table row, and a
    // code that this shop does not sell finds none.
    const ShopFragData* goods = infos().shopHeroFrag->getShopFrag(order.code, order.shopType);
    require(goods != nullptr, ErrorId::NotForSale);
    // A reference, so that the subtraction below reaches the player's own purse: arena coins for
    // the hero shop, glory coins for the glory shop.
    int& coins = order.shopType == SpecialShop::Hero ? call.player.arenaCoins : call.player.gloryCoins;
    require(coins >= goods->cost, ErrorId::NoResources);
    coins -= goods->cost;
    sellOnce(call.player, order.shopType, order.code, goods->num);
    call.replyState(Reply::SpecialShopPurchases);
}

// Unanswered: the only reply there is would set the price back.
void refresh(Call& call, const request::RefreshSpecialShop& order) {
    requireCoinShop(order.value);
    restock(call, order.value);
}

void refreshForFree(World& world, Player& player) {
    SideShopsState& shops = player.shops;
    if (now() < shops.freeRefreshAt) return;
    const int today = timeOfDay(now(), SideShops::kFreeRefreshHour);
    // The next refresh is the coming refresh hour. Were that hour 9, a check at 8:00 would set
    // 9:00 today and one at 10:00 would set 9:00 tomorrow. After several days away there is one
    // refresh, not one for each day.
    shops.freeRefreshAt = now() < today ? today : timeOfDay(now(), SideShops::kFreeRefreshHour, 1);
    // Erasing the entry drops the refresh count along with the purchases, so paid refreshes start
    // again at the first price. The black market's entry stays.
    shops.byType.erase(SpecialShop::Hero);
    shops.byType.erase(SpecialShop::Glory);
    world.push(player, reply::SpecialShopRefreshed{});
}

bool marketIsOpen(const Player& player) {
    return now() < player.shops.marketClosesAt;
}

reply::BlackMarket market(World&, Player& player) {
    // A closed market is answered with an empty reply. A purchase within the grace minute
    // therefore succeeds and is answered with a market that is already closed.
    if (!marketIsOpen(player)) return {};
    reply::BlackMarket market{.deadline = player.shops.marketClosesAt, .state = 1};
    const std::vector<int>& bought = player.shops.byType[SpecialShop::BlackMarket].bought;
    for (const MarketOffer& offer : player.shops.marketOffers) {
        market.items.push_back(
            {offer.code, offer.count, offer.cost, offer.currency, std::ranges::count(bought, offer.code) > 0});
    }
    return market;
}

// Goods of the other two shops, each code once: souls for yuanbao, pills and materials for silver that the player's
// storages can hold.
std::vector<MarketOffer> drawOffers(const Player& player) {
    // A copy, because the draw below takes rows out of it.
    std::vector<ShopFragData> pool = infos().shopHeroFrag->rows();
    std::vector<MarketOffer> offers;
    while (offers.size() < kMarketOffers && !pool.empty()) {
        const ShopFragData goods = pool[static_cast<size_t>(engine::Random::below(static_cast<int>(pool.size())))];
        // Removes every row with the drawn code, not just the drawn one, since both shops may sell
        // it. The pool shrinks with each draw, so the loop ends even when there are fewer than six
        // different codes.
        std::erase_if(pool, [&](const ShopFragData& other) { return other.frag == goods.frag; });
        if (Const::isMaterial(goods.frag) || Const::isExpPill(goods.frag)) {
            offers.push_back({goods.frag, goods.num,
                              SideShops::marketSilverPrice(goods.cost, capacity(player, ResourceType::Silver)),
                              ResourceType::Silver});
        } else {
            // Whole-number division rounds down: goods for 50 coins cost 12 yuanbao.
            offers.push_back({goods.frag, goods.num, goods.cost / kCoinsPerYuanbao, ResourceType::Yuanbao});
        }
    }
    return offers;
}

void openMarket(World& world, Player& player) {
    player.shops.marketClosesAt = now() + kMarketSeconds;
    player.shops.marketOffers = drawOffers(player);
    // The refresh count is left alone, so a second market on the same day goes on from the price
    // the first one reached.
    player.shops.byType[SpecialShop::BlackMarket].bought.clear();
    // Read after the deadline, the offers and the purchases are set: with the old deadline
    // market() would still report it closed.
    reply::BlackMarket news = market(world, player);
    news.appeared = 1;
    world.push(player, news);
}

// Only a login tells the client the count that prices a refresh, so only then may it start afresh.
void forgetOldRefreshes(World&, Player& player) {
    // Compares with today's midnight: a market that closed at 23:30 yesterday loses its count, one
    // that closed at 0:20 today keeps it.
    if (player.shops.marketClosesAt < timeOfDay(now(), 0)) player.shops.byType.erase(SpecialShop::BlackMarket);
}

void perhapsOpenMarket(World& world, Player& player, const Event& event) {
    // An open market is left to run out, since opening another would replace its offers under the
    // player's hands.
    if (event.kind != Event::StageWon || !world.promptsPlayers || !player.guide.finished || marketIsOpen(player))
        return;
    // The draw is one of 0 to 7, so an event of amount 1 opens the market in one case of eight,
    // amount 3 in three of eight, and 8 or more for certain.
    if (engine::Random::below(kWinsPerMarket) < event.amount) openMarket(world, player);
}

// A minute's grace, for a request made in the market's last moment.
void requireMarket(const Player& player) {
    require(now() < player.shops.marketClosesAt + kMinute, ErrorId::NotForSale);
}

void buyAtMarket(Call& call, const request::BuyBlackMarket& order) {
    requireMarket(call.player);
    const std::vector<MarketOffer>& offers = call.player.shops.marketOffers;
    // Price and currency come from the stored offer, not from the request. `offer` points into the
    // player's offers, so nothing between here and the sale may draw a new market.
    const auto offer = std::ranges::find(offers, order.code, &MarketOffer::code);
    require(offer != offers.end(), ErrorId::NotForSale);
    spend(call.world, call.player, {offer->currency, offer->cost});
    sellOnce(call.player, SpecialShop::BlackMarket, offer->code, offer->count);
    call.replyState(Reply::BlackMarket);
}

void refreshMarket(Call& call, const request::RefreshBlackMarket&) {
    requireMarket(call.player);
    // The offers and the deadline stay as they are; just the purchases are forgotten.
    restock(call, SpecialShop::BlackMarket);
    call.replyState(Reply::BlackMarket);
}

}  // namespace

void addSideShops(Features& features) {
    features.on(buy);
    features.on(refresh);
    features.on(buyAtMarket);
    features.on(refreshMarket);
    features.state(purchases);
    features.state(market);
    features.loggingIn.add(forgetOldRefreshes);
    features.timePassed.add(refreshForFree);
    features.happened.add(perhapsOpenMarket);
    features.playerRecord.add([](World&, Player& player, PlayerDto& dto) {
        dto.m_heroCoin = player.arenaCoins;
        dto.m_gloryCoin = player.gloryCoins;
        dto.m_heroShopRefreshCount = player.shops.byType[SpecialShop::Hero].refreshes;
        dto.m_gloryShopRefreshCount = player.shops.byType[SpecialShop::Glory].refreshes;
        dto.m_blackMarketRefreshCount = player.shops.byType[SpecialShop::BlackMarket].refreshes;
    });
    // Opens a market at once, without the conditions of perhapsOpenMarket, and replaces one that
    // is still open.
    features.commands["blackMarket"] = [](World& world, Player& player, std::istream&) {
        openMarket(world, player);
        return std::string();
    };
}

}  // namespace server
