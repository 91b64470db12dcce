/*
 * Changes the player's stocks and runs the purchases around them. useResource() either pays at
 * once or opens a dialog whose price button leads to thisResNotEnoughAndUseYuanbao(), which takes
 * yuanbao and covers what is missing; both ways end in callBack(), which queues the ok callback.
 * The pending request is kept in members, so a new one replaces the old, and beginRequest() must
 * run before a lack is recorded because it clears both. The const methods work out what the
 * storages cannot hold and ask the player before it is lost.
 */
#include "ui/ResourceUsingForm.h"

#include "data/TownFormulas.h"
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/rules/GuideAllowance.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/PostKeeping.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"

namespace {

// Null for a type that the player has no stock of.
int* stockOf(int type) {
    // The pointers returned lead into the player's own record, so a write through one changes the
    // stock.
    auto& player = playerDto();
    switch (type) {
        case ResourceType::Exp: return &player.m_exp;
        case ResourceType::Yuanbao: return &player.m_gold;
        case ResourceType::Silver: return &player.m_silver;
        case ResourceType::Food: return &player.m_food;
        case ResourceType::Glory: return &player.m_glory;
        // A worker ends up here, so isResourceEnough() is false for it and useResource() goes on
        // to offerWorker().
        default: return nullptr;
    }
}

bool isStored(int type) {
    return type == ResourceType::Silver || type == ResourceType::Food;
}

int capacityOf(int type) {
    // Everything but silver is treated as food, so callers first make sure that isStored() holds
    // for the type.
    return Util::getTotalStroageAmount(type == ResourceType::Silver ? Code::SilverStorage : Code::FoodStorage, type);
}

// The beginning of the keys of the texts about a full Treasury or Granary.
std::string storageTextsOf(int type) {
    return type == ResourceType::Silver ? "fullRes.silver" : "fullRes.food";
}

// Runs `function` only while the callback's target lives.
template <class Function>
Callback onBehalfOf(const Callback& callback, Function function) {
    return {callback.target(), std::move(function)};
}

}  // namespace

void ResourceUsingForm::addResource(int type, int delta) {
    if (int* stock = stockOf(type)) {
        // With 900 silver, a capacity of 1000 and a delta of 300, the stock becomes 1000 and 200
        // are lost. The sum is made in 64 bits, so a large gain cannot wrap before it is cut.
        // There is no floor at zero: whoever spends checks the stock first.
        const int ceiling = isStored(type) ? capacityOf(type) : std::numeric_limits<int>::max();
        *stock = static_cast<int>(std::min<int64_t>(int64_t{*stock} + delta, ceiling));
        if (delta < 0 && Vars::getInstance()->m_flagBeginner)
            GuideAllowance::topUp(playerDto().m_silver, playerDto().m_food);
    } else {
        Log::write("No resource of type {}", type);
    }
    if (isStored(type)) {
        FormulaUtil::putResIntoStorageRefresh(type);
        if (delta < 0) Util::fullHideOpen(type);
    }
    refreshMainUI();
    refreshFightingUI();
}

bool ResourceUsingForm::isResourceEnough(int type, int amount) const {
    const int* stock = stockOf(type);
    return stock && *stock >= amount;
}

int ResourceUsingForm::overflowOf(int type, int amount) const {
    if (amount <= 0 || !isStored(type)) return 0;
    // With 900 in stock, room for 1000 and 300 coming, 200 are too many. The upper bound matters
    // when the stock is already above capacity: at 1100 the sum gives 400, but no more than the
    // 300 that arrive can be lost. The dereference relies on isStored() admitting only types that
    // stockOf() knows.
    return static_cast<int>(std::clamp<int64_t>(int64_t{*stockOf(type)} + amount - capacityOf(type), 0, amount));
}

std::vector<std::string> ResourceUsingForm::lossesOf(const std::vector<Incoming>& incoming) const {
    std::vector<std::string> lines;
    for (const auto& [type, amount] : incoming) {
        if (const int lost = overflowOf(type, amount); lost > 0)
            lines.push_back(tr(storageTextsOf(type) + ".lost", lost));
    }
    return lines;
}

