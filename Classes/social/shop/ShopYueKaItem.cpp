/*
 * Shows a month card with what it gives at once and each day, and sells it for real money. The tap
 * checks that the card can be renewed and asks; confirming starts the payment, and the success
 * handler runs later from the purchase notification.
 */
#include "social/shop/ShopYueKaItem.h"

#include "data/rules/Activities.h"
#include "pub/OCBridge.h"
#include "scene/MainScene.h"
#include "social/ShopMainDisplay.h"
#include "social/activities/PaidGoods.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"

namespace {

Node* benefit(std::string_view captionKey, int yuanbao, Color color) {
    return ui::row({ui::label(tr(captionKey), {.size = 19, .color = color, .maxWidth = 110}),
                    ui::amount("com_gold.png", yuanbao, {.size = 20, .color = color})});
}

// Needs nothing from the card, hence a free function. The toast depends on refreshOpenShop
// answering true, while the main screen's notice is refreshed in either case.
void purchaseSecceed() {
    if (ShopMainDisplay::refreshOpenShop()) ui::toast(tr("shop.purchase.secceed"));
    MainScene::Instance()->mainUI()->refreshMessageLingJiaTishi();
}

}  // namespace

bool ShopYueKaItem::init(int code) {
    ShopMenuItem::init(code);
    // The result is dereferenced at once, so the code must be one that findMonthCard knows.
    const Activities::MonthCard& card = *Activities::findMonthCard(code);
    Sprite* face = PaidGoods::monthCardFace(code);
    Node* benefits = ui::column(
        {benefit("yueka.lide", card.atOnce, kWhite), benefit("yueka.meitian", card.daily, {250, 248, 58})}, -6);
    face->place(ui::holding(Sprite::create("yueka-red.png"), benefits, {0, 1}), {.at = {face->width() / 2, 118}});
    Node* price = PaidGoods::priceLine(
        card.price, ui::label(tr("yueka.name"), {.size = 24, .color = {220, 247, 154}, .maxWidth = 80}));
    face->place(ui::holding(ui::slice("shop_word_bg.png", {190, 46}), price), {.at = {face->width() / 2, 52}});
    addButton(face, {this, &ShopYueKaItem::buttonCallback});
    return true;
}

// The price is looked up again here, as init keeps no reference to the month card's data.
void ShopYueKaItem::buttonCallback() {
    if (!PaidGoods::checkRenewable(m_code)) return;
    Navigator::show(ValidateBox::createWithResourceValidateBox(
                        tr("yueka.purchase.title"), tr("yueka.purchase.content"), CommponentGen::kRealMoney,
                        Activities::findMonthCard(m_code)->price, {this, [this] { OCBridge::buy(m_code); }}),
                    false);
}

// Registered on entering and dropped by the base class's onExit, so the card listens while it is
// on stage.
void ShopYueKaItem::onEnter() {
    PaidGoods::observePurchase(m_code, {this, purchaseSecceed});
}
