/*
 * Holds the rules and card pictures shared by the places that sell month cards and gift packs. It
 * keeps no state of its own: end times, claim flags and purchase counts are read from the
 * Database's rechargeInfo at each call, and claimedFlag() and purchaseCount() return references so
 * that callers write straight into it. The check functions either return true or show a toast and
 * return false, so a caller runs them before buying and then learns of the payment through
 * observePurchase().
 */
#include "social/activities/PaidGoods.h"

#include <algorithm>

#include "data/rules/Activities.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/ShowHeroCompositionStars.h"
#include "net/Database.h"
#include "net/NotificationLayer.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"

namespace PaidGoods {
namespace {

// The base of the index into kNotifications, so the goods codes must follow one another without a
// gap, in the order of that array.
constexpr int kSilverCard = Activities::kMonthCards.front().code;
// By goods code, from the silver card on.
constexpr const char* kNotifications[] = {"yuekaRecharge30", "yuekaRecharge98", "libaoRechargeJingying",
                                          "libaoRechargeChuanqi", "libaoRechargeWushuang"};
constexpr Color kBlueInk{18, 116, 157};
constexpr Color kOrangeInk{246, 115, 75};

RechargeInfo& state() {
    return Database::getInstance()->rechargeInfo;
}

}  // namespace

// Turns negative once the end time has passed. A code other than the silver card's is taken as the
// second card.
int secondsLeft(int monthCard) {
    return (monthCard == kSilverCard ? state().monthCard30EndTime : state().monthCard98EndTime) -
           StringUtil::getSecondsServerCurrentTime();
}

int wholeDaysLeft(int monthCard) {
    constexpr int kDay = 86'400;
    // The division rounds toward zero: 200,000 seconds give 2 and -90,000 give -1, but -3,600
    // gives 0, so a card that ran out an hour ago still counts as day 0.
    return secondsLeft(monthCard) / kDay;
}

int getLeftDays(int monthCard) {
    return std::max(0, wholeDaysLeft(monthCard));
}

int& claimedFlag(int monthCard) {
    return monthCard == kSilverCard ? state().monthCard30Claimed : state().monthCard98Claimed;
}

bool checkRenewable(int monthCard) {
    // With 345,599 seconds left the card has 3 whole days and passes; with 345,600 it has 4 and
    // gets the toast. An expired card counts as 0 and passes.
    if (getLeftDays(monthCard) < kRenewalDays) return true;
    ui::toast(tr("yueka.purchase.again"), kWhite);
    return false;
}

int& purchaseCount(int pack) {
    if (pack == Activities::kElitePack) return state().eliteGiftCount;
    // A code that is neither the elite nor the legend pack falls through to the peerless count.
    return pack == Activities::kLegendPack ? state().legendGiftCount : state().peerlessGiftCount;
}

bool isHavePurchase(int pack) {
    return purchaseCount(pack) > 0;
}

bool checkUnsold(int pack) {
    if (!isHavePurchase(pack)) return true;
    ui::toast(tr("libao.have.purchase"));
    return false;
}

bool checkHeroRoom(int pack) {
    // Room matters for the peerless pack alone. With a capacity of 50, a player with 49 heroes
    // passes and one with 50 does not.
    if (pack != Activities::kPeerlessPack ||
        std::ssize(Database::getInstance()->heroDtoDatas) < AIUtil::getJuYiTangCapacity())
        return true;
    ui::toast(tr("libao.juyitang.capacity"));
    return false;
}

void celebratePack() {
    MainScene::Instance()->mainUI()->refreshMainUI();
    NotificationLayer::getInstance()->setPurchasing(false);
    ShowUtil::showHeroCompositionStars(ShowHeroCompositionStars::NewHero, 0);
}

void observePurchase(int code, Callback callback) {
    Notifications::observe(kNotifications[code - kSilverCard], std::move(callback));
}

Sprite* monthCardFace(int monthCard) {
    Sprite* face = Sprite::create(fmt::format("yueka-bg-{}.png", monthCard));
    face->place(Sprite::create(fmt::format("yueka-logo-{}.png", monthCard)),
                {.at = {face->width() / 2, 240}, .scale = 0.8f});
    face->place(ui::label(Util::aiCode2Name(monthCard), {.size = 26, .maxWidth = 176}),
                {.at = {face->width() / 2, face->height() - 44}});
    return face;
}

Node* packFace(int pack) {
    const ShopInfoStructure& row = infos().shopInfo->getShopModelData(pack);
    Sprite* face = Sprite::create("shop_r20_c8.png");
    const auto add = [face](Node* node, float y) { face->place(node, {.at = {face->width() / 2, y}}); };
    const ui::TextStyle contents{.size = 23, .color = kOrangeInk, .outline = kWhite, .maxWidth = 208};
    add(Sprite::create(fmt::format("libao-logo-{}.png", pack)), 186);
    add(ui::label(tr(fmt::format("title.{}", pack)),
                  {.size = 24, .color = kBlueInk, .outline = kWhite, .maxWidth = 176}),
        348);
    add(ui::row({CommponentGen::newSmallYuanBaoIcon(),
                 ui::digits(fmt::format("{0} + {0}", static_cast<int>(row.quantity)), contents)}),
        306);
    add(ui::label(tr(fmt::format("descripe.{}", pack)), contents), 274);
    add(ui::label(tr("libao.xiangou"), {.size = 19, .color = kBlueInk, .stroke = 0, .maxWidth = 208}), 98);
    add(ui::holding(ui::slice("shop_word_bg.png", {180, 46}), priceLine(row.price)), 52);
    // This is the state when the face is built; after a later purchase the owner has to grey it,
    // as LibaoLayer does.
    face->setGrey(isHavePurchase(pack));
    return face;
}

Node* priceLine(int price, Node* words) {
    return ui::row({CommponentGen::newRMBIcon(), ui::digits(price, {.size = 27}), words});
}

}  // namespace PaidGoods
