/*
 * Builds the month card page and drives buying, the daily claim and the renewal reminders. The
 * cards are drawn from the recharge data behind PaidGoods, and after a purchase they are thrown
 * away and built again instead of being updated in place. Both the buy button and a reminder end
 * in ask(), whose confirmation goes to OCBridge; the payment is then heard as a notification and
 * handled by purchaseSecceed(). Reminders already shown are remembered in Settings, by card and by
 * days left.
 */
#include "social/activities/YueKaLayer.h"

#include "data/tables/Infos.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "pub/OCBridge.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "social/activities/ActivityWidgets.h"
#include "social/activities/PaidGoods.h"
#include "ui/MainUILayer.h"
#include "ui/PromptBox.h"
#include "ui/ResourceUsingForm.h"

using Activities::kMonthCards;

namespace {

// The setting that says that a reminder has been shown.
std::string reminderKey(int code, int daysLeft) {
    // Each card and day has its own key, so having shown the reminder for 3 days left does not
    // hold back the one for 2.
    return fmt::format("IsRecieve-{}-{}", code, daysLeft);
}

Node* createLeftDaysLabel(int days) {
    return ui::row(
        {ui::label(tr("yueka.left"), {.size = 22}), ui::digits(days, {.size = 23, .color = activityUi::kLeaf}),
         ui::label(tr("yueka.left.days"), {.size = 22})},
        4);
}

// Also true for a card that does not run.
bool isHaveRecieve(int code) {
    // The seconds are compared, not the days: a card that ran out an hour ago has 0 whole days
    // left, as has one in its last hour, but only the latter can still be claimed.
    return PaidGoods::secondsLeft(code) < 0 || PaidGoods::claimedFlag(code);
}

void refreshHud() {
    MainUILayer* hud = MainScene::Instance()->mainUI();
    hud->refreshMainUI();
    hud->refreshMessageLingJiaTishi();
}

}  // namespace

bool YueKaLayer::init() {
    setContentSize(activityUi::kPageSize);
    activityUi::addHeader(this, "yueka-zhaozhi.png", tr("yueka.info"));
    // This holder must exist before showCards(), which empties and refills it while the header
    // stays in place.
    m_cards = place(Node::create());
    showCards();
    tishiUpdate();
    return true;
}

void YueKaLayer::onEnter() {
    for (const MonthCard& card : kMonthCards)
        PaidGoods::observePurchase(card.code, {this, [this, &card] { purchaseSecceed(card.code); }});
}

void YueKaLayer::showCards() {
    m_cards->removeAllChildren();
    addCard(kMonthCards[0], width() * 0.27f);
    addCard(kMonthCards[1], width() * 0.73f);
}

void YueKaLayer::addCard(const MonthCard& card, float x) {
    const std::string infoKey = fmt::format("yueka.detail.info{}", card.code - kMonthCards[0].code + 1);
    const Callback showInfo{this, [infoKey](Node* button) {
                                TopLayer::get()->showInfoWiget(tr(infoKey), button, {-100, 100});
                            }};
    m_cards->place(ui::button(createYueKaSprite(card), showInfo), {.at = {x, 226}})->setZoomOnTouchDown(false);

    const int days = PaidGoods::getLeftDays(card.code);
    // With days left, the button moves 68 to the right to make room for the label that ends at x.
    // In the card's last day there is no label, and the button stands centred.
    Button* claim = m_cards->place(
        ui::textButton(
            tr("yueka.recieve"),
            {this, [this, &card](Node* button) { receiveRewardCallback(card, static_cast<Button*>(button)); }},
            {.size = {125, 54}}),
        {.at = {days > 0 ? x + 68 : x, 40}});
    activityUi::setUsable(claim, !isHaveRecieve(card.code));
    if (days > 0) m_cards->place(createLeftDaysLabel(days), {.at = {x, 42}, .anchor = Anchor::Right});
}