bool ResourceUsingForm::warnIfOverflowing(int type, int amount, const Callback& goOn, Receiving receiving,
                                          const Callback& onDecline) const {
    return warnIfOverflowing({{type, amount}}, goOn, receiving, onDecline);
}

bool ResourceUsingForm::warnIfOverflowing(const std::vector<Incoming>& incoming, const Callback& goOn,
                                          Receiving receiving, const Callback& onDecline) const {
    // What goes into the same store fits or not together.
    std::vector<Incoming> byStore;
    // Two parts of 60 silver each fit into room for 100, but together they lose 20, so the amounts
    // are added up per type before the check.
    for (const Incoming& part : incoming) {
        if (!isStored(part.type) || part.amount <= 0) continue;
        if (const auto same = std::ranges::find(byStore, part.type, &Incoming::type); same != byStore.end()) {
            same->amount += part.amount;
        } else {
            byStore.push_back(part);
        }
    }
    std::erase_if(byStore, [this](const Incoming& part) { return overflowOf(part.type, part.amount) == 0; });
    // False tells the caller that nothing was asked and `goOn` has not run, so it has to carry on
    // by itself.
    if (byStore.empty()) return false;
    const int type = byStore.front().type;
    const std::string key = storageTextsOf(type);
    // Decides the title only: the store is full already, or would become so through this gain.
    const bool full = *stockOf(type) >= capacityOf(type);
    // The callback for no comes before the one for yes in this call.
    auto* box =
        ValidateBox::create(tr(key + (full ? ".fullTitle" : ".title")),
                            tr(key + (receiving == Receiving::Refund ? ".refund" : ".content")), onDecline, goOn);
    box->setWarning(lossesOf(byStore));
    Navigator::show(box, false);
    return true;
}

void ResourceUsingForm::askBeforeGivingBack(int type, int amount, std::string_view title, std::string_view question,
                                            const Callback& goOn) const {
    // The question is put even when everything fits; the list of losses is then empty.
    auto* box = ValidateBox::create(title, question, Callback{}, goOn);
    box->setWarning(lossesOf({{type, amount}}));
    Navigator::show(box, false);
}

bool ResourceUsingForm::useResource(int type, int amount, Callback ok, Callback cancel) {
    // Comes before the check, because callBack() and the dialogs' payment() both take the ok
    // callback from the member.
    beginRequest(std::move(ok), std::move(cancel));
    // Experience has a stock but cannot be spent: it is turned away here and ends in the log
    // message below.
    if (type != ResourceType::Exp && isResourceEnough(type, amount)) {
        addResource(type, -amount);
        callBack();
        return true;
    }
    switch (type) {
        case ResourceType::Yuanbao: hintRecharge(amount); break;
        case ResourceType::Silver:
        case ResourceType::Food: offerShortfall(type, amount); break;
        case ResourceType::Worker: offerWorker(); break;
        case ResourceType::Glory: ui::toast(tr("glory.not.enough")); break;
        default: Log::write("Resource type {} cannot be spent", type);
    }
    return false;
}

void ResourceUsingForm::useWorkerAndResource(int type, int amount, const Callback& ok) {
    if (Util::freeWorkers() > 0) {
        useResource(type, amount, ok);
        return;
    }
    // Two requests in a row: the first pays for the worker, and its callback frees one and then
    // starts the second for the real cost, with `ok` as its callback. If that cost is not covered
    // either, a second dialog follows.
    useResource(ResourceType::Worker, 1, onBehalfOf(ok, [=, this] {
                    freePaidWorker();
                    useResource(type, amount, ok);
                    refreshMainUI();
                }));
}

