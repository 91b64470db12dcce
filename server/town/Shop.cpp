// Silver, food, shields, materials and pills for yuanbao, and yuanbao for a payment.
#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/Parse.h"
#include "data/rules/Shields.h"
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kShieldPrices[] = {20, 30, 60, 100};
constexpr int kFirstShieldGoods = 10600;
constexpr int kPaidWithMoney = 1;

// A pack's amount includes its bonus, which is not paid for.
int packBonus(const Player& player, int resource, int amount) {
    const int room = capacity(player, resource);
    const int held = resource == ResourceType::Silver ? player.silver : player.food;
    for (const auto& [key, goods] : infos().shopInfo->rows()) {
        if (goods.resourceType != resource) continue;
        const int size = goods.quantity == 1 ? room - held : static_cast<int>(room * goods.quantity);
        if (size + goods.freeGive == amount) return goods.freeGive;
    }
    return 0;
}

void buyResource(Call& call, const request::BuyResource& order) {
    Player& player = call.player;
    const int resource = order.resourceType;
    require(resource == ResourceType::Silver || resource == ResourceType::Food, ErrorId::NotForSale);
    const int room = capacity(player, resource);
    const int paidFor = order.amount - (order.fromShop ? packBonus(player, resource, order.amount) : 0);
    // The client buys at most a full store: a pack fills the room left, and a larger shortfall is not offered.
    require(order.amount >= 0 && Const::inRange(paidFor, 0, room), ErrorId::BadData);
    // Past the capacity if need be: the request that uses it up comes next, perhaps after a batch of earlier ones.
    // Each of those spends what it bought, so no more than a store's worth ever waits beyond the capacity.
    require(order.fromShop || stock(player, resource) + order.amount <= 2 * room, ErrorId::BadData);
    spend(call.world, player, {ResourceType::Yuanbao, FormulaUtil::resouce2Yuanbao(paidFor)});
    if (order.fromShop) return gain(player, resource, order.amount);
    stock(player, resource) += order.amount;
}

void buyShield(Call& call, const request::BuyShield& order) {
    Player& player = call.player;
    // The client charges for the kind that comes back.
    call.ifRefused(reply::ShieldBought{0, player.shieldEndTime});
    const int index = order.value - 1;
    require(Const::inRange(index, 0, std::ssize(kShieldPrices) - 1), ErrorId::NotForSale);
    require(Shields::refusal(player.townHallLevel(), Shields::leftToday(player.shieldsBoughtToday)) ==
                Shields::Refusal::None,
            ErrorId::NotForSale);
    spend(call.world, player, {ResourceType::Yuanbao, kShieldPrices[index]});
    const float hours = infos().shopInfo->getShopModelData(kFirstShieldGoods + index).quantity;
    player.shieldEndTime = std::max(player.shieldEndTime, now()) + static_cast<int>(hours * kHour);
    ++player.shieldsBoughtToday;
    call.reply(reply::ShieldBought{order.value, player.shieldEndTime});
}

void buyMaterial(Call& call, const request::BuyMaterial& order) {
    const int code = order.value;
    const ShopInfoStructure& goods = infos().shopInfo->getShopModelData(code);
    require(goods.code == code && (Const::isMaterial(code) || Const::isExpPill(code)), ErrorId::NotForSale);
    require(vipOf(call.player).level >= infos().buildingsInfo->getBuildingModelData(code, 1).vipLevel,
            ErrorId::NotForSale);
    int& held = call.player.items[code];
    require(!Const::isExpPill(code) || held < Const::kMaxExpPills, ErrorId::NotForSale);
    spend(call.world, call.player, {ResourceType::Yuanbao, goods.price});
    held += static_cast<int>(goods.quantity);
}

void credit(World& world, Player& player, const ShopInfoStructure& goods) {
    const int bought = static_cast<int>(goods.quantity);
    Payment payment{goods, bought + goods.freeGive};
    gain(player, ResourceType::Yuanbao, payment.gold);
    player.vipExp += bought;
    player.goldBoughtToday += bought;
    world.features.paid(world, player, payment);

    world.pushState(player, Reply::RechargeInfo);
    for (const Message& gift : payment.gifts) world.send(player, gift);
    world.pushState(player, Reply::Vip);
    world.pushState(player, Reply::DayRecharge);
    world.push(player, reply::Recharged{goods.code, payment.gold});
}

// An order reads id_account_channel_mode_server_goods, and the account may hold "_" too.
HttpResponse notifyPayment(World& world, const HttpRequest& request) {
    constexpr size_t kFieldsAfterAccount = 4;
    const HttpResponse failure{"FAILURE", HttpResponse::kBadRequest};
    const std::string order = request.field("order");
    const std::vector<std::string_view> fields = Parse::split(order, "_");
    if (fields.size() < kFieldsAfterAccount + 2) return failure;
    const std::string_view last = fields[fields.size() - kFieldsAfterAccount - 1];
    const Player* buyer = world.findByAccount({fields[1].data(), last.data() + last.size()});
    const ShopInfoStructure& goods = infos().shopInfo->getShopModelData(Parse::toInt(fields.back()));
    if (!buyer || goods.costType != kPaidWithMoney) return failure;

    if (std::ranges::count(buyer->paidOrders, order) == 0) {
        Player& player = world.edit(buyer->id);
        player.paidOrders.push_back(order);
        credit(world, player, goods);
    }
    return {"SUCCESS"};
}

}  // namespace

void addShop(Features& features) {
    features.on(buyResource);
    features.on(buyShield);
    features.on(buyMaterial);
    features.web["/sdk/android_qx/PayCallbackNotify.php"] = notifyPayment;
    features.newDay.add([](World&, Player& player) { player.shieldsBoughtToday = 0; });
    features.playerRecord.add([](World&, Player& player, PlayerDto& dto) {
        dto.m_guardBuyCount = Shields::leftToday(player.shieldsBoughtToday);
    });
}

}  // namespace server