Node* YueKaLayer::createYueKaSprite(const MonthCard& card) {
    Sprite* face = PaidGoods::monthCardFace(card.code);
    const auto add = [face](Node* node, float y) { face->place(node, {.at = {face->width() / 2, y}}); };
    add(ui::label(tr("yueka.click.info"), {.size = 19, .maxWidth = 208}), 316);
    add(ui::label(tr("yueka.daily.get"), {.size = 21, .outline = {131, 22, 22}, .maxWidth = 208}), 152);
    add(ui::holding(Sprite::create("yueka-red1.png"),
                    ui::amount("com_gold.png", card.daily, {.size = 26, .outline = {65, 13, 13}}), {0, 4}),
        110);

    // Ahead of the card's own button, which lies under it.
    Button* buy = ui::textButton("", {this, [this, &card] { offer(card); }},
                                 {.size = {190, 64}, .priority = TouchPriority::kSimpleMenu});
    Node* words = ui::label(tr("yueka.purchase"), {.size = 24, .color = {41, 90, 21}, .outline = kWhite});
    add(ui::holding(buy, PaidGoods::priceLine(infos().shopInfo->getShopModelData(card.code).price, words), {0, 2}), 52);
    face->setScale(0.8f);
    return face;
}

void YueKaLayer::offer(const MonthCard& card) {
    // The question is chosen by price: a price of 30 would look up "yueka.purchase.30". Declining
    // does nothing more, as no cancel callback is given.
    if (PaidGoods::checkRenewable(card.code))
        ask(card.code, tr("yueka.purchase.title"), tr(fmt::format("yueka.purchase.{}", card.price)), {});
}

void YueKaLayer::ask(int code, std::string_view title, std::string_view question, Callback onCancel) {
    const Callback purchase{this, [code] { OCBridge::buy(code); }};
    Navigator::show(
        PromptBox::create(title, question, tr("btn.confirm"), tr("btn.cancel"), purchase, std::move(onCancel)), false);
}

void YueKaLayer::receiveRewardCallback(const MonthCard& card, Button* button) {
    // Disabled before anything else, so that a second tap finds the button already off.
    activityUi::setUsable(button, false);
    // The button shows the state from when the cards were built, and the card may have run out
    // since, so the claim is checked again.
    if (isHaveRecieve(card.code)) return;
    DataInteraction::getInstance()->recieveRechargeRward(card.code);
    ResourceUsingForm::getInstance()->addResource(ResourceType::Yuanbao, card.daily);
    // Recorded here at once, so that isHaveRecieve() is true from now on and a rebuilt page shows
    // the button disabled.
    PaidGoods::claimedFlag(card.code) = 1;
    activityUi::playCollect(this, ResourceType::Yuanbao, button->getPosition());
    refreshHud();
}

// Once for each of a card's last days, and one card at a time.
void YueKaLayer::tishiUpdate() {
    for (const MonthCard& card : kMonthCards) {
        // The unclamped count is needed here: getLeftDays() would turn a card that ran out long
        // ago into 0 and remind of it as if in its last day.
        const int days = PaidGoods::wholeDaysLeft(card.code);
        if (days < 0 || days >= PaidGoods::kRenewalDays || Settings::getInt(reminderKey(card.code, days))) continue;
        // Marked before the prompt opens, so that the next run passes over this card and reaches
        // the other.
        Settings::setInt(reminderKey(card.code, days), 1);
        // Leaving the loop keeps to one prompt at a time. If both cards have 2 days left, the
        // first is asked about; cancelling runs this again after half a second, which asks about
        // the second, and a further cancel finds nothing left to ask.
        return ask(card.code, tr("yueka.purchase"), tr("yueka.xufei.tishi1", card.price, days),
                   {this, [this] { scheduleOnce(&YueKaLayer::tishiUpdate, 0.5f); }});
    }
}

void YueKaLayer::purchaseSecceed(int code) {
    showCards();
    // Clears the keys for days 0 to 3, the whole range tishiUpdate() asks about, so that the
    // renewed card can remind again when it nears its end.
    for (int days = 0; days < PaidGoods::kRenewalDays; ++days) Settings::setInt(reminderKey(code, days), 0);
    refreshHud();
    // Confirming a reminder does not run the cancel callback, so the search for another card due a
    // reminder goes on from here.
    tishiUpdate();
}