void ResourceUsingForm::freePaidWorker() {
    // The refund is read from m_yuanbaoNeeded, so no other price may be quoted between the payment
    // and this call. beginRequest() leaves that member alone.
    if (Util::freeWorkers() > 0) return addResource(ResourceType::Yuanbao, m_yuanbaoNeeded);
    Util::finishedAtOnce(Util::getShortestTimeBuilding());
}

void ResourceUsingForm::useYuanbaoWithConfirm(std::string_view title, std::string_view content, int price,
                                              Callback ok) {
    m_yuanbaoNeeded = price;
    // The balance is checked only after the player confirms; if it is too low then, useResource()
    // shows the recharge hint.
    const auto useYuanbao = onBehalfOf(ok, [this, price, ok] { useResource(ResourceType::Yuanbao, price, ok); });
    Navigator::show(
        ValidateBox::createWithResourceValidateBox(title, content, ResourceType::Yuanbao, price, useYuanbao), false);
}

int ResourceUsingForm::quoteShortfall(int type, int lack, Callback ok) {
    // Must precede the assignment below, since it sets both lacks to zero.
    beginRequest(std::move(ok), nullptr);
    (type == ResourceType::Silver ? m_silverLack : m_foodLack) = lack;
    return m_yuanbaoNeeded = FormulaUtil::resouce2Yuanbao(lack);
}

void ResourceUsingForm::thisResNotEnoughAndUseYuanbao() {
    if (!isResourceEnough(ResourceType::Yuanbao, m_yuanbaoNeeded)) return toBuyYuanbao();
    addResource(ResourceType::Yuanbao, -m_yuanbaoNeeded);
    // For a worker both lacks are still zero from beginRequest(), so the yuanbao are all that is
    // taken.
    if (m_foodLack > 0) buyLack(ResourceType::Food, m_foodLack);
    if (m_silverLack > 0) buyLack(ResourceType::Silver, m_silverLack);
    callBack();
}

void ResourceUsingForm::toBuyYuanbao() {
    // Taken out of the member, so that a later whenUserClickCanel() cannot run it a second time.
    const Callback cancel = std::exchange(m_cancelCallback, nullptr);
    ui::toast(tr("com.torecharge"));
    TroopsLayer* troops = MainScene::Instance()->m_troopsLayer;
    // A battle opens no shop: what waited for the price, such as the next search, is told that it was not paid.
    if (troops->m_inWar) return cancel.post();
    // A bought building has no server id until it is paid for, whether it is still in hand or waits for its price.
    for (Building* unpaid : troops->getChildrenBuilding()) {
        if (unpaid->getUid() == 0) unpaid->getOptUI()->cancel();
    }
    ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures);
}

void ResourceUsingForm::whenUserClickCanel() {
    m_cancelCallback.post();
}

void ResourceUsingForm::refreshMainUI() {
    auto* hud = MainScene::Instance()->mainUI();
    if (hud && hud->isVisible()) hud->refreshMainUI();
}

void ResourceUsingForm::refreshFightingUI() {
    auto* overlay = MainScene::Instance()->fightingInterface();
    if (overlay && overlay->isVisible()) overlay->initFightingBox(WarType::None);
}

void ResourceUsingForm::beginRequest(Callback ok, Callback cancel) {
    m_okCallback = std::move(ok);
    m_cancelCallback = std::move(cancel);
    m_foodLack = m_silverLack = 0;
}

void ResourceUsingForm::sendAfterPayments(std::function<void()> send) {
    // A count above zero means that a paid request has yet to go out, so this one queues up behind
    // it.
    if (m_ordersToSend > 0) return post(std::move(send));
    send();
}

void ResourceUsingForm::callBack() {
    ++m_ordersToSend;
    // Queued ahead of the ok callback: as long as the queue runs in order, that callback no longer
    // finds its own payment counted and can send at once through sendAfterPayments().
    post([this] { --m_ordersToSend; });
    postKeeping(m_okCallback, Vars::getInstance()->m_shareDp);
    // A paid request can no longer be cancelled.
    m_cancelCallback = nullptr;
}

