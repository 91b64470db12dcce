/*
 * Offers one purchase of stamina at a price that depends on how many were bought before. The texts
 * are worked out once in init, and a tap leads through payment to the callback that books the
 * stamina, counts the purchase and closes the panel. The purchase counter in the player's record
 * is the shared state: both the price and the number left are read from it.
 */
#include "modes/BuyPhysicalPower.h"

#include "data/rules/Campaign.h"
#include "data/rules/Stamina.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/GameStages.h"
#include "modes/WarEntry.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"

namespace {

constexpr int kPanelPriority = -131;
constexpr int kButtonPriority = -134;
constexpr float kTextX = 625;

int allowanceAt(int vipLevel) {
    return infos().vipInfo->getVipEffectValue(vipLevel, VipEffect::StaminaPurchases);
}

int price() {
    return Campaign::staminaPrice(playerDto().m_physicalPowerBought);
}

// Each call fills one "%d", so the number left goes into the first and the allowance into the
// second. With 10 allowed and 3 bought, "%d/%d" becomes "7/%d" and then "7/10". A translation has
// to keep that order.
std::string statusText() {
    const int allowance = BuyPhysicalPower::dailyAllowance();
    const auto left = std::to_string(allowance - playerDto().m_physicalPowerBought);
    return StringUtil::replace(StringUtil::replace(tr("buyPhysicalPower.status"), "%d", left, 1), "%d",
                               std::to_string(allowance), 1);
}

}  // namespace

int BuyPhysicalPower::dailyAllowance() {
    return allowanceAt(Util::getVIPLevel());
}

bool BuyPhysicalPower::init() {
    if (!MenuBase::init()) return false;
    setCustomerDefinePriority(kPanelPriority);
    addBackground(CommponentGen::newBackgroundImg(ui::kFullWindow.width, ui::kFullWindow.height));
    addTitle(tr("buyPhysicalPower.title"));
    place(
        ui::button("com_close.png", {this, &BuyPhysicalPower::closeAll}, {.priority = kButtonPriority, .silent = true}),
        {.at = {905, 597}});
    place(ui::picture("guiderGirl.png"), {.at = {200, 240}});

    const ui::TextStyle figure{.size = 36, .color = ui::kGold};
    addFigure(kTextX - 140, "buyPhysicalPower.reSPP", ui::amount("com_physical.png", Stamina::kPerPurchase, figure));
    addFigure(kTextX + 140, "buyPhysicalPower.pay", ui::amount("com_gold.png", price(), figure));
    place(ui::plain(tr("buyPhysicalPower.reSPPTimes", WarEntry::minutesPerStamina()), 26), {.at = {kTextX, 340}});
    place(ui::plain(statusText(), 26), {.at = {kTextX, 280}});
    // Shows the text for the VIP level after the player's own: at level 3 the key is buySPP.vip4.
    place(ui::label(tr(fmt::format("buySPP.vip{}", Util::getVIPLevel() + 1)),
                    {.size = 26, .color = {199, 247, 142}, .maxWidth = 540}),
          {.at = {kTextX, 215}});
    place(ui::textButton(tr("buyPhysicalPower.buySpp"), {this, &BuyPhysicalPower::buySPPCallBack},
                         {.size = {180, 70}, .priority = kButtonPriority, .once = true}),
          {.at = {kTextX, 120}});
    return true;
}

void BuyPhysicalPower::addFigure(float x, std::string_view captionKey, Node* figure) {
    place(ui::holding(ui::picture("physicalpower_bg.png"),
                      ui::column({ui::label(tr(captionKey), {.size = 26}), figure}, 0)),
          {.at = {x, 450}});
}

void BuyPhysicalPower::buySPPCallBack() {
    // Nothing is charged while another box holds the screen or once this panel has begun to close.
    if (Navigator::hasValidateBoxing() || isClosing()) return;
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, price(),
                                                  {this, &BuyPhysicalPower::doBuySPPCallBack});
}

// Runs as the callback of the payment. The local stamina and counter are changed at once, and the
// request is sent without waiting for a reply.
void BuyPhysicalPower::doBuySPPCallBack() {
    ui::toast(tr("pve.physical.buyScuccess"), kWhite);
    Util::setPlayerSPP();
    WarEntry::changeStamina(Stamina::kPerPurchase);
    // From here price() gives the cost of the next purchase, while the panel still shows the old
    // one until it closes.
    ++playerDto().m_physicalPowerBought;
    DataInteraction::getInstance()->buyPhysicalPower(1);
    closeAll();
}

// The close button and a finished purchase both end here, so the open stage is forgotten and the
// notice is posted either way.
void BuyPhysicalPower::closeAll() {
    GameStages::forgetOpenStage();
    Notifications::post(BarrackResultLayer::kSweepClosed);
    close();
}
