// Gift codes, each good once for every player. The web service checks and activates a code, and the player's own
// connection then redeems it: the service knows no sender, so by itself it neither gives nor uses up anything.
#include "data/rules/Parse.h"
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"

namespace server {
namespace {

struct Coupon {
    std::string_view code;
    int giftId;
};
constexpr Coupon kCoupons[] = {{"TAOYUAN", 1}, {"WOLONG", 2}, {"CHIBI", 3}, {"GUANYU", 4}};

// The client explains each by the text "gift.tip." and the number.
enum Failure { UnknownCode = -1, AlreadyUsed = -2, UnknownPlayer = -3 };

// Blanks around a code and its case do not matter.
const Coupon* findCoupon(std::string_view typed) {
    std::string code(Parse::trim(typed));
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const Coupon* found = std::ranges::find(kCoupons, code, &Coupon::code);
    return found == std::end(kCoupons) ? nullptr : found;
}

HttpResponse activate(World& world, const HttpRequest& request) {
    const Player* player = world.find(Parse::toInt(request.field("account")));
    const Coupon* coupon = findCoupon(request.field("code"));
    if (!player) return {std::to_string(UnknownPlayer)};
    if (!coupon) return {std::to_string(UnknownCode)};
    if (std::ranges::count(player->activities.redeemedCoupons, coupon->code) > 0) return {std::to_string(AlreadyUsed)};
    const bool use = request.field("active") == "1";
    if (use) world.edit(player->id).activities.activatedCoupon = coupon->code;
    return {fmt::format("{:d},{}", use, coupon->giftId)};
}

void redeem(Call& call, const request::RedeemCoupon& order) {
    ActivityState& state = call.player.activities;
    const Coupon* coupon = findCoupon(order.coupon);
    if (!coupon || coupon->code != state.activatedCoupon) return;
    require(call.player.townHallLevel() >= infos().giftInfo->getGiftModelData(coupon->giftId).townhallLv,
            ErrorId::BadData);
    state.redeemedCoupons.push_back(std::exchange(state.activatedCoupon, {}));
    sendMail(
        call.world, call.player,
        {.type = MailType::Gift, .giftId = coupon->giftId, .title = "mail.gift.title", .text = "mail.coupon.text"});
}

}  // namespace

void addCoupons(Features& features) {
    features.web["/coupon/activate"] = activate;
    features.on(redeem);
}

}  // namespace server