void ResourceUsingForm::offerShortfall(int type, int amount) {
    const bool silver = type == ResourceType::Silver;
    // For a cost of 500 and a stock of 300 the lack is 200. It is recorded before the capacity
    // check, because the button of the storage message reads it to choose the building to point
    // at.
    const int lack = (silver ? m_silverLack : m_foodLack) = amount - *stockOf(type);
    // A cost of 1500 with room for 1000 could never be saved up, so the player is sent to the
    // storage instead of being offered a purchase.
    if (amount > capacityOf(type)) {
        whenUserClickCanel();
        return post([this, type] { storageNotEnough(type); });
    }
    m_yuanbaoNeeded = FormulaUtil::resouce2Yuanbao(lack);
    // A lack of food comes with the raid choice everywhere, a lack of silver only while the war
    // type is Home.
    const bool offersRaid = !silver || MainScene::Instance()->m_troopsLayer->m_warType == WarType::Home;
    const std::string key = silver ? "shop.buysivler" : "shop.buyfood";
    auto* box = ValidateBox::createWithResourceValidateBox(
        tr(key + ".title"), tr(key, m_yuanbaoNeeded, lack),
        offersRaid ? ValidateBox::Mode::RaidOrPay : ValidateBox::Mode::OneButton, ResourceType::Yuanbao,
        m_yuanbaoNeeded, payment());
    Navigator::show(box, false);
}

void ResourceUsingForm::offerWorker() {
    const auto* building = Util::getShortestTimeBuilding();
    // With no job to finish there is nothing to sell: no dialog opens, and neither callback runs.
    if (!building) return;
    m_yuanbaoNeeded = FormulaUtil::time2Yuanbao(building->getUpgradeFinishedTime());
    Navigator::show(
        ValidateBox::createWithResourceValidateBox(tr("shop.freeworker.title"), tr("shop.freeworker", m_yuanbaoNeeded),
                                                   ResourceType::Yuanbao, m_yuanbaoNeeded, payment()),
        false);
}

void ResourceUsingForm::hintRecharge(int amount) {
    Navigator::show(ValidateBox::create(tr("shop.buy.yuanbao.title"), tr("shop.buy.yuanbao", amount),
                                        ValidateBox::Mode::OneButton, {this, &ResourceUsingForm::toBuyYuanbao}),
                    false);
}

// The request uses up both the stock and the part bought.
void ResourceUsingForm::buyLack(int type, int lack) {
    constexpr int kShortfallPurchase = 0;
    // For a cost of 500 with 300 in stock, the stock drops to 0 and the missing 200 go to the
    // server call alone. They are never added to the stock, so the storages' capacity cannot cut
    // them.
    addResource(type, -*stockOf(type));
    DataInteraction::getInstance()->yuanbaoToResourceTime(playerDto().m_playerId, kShortfallPurchase, type, lack);
    const std::string item = tr("yuanbao.buyResource");
    AnalyticsItem::onPurchase(item, 1, FormulaUtil::resouce2Yuanbao(lack));
    AnalyticsItem::onUse(item, 1);
}

void ResourceUsingForm::storageNotEnough(int type) {
    Navigator::show(
        ValidateBox::create(tr("storage.not.enough.title"),
                            tr(type == ResourceType::Silver ? "storage.not.enough.silver" : "storage.not.enough.food"),
                            ValidateBox::Mode::OneButton, {this, &ResourceUsingForm::unitSelectedGuide4CallBack}));
}

void ResourceUsingForm::unitSelectedGuide4CallBack() const {
    // offerShortfall() fills one lack after both were cleared, so at most one branch applies to
    // its request.
    if (m_foodLack > 0) {
        ShowUtil::unitSelectedGuide(Code::FoodStorage);
    } else if (m_silverLack > 0) {
        ShowUtil::unitSelectedGuide(Code::SilverStorage);
    }
}

Callback ResourceUsingForm::payment() {
    return onBehalfOf(m_okCallback, [this] { thisResNotEnoughAndUseYuanbao(); });
}
