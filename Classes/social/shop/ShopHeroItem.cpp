/*
 * Shows one offer of a special shop and sells it. A tap leads to a confirmation, or to the shop's
 * refresh offer if the card is sold; confirming pays through the panel, reports the purchase, adds
 * the goods to the local Database and redraws the card as sold. The card works on its own copy of
 * the offer, so the shared list of the black market has to be marked separately.
 */
#include "social/shop/ShopHeroItem.h"

#include "data/rules/Const.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "social/ShopHeroPanel.h"
#include "social/ShopUtil.h"
#include "ui/Ui.h"

namespace {

constexpr Size kSize{230, 380};
constexpr Color kInk{7, 83, 92};

// A currency without a case gives an empty text.
std::string lackOf(int currency) {
    switch (currency) {
        case ShopUtil::kArenaCoin: return tr("shop.buy.frag.no.enough");
        case ShopUtil::kGloryCoin: return tr("shop.buy.glory.no.enough");
        case ResourceType::Yuanbao: return tr("shop.buy.gold.no.enough");
        case ResourceType::Silver: return tr("shop.buy.silver.no.enough");
        default: return "";
    }
}

}  // namespace

// The face is created once and handed over as the button's look; later changes go through dress,
// which swaps its children and keeps the node.
bool ShopHeroItem::init(ShopHeroPanel* shop, const _BackMarketItem& offer) {
    m_shop = shop;
    m_offer = offer;
    m_face = Node::create(kSize);
    setLook(m_face);
    setTouchMutex(shop);
    onClick({this, &ShopHeroItem::buttonCallback});
    dress();
    return true;
}

void ShopHeroItem::dress() {
    const float middle = kSize.width / 2;
    const int code = getCode();
    // Clearing first lets dress run again and again without stacking widgets on the old ones.
    m_face->removeAllChildren();
    ui::holding(m_face, ShopUtil::getItemBg(getBuyState()));
    m_face->place(ui::label(getTitle(), {.size = 26, .color = kInk, .stroke = 0, .maxWidth = 206}),
                  {.at = {middle, kSize.height - 36}});
    m_face->place(ui::row({ShopUtil::getHeroFragSprite(code, getBuyState()),
                           ui::digits(fmt::format("X{}", getNum()), {.color = kInk, .stroke = 0})}),
                  {.at = {middle, 245}});
    m_face->place(ShopUtil::getDescripeWight(code), {.at = {middle, 140}});
    m_face->place(ShopUtil::getHeroFragNumLabel(code), {.at = {middle, 94}});
    m_face->place(ShopUtil::getCostWiget(getCost(), getResType()), {.at = {middle, 46}});
    if (getBuyState()) m_face->place(Sprite::create("sold-out.png"), {.at = {kSize.width - 62, kSize.height - 84}});
}

// Marks this card's copy alone; reportPurchase records the sale in Database.
void ShopHeroItem::changeToGray() {
    m_offer.bought = 1;
    dress();
}

void ShopHeroItem::changeToNormal() {
    m_offer.bought = 0;
    dress();
}

// Decided by exclusion: a code that is neither a material nor a pill counts as a hero's fragments.
bool ShopHeroItem::isSouls() const {
    return !Const::isMaterial(getCode()) && !Const::isExpPill(getCode());
}

std::string ShopHeroItem::getTitle() const {
    const std::string name = Util::aiCode2Name(getCode());
    return isSouls() ? tr("shop.hero.souls.of", name, tr("btn.frag.hero")) : name;
}

// For fragments the number in the question is how many are still missing before this purchase:
// with 30 needed and 12 held it is 18, and with 35 held it stops at 0.
std::string ShopHeroItem::question() const {
    const int code = getCode();
    if (!isSouls()) return tr(Const::isMaterial(code) ? "shop.buy.matrail.text" : "shop.buy.jyd.text", getNum());
    return tr(ShopUtil::isHaveTheHero(code) ? "shop.buy.frag.shengxing.text" : "shop.buy.frag.zhaohuan.text",
              std::max(0, ShopUtil::getMaxFragNum(code) - ShopUtil::getCurFragNum(code)));
}

// The pill limit is tested before the sold state, so at the limit even a sold pill card answers
// with the limit text and does not offer a refresh.
void ShopHeroItem::buttonCallback() {
    if (m_shop->isClosing()) return;
    if (Const::isExpPill(getCode()) && ShopUtil::getCurFragNum(getCode()) >= Const::kMaxExpPills) {
        return ui::toast(tr("jingyandan.count.limit.text"));
    }
    if (getBuyState()) return m_shop->refreshCallback("shop.hero.buy.refresh");
    ui::confirm(tr("shop.buy.frag.title", getTitle()), question(), {this, &ShopHeroItem::buyCallback});
}

// The coins are tested here and not at the tap, so a player short of them still sees the question
// first. Nothing is paid or reported unless that test passes.
void ShopHeroItem::buyCallback() {
    if (!ShopHeroPanel::isCoinEnough(getResType(), getCost())) return ui::toast(lackOf(getResType()));
    m_shop->purchaseCoin(getResType(), getCost());
    reportPurchase();
    Database::getInstance()->addItem(getCode(), getNum());
    changeToGray();
    ui::toast(tr("shop.purchase.secceed"), kWhite);
    ui::playClick();
}

// Outside the black market a sale is remembered as a pair of shop type and code. In the black
// market the first entry with this code is marked as bought; the list may have been replaced since
// the card was made, so finding no entry is allowed for.
void ShopHeroItem::reportPurchase() const {
    Database* database = Database::getInstance();
    const int type = m_shop->getShopType();
    if (type != ShopHeroPanel::kBlackMarket) {
        DataInteraction::getInstance()->requestShopHeroBuy(type, getCode());
        return database->shopHeroBuyStates.push_back({type, getCode()});
    }
    DataInteraction::getInstance()->requestBackMarketBuy(type, getCode());
    const auto entry = std::ranges::find(database->backMarketItems, getCode(), &_BackMarketItem::code);
    if (entry != database->backMarketItems.end()) entry->bought = 1;
}
