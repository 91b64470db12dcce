/*
 * Builds a shop card from its table row and carries the purchase through. Amounts and prices are
 * worked out anew at each call from the row and from what the player holds, so the same two
 * getters serve the face, the dialog and the payment. A tap passes the refusals and opens a
 * confirmation, whose callback checks the funds again before it spends yuanbao. Materials, pills
 * and resources are booked at once, a shield when its reply arrives, and real-money goods are
 * handed to the platform bridge.
 */
#include "social/shop/ShopGoodsItem.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "net/NotificationLayer.h"
#include "pub/OCBridge.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "social/ShopUtil.h"
#include "social/shop/Shields.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"

namespace {

// What the table's goods give, beside yuanbao, silver and food.
constexpr int kShield = 6;
constexpr int kMaterial = 7;
constexpr int kExpPill = 26;

// Codes of the two goods that refusalKey turns grey once the matching store has no room left.
constexpr int kFillTreasury = 10109;
constexpr int kFillGranary = 10110;
constexpr int kFirstShield = 10600;  // of kind 1
// Indexed by kind less one: code 10602 is sent as kind 3, and a reply of kind 3 is charged 60.
constexpr int kShieldPrices[] = {20, 30, 60, 100};
constexpr int kFirstYuanbaoPack = 10100;
// Indexed by the distance from kFirstYuanbaoPack, so the card with code 10102 listens for the
// third name.
constexpr const char* kPackNotifications[] = {"shopYiDieYuanBao", "shopYiWanYuanBao", "shopYiPanYuanBao",
                                              "shopYiGangYuanBao", "shopYiPenYuanBao"};

struct Question {
    int resourceType;
    const char* textKey;
    const char* titleKey;  // null: the name of the goods
};
constexpr Question kQuestions[] = {
    {ResourceType::Yuanbao, "shop.buyresource.yuanbao.tips", "shop.yuanbao.notenough"},
    {ResourceType::Silver, "shop.buyresource.silver.tips", "shop.silver.notenough"},
    {ResourceType::Food, "shop.buyresource.food.tips", "shop.food.notenough"},
    {kShield, "shop.buyresource.mianzhanpai.tips", nullptr},
    {kMaterial, "shop.buyresource.mianzhanpai.tips", "shop.exp.notenough"},
    {kExpPill, "shop.buyresource.mianzhanpai.tips", "shop.exp.notenough"},
};

// Treats whatever is not silver as food, so callers must pass one of the two.
int capacityOf(int resourceType) {
    const int storage = resourceType == ResourceType::Silver ? Code::SilverStorage : Code::FoodStorage;
    return Util::getTotalStroageAmount(storage, resourceType);
}

// Clamped so that holdings above capacity leave no negative room: 1200 held against a capacity of
// 1000 gives 0, not -200.
int roomFor(int resourceType) {
    const int held = resourceType == ResourceType::Silver ? playerDto().m_silver : playerDto().m_food;
    return std::max(capacityOf(resourceType) - held, 0);
}

void book(int resourceType, int delta) {
    ResourceUsingForm::getInstance()->addResource(resourceType, delta);
}

}  // namespace

// The base init must come first, since it stores the m_code that isGray reads, and m_row must be
// filled before the price and the face are made from it.
bool ShopGoodsItem::init(int code) {
    ShopMenuItem::init(code);
    m_row = infos().shopInfo->getShopModelData(code);
    Sprite* face = ShopUtil::getItemBg(isGray());
    addTitle(face, 22);
    m_priceLabel = addPrice(face, m_row.costType, getCostNum(), resIsEnough());
    m_row.resourceType == kShield ? dressShield(face) : dressGoods(face);
    addButton(face, {this, &ShopGoodsItem::buyTreasureOrProtection});
    return true;
}

void ShopGoodsItem::dressShield(Node* face) {
    ui::holding(face, Sprite::create(fmt::format("{}-1.png", m_code)), {0, 26});
    addTime(face, tr("shop.build.hour", getRecieveNum()));
}

