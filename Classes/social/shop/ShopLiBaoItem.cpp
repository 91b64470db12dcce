/*
 * Shows a gift pack, asks before a real-money purchase, and marks the pack as bought when the
 * purchase notification comes.
 */
#include "social/shop/ShopLiBaoItem.h"

#include "data/tables/Infos.h"
#include "pub/OCBridge.h"
#include "social/ShopMainDisplay.h"
#include "social/activities/PaidGoods.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"

bool ShopLiBaoItem::init(int code) {
    ShopMenuItem::init(code);
    m_face = PaidGoods::packFace(code);
    addButton(m_face, {this, &ShopLiBaoItem::libaoCallback});
    return true;
}

void ShopLiBaoItem::libaoCallback() {
    // The room check runs only if the pack is still unsold, and either failure ends the tap before
    // the dialog.
    if (!PaidGoods::checkUnsold(m_code) || !PaidGoods::checkHeroRoom(m_code)) return;
    Navigator::show(ValidateBox::createWithResourceValidateBox(
                        tr("libao.purchase.title"), tr("libao.purchase.content"), CommponentGen::kRealMoney,
                        infos().shopInfo->getShopModelData(m_code).price, {this, [this] { OCBridge::buy(m_code); }}),
                    false);
}

// Reached through the observer and not from the dialog, whose confirmation merely starts the
// payment.
void ShopLiBaoItem::purchaseSecceed() {
    m_face->setGrey(true);
    if (ShopMainDisplay::refreshOpenShop()) ui::toast(tr("shop.purchase.secceed"));
    PaidGoods::celebratePack();
}

// Paired with the base class's onExit, which stops the observing.
void ShopLiBaoItem::onEnter() {
    PaidGoods::observePurchase(m_code, {this, &ShopLiBaoItem::purchaseSecceed});
}
