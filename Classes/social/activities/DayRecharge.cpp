/*
 * Shows the next gift for the day's top-up and hands it over. initUI builds the whole page from
 * the player's record: the amount bought and the row last claimed. Two tiers are in play and may
 * differ, as the banner follows the amount bought while the gift and its button follow what was
 * claimed. getReward moves the claimed row on, credits the items and ends in initUI, which brings
 * up the next tier.
 */
#include "social/activities/DayRecharge.h"

#include <algorithm>

#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "social/activities/ActivityWidgets.h"
#include "ui/ShowUtil.h"

namespace {

using Activities::kRechargeTiers;

// Indexed by tier, so there must be a picture here for each entry of kRechargeTiers.
constexpr const char* kPresents[] = {"dayIncharge_present.png", "dayIncharge_middlePresent.png",
                                     "dayIncharge_maxPresent.png"};

// The index of the first tier above an amount, or of the last tier.
size_t tierAbove(int amount) {
    // The tiers must be in ascending order for this search. If they were 10, 50 and 100, an amount
    // of 50 would give index 2, as a tier just reached is not above itself; 100 would give 3, cut
    // back to 2.
    const auto above = static_cast<size_t>(std::ranges::upper_bound(kRechargeTiers, amount) - kRechargeTiers.begin());
    return std::min(above, kRechargeTiers.size() - 1);
}

}  // namespace

bool DayRecharge::init() {
    setContentSize(activityUi::kPageSize);
    initUI();
    return true;
}

void DayRecharge::initUI() {
    // Kept so that a later tap can tell whether the page still shows the day it was built on.
    m_day = Activities::dayStart(StringUtil::getSecondsServerCurrentTime());
    const SeventRechargeInfo& gifts = *infos().seventRechargeInfo;
    const int bought = playerDto().m_dayRechargeValue;
    const int claimedTier = gifts.getGiftModelData(playerDto().m_dayRechargeState).yuanbao;
    const int tier = kRechargeTiers[tierAbove(claimedTier)];
    const giftModelData row = gifts.getDayRechargeGiftModelData(tier);

    removeAllChildren();
    place(Sprite::create("dayIncharge_bg.png"), {.at = centre()});
    addGoal(bought);
    place(ui::label(tr("dayRecharge.gift", tier), {.size = 22, .color = ui::kGold}),
          {.at = {36, 184}, .anchor = Anchor::Left});
    addItems(row);
    // The callback holds its own copy of the row, which is a local here.
    Button* claim =
        place(ui::textButton(tr("dayRecharge.claim"), {this, [this, row] { getReward(row); }}, {.size = {130, 70}}),
              {.at = {596, 100}});
    // Once the top tier is claimed, tierAbove returns that same tier, so tier > claimedTier fails
    // and the last gift can't be claimed twice.
    activityUi::setUsable(claim, tier > claimedTier && bought >= tier);
    place(ui::textButton(tr("dayRecharge.recharge"),
                         Callback::unbound([] { ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures); }),
                         {.size = {110, 54}, .color = ButtonColor::Yellow}),
          {.at = {614, 226}});
}

// The banner names the tier above what was bought today, or the top one once that is reached.
void DayRecharge::addGoal(int bought) {
    const size_t goal = tierAbove(bought);
    const bool topReached = bought >= kRechargeTiers.back();
    place(ui::label(tr(topReached ? "dayRecharge.top" : "dayRecharge.next"),
                    {.size = 32, .color = ui::kGold, .stroke = 3, .maxWidth = 440}),
          {.at = {484, 424}, .anchor = Anchor::Right});
    place(Sprite::create(fmt::format("dayIncharge_{}.png", kRechargeTiers[goal])), {.at = {580, 424}});
    place(ui::label(tr("dayRecharge.today", bought), {.size = 22}), {.at = {656, 372}, .anchor = Anchor::Right});
    place(Sprite::create(kPresents[goal]), {.at = {474, 254}, .scale = 1.2f});
}

void DayRecharge::addItems(const giftModelData& row) {
    float x = 90;
    for (const gift& item : row.items) {
        Node* plate =
            place(ui::holding(Sprite::create("dayIncharge_small_bg.png"), activityUi::itemIcon(item.code, 72)),
                  {.at = {x, 100}});
        plate->place(ui::digits(item.count, {.size = 28}), {.at = {90, 22}, .anchor = Anchor::Right});
        x += 110;
    }
}

bool DayRecharge::dayHasTurned() {
    if (m_day == Activities::dayStart(StringUtil::getSecondsServerCurrentTime())) return false;
    initUI();
    return true;
}

void DayRecharge::getReward(const giftModelData& row) {
    if (dayHasTurned()) return;
    ui::toast(tr("message.getReward"), kWhite);
    playerDto().m_dayRechargeState = row.id;
    DataInteraction::getInstance()->dayRechargeGetReward(row.id);
    // The items are credited at once, without waiting for an answer from the server.
    for (const gift& item : row.items) Database::getInstance()->addItem(item.code, item.count);
    // Must stay last: it removes the button whose callback owns the row, so the row may be gone
    // afterwards.
    initUI();
}