// Sets m_amountLabel on the branch for countable resources alone. It stays null for materials and
// pills, which the purchase callback sends to buyItem and not to buyResource, where the label is
// written.
void ShopGoodsItem::dressGoods(Node* face) {
    const Vec2 amountAt{face->width() / 2, 140};
    if (m_row.resourceType == kMaterial || m_row.resourceType == kExpPill) {
        face->place(ShopUtil::getHeroFragSprite(m_code, isGray()), {.at = face->centre() + Vec2{0, 45}, .scale = 1.3f});
        face->place(ui::label(tr(m_row.resourceType == kMaterial ? "shop.hero.skill.exp" : "shop.hero.exp"),
                              {.size = 20, .color = {29, 101, 139}, .stroke = 0, .maxWidth = 212}),
                    {.at = amountAt});
    } else {
        ui::holding(face, ui::picture(fmt::format("{}-1.png", m_code), isGray()), {0, 54});
        m_amountLabel = ui::digits(getRecieveNum(), {.size = 32, .color = {15, 104, 115}, .outline = kWhite});
        face->place(ui::row({CommponentGen::newPriceIcon(m_row.resourceType), m_amountLabel}), {.at = amountAt});
    }
    // The bonus has a line of its own because getRecieveNum leaves it out; buyResource adds it
    // when booking.
    if (m_row.freeGive != 0) {
        face->place(
            ui::digits(fmt::format("+{}", m_row.freeGive), {.size = 27, .color = {246, 115, 74}, .outline = kWhite}),
            {.at = {face->width() / 2, kNoteHeight}});
    }
    if (Util::getVIPLevel() < vipLevelNeeded()) {
        addCondition(face, tr("shop.unavailable.building", vipLevelNeeded()), kNoteHeight);
    }
}

bool ShopGoodsItem::isStored() const {
    return m_row.resourceType == ResourceType::Silver || m_row.resourceType == ResourceType::Food;
}

// Goods that are not stored give the row's quantity as it stands. For silver and food the quantity
// is a share of total capacity, and exactly 1 means a fill: with a capacity of 10000 and 7500
// held, 1 gives 2500, while 0.5 gives 5000 whatever is held.
int ShopGoodsItem::getRecieveNum() const {
    if (!isStored()) return static_cast<int>(m_row.quantity);
    if (m_row.quantity == 1) return roomFor(m_row.resourceType);
    return static_cast<int>(static_cast<float>(capacityOf(m_row.resourceType)) * m_row.quantity);
}

// Stored goods are priced by the amount they would give now, so the price of a fill moves with the
// store. For discounted yuanbao, adding 50 before the division rounds to the nearest whole: 75
// percent of 30 is 22.5 and comes out as 23.
int ShopGoodsItem::getCostNum() const {
    if (isStored()) return FormulaUtil::resouce2Yuanbao(getRecieveNum());
    if (m_row.resourceType != ResourceType::Yuanbao || !m_row.isDiscount) return m_row.price;
    return (m_row.percent * m_row.price + 50) / 100;
}

// Yuanbao is the one currency tested here; a price in another counts as affordable.
bool ShopGoodsItem::resIsEnough() const {
    return m_row.costType != ResourceType::Yuanbao || playerDto().m_gold >= getCostNum();
}

int ShopGoodsItem::vipLevelNeeded() const {
    return infos().buildingsInfo->getBuildingModelData(m_code, 1).vipLevel;
}

// Goes by m_code and the player's present state, so the answer can change while the card is on
// view. The returned views point at string literals and outlive the call.
std::string_view ShopGoodsItem::refusalKey() const {
    if (m_code == kFillTreasury && roomFor(ResourceType::Silver) == 0) return "shop.silver.full.tishi";
    if (m_code == kFillGranary && roomFor(ResourceType::Food) == 0) return "shop.food.full.tishi";
    if (Const::isExpPill(m_code) && Database::getInstance()->itemCount(m_code) >= Const::kMaxExpPills) {
        return "jingyandan.count.limit.text";
    }
    if (Const::isMaterial(m_code) && Util::getVIPLevel() < vipLevelNeeded()) return "shop.unavailable.tishi";
    return {};
}

std::string ShopGoodsItem::shieldRefusal() const {
    return m_row.resourceType == kShield ? Shields::words(Shields::refusal()) : std::string();
}

void ShopGoodsItem::buyTreasureOrProtection() {
    NewGuideTouchHandle::removeAchivementGuiderView();
    if (isGray()) return ui::toast(tr(refusalKey()));
    if (const std::string refusal = shieldRefusal(); !refusal.empty()) return ui::toast(refusal);
    std::string title, text;
    // A resource type with no row in kQuestions leaves title and text empty, and the dialog opens
    // with the price alone.
    if (const auto* question = std::ranges::find(kQuestions, m_row.resourceType, &Question::resourceType);
        question != std::end(kQuestions)) {
        const std::string name = Util::aiCode2Name(m_code);
        title = question->titleKey ? tr(question->titleKey) : name;
        text = tr(question->textKey, name);
    }
    auto* box = ValidateBox::createWithResourceValidateBox(title, text, m_row.costType, getCostNum(),
                                                           {this, &ShopGoodsItem::buyTreasureOrProtectionCallBack});
    box->setCustomerDefinePriority(TouchPriority::kPanelButton);
    Navigator::show(box, false);
}

// Runs when the dialog is confirmed, which may be well after the tap, so the funds and the
// shield's refusal are tested again on the current state.
void ShopGoodsItem::buyTreasureOrProtectionCallBack() {
    if (m_row.costType == CommponentGen::kRealMoney) return OCBridge::buy(m_code);
    if (m_row.costType != ResourceType::Yuanbao) return;
    if (!resIsEnough()) return ui::toast(tr("shop.yuanbao.notenough"));
    if (m_row.resourceType == kShield) {
        if (const std::string refusal = shieldRefusal(); !refusal.empty()) return ui::toast(refusal);
        // Counted at once, so that taps quicker than the reply cannot pass the day's limit.
        --playerDto().m_guardBuyCount;
        // The handler is static and bound to no card, so the reply is dealt with even if this card
        // is gone by then.
        DataInteraction::getInstance()->buyGood(m_code - kFirstShield + 1,
                                                Callback::unbound([] { buyShopItemCallBack(); }));
    } else if (m_row.resourceType == kMaterial || m_row.resourceType == kExpPill) {
        buyItem();
    } else {
        buyResource();
    }
    ShopMainDisplay::refreshOpenShop();
}

void ShopGoodsItem::buyItem() const {
    DataInteraction::getInstance()->sendBuyMaterial(m_code);
    book(ResourceType::Yuanbao, -m_row.price);
    Database::getInstance()->addItem(m_code, getRecieveNum());
    ui::toast(tr("shop.purchase.secceed"));
}

// Amount and cost are both taken before the goods are booked, as both follow the room left: after
// a fill of 2500 they would come out as if nothing had been bought. The labels are renumbered
// last, from the new holdings.
void ShopGoodsItem::buyResource() {
    constexpr int kShopPack = 1;
    const int amount = getRecieveNum() + m_row.freeGive;
    book(ResourceType::Yuanbao, -getCostNum());
    book(m_row.resourceType, amount);
    DataInteraction::getInstance()->yuanbaoToResourceTime(playerDto().m_playerId, kShopPack, m_row.resourceType,
                                                          amount);
    m_priceLabel->setNumber(getCostNum());
    m_amountLabel->setNumber(getRecieveNum());
}

// Reads the reply from Database. The seconds are stored before the kind is tested, so a refusal
// updates guradTime too. A static method has no m_row, hence the price by kind from kShieldPrices.
void ShopGoodsItem::buyShopItemCallBack() {
    const Database* database = Database::getInstance();
    const int kind = database->m_buyGoodsCode;
    playerDto().guradTime = database->m_buyGoodsSeconds;
    // A refusal comes back as kind 0, and the purchase counted at the tap did not happen.
    if (kind < 1 || kind > std::ssize(kShieldPrices)) {
        ++playerDto().m_guardBuyCount;
        return;
    }
    book(ResourceType::Yuanbao, -kShieldPrices[kind - 1]);
    MainUILayer* hud = MainScene::Instance()->mainUI();
    hud->setGuardTime();
    hud->startGuardCountdown();
    if (ShopMainDisplay::refreshOpenShop()) ui::toast(tr("shop.purchase.secceed"));
}

void ShopGoodsItem::purchaseSecceed() {
    ShopMainDisplay::refreshOpenShop();
    NotificationLayer::getInstance()->setPurchasing(false);
}

// Codes 10100 to 10104 subscribe and the rest leave at the range test. The base class's onExit
// ends the subscription.
void ShopGoodsItem::onEnter() {
    const int pack = m_code - kFirstYuanbaoPack;
    if (pack < 0 || pack >= std::ssize(kPackNotifications)) return;
    Notifications::observe(kPackNotifications[pack], {this, [] { purchaseSecceed(); }});
}
