/*
 * Runs the hero shop, the glory shop and the black market in one panel, told apart by m_type.
 * offers() brings their goods into one list, from which cards are built as the strip scrolls. A
 * scheduled clock brings the free refresh to the first two and counts down to the closing of the
 * black market. A paid refresh goes from the question through the payment to refresh(), which
 * resets the purchases in the database, the cards and the counters together.
 */
#include "social/ShopHeroPanel.h"

#include "data/rules/SideShops.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "engine/base/Clock.h"
#include "modes/RankUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "social/ShopUtil.h"
#include "social/shop/ShopHeroItem.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "units/Surroundings.h"

namespace {

constexpr Size kSlot{260, 420};
constexpr float kBarHeight = 62;
// Shorter than a second, so that the clock normally meets the exact second at which the free
// refresh is due.
constexpr float kClockSeconds = 0.8f;
// Indexed by type - kHeroShop, so the order must follow the shop types, whose values have to be
// consecutive.
constexpr const char* kTitles[] = {"shop.hero.title", "shop.glory.title", "shop.backmarket.title"};

int coinOf(int shopType) {
    // The black market has no coin of its own here: its goods carry their currencies, and both
    // callers ask only for the other two shops.
    return shopType == ShopHeroPanel::kHeroShop ? ShopUtil::kArenaCoin : ShopUtil::kGloryCoin;
}

Sprite* getCoinLogo(int currency) {
    if (currency == ShopUtil::kArenaCoin) return ui::picture("jjc-coin.png");
    if (currency == ShopUtil::kGloryCoin) return ui::picture("glory-coin.png");
    return ui::fitted(currency == ResourceType::Silver ? "com_silver.png" : "com_gold.png", {52, 52});
}

std::tm localNow() {
    return Clock::localTime(StringUtil::getSecondsServerCurrentTime());
}

}  // namespace

bool ShopHeroPanel::init(int type) {
    // An unknown type is turned away before it can index kTitles.
    if (type < kHeroShop || type > kBlackMarket) return false;
    m_type = type;
    addBackground(CommponentGen::newBgImgForShop(ui::kFullWindow.width, ui::kFullWindow.height));
    addTitle(tr(kTitles[type - kHeroShop]));
    addCloseButton();
    place(ui::textButton(tr("shop.hero.refresh"), {this, [this] { refreshCallback("shop.hero.refresh.text"); }},
                         {.size = {125, 60}, .mutex = this}),
          {.at = {width() - 100, kBarHeight}});
    m_timeLabel = place(ui::label("", {.size = 22, .maxWidth = 290}),
                        {.at = {width() - 175, kBarHeight}, .anchor = Anchor::Right});
    if (type == kBlackMarket) {
        addCounter(ResourceType::Yuanbao, 150);
        addCounter(ResourceType::Silver, 380);
    } else {
        place(ui::button("com_back.png", {this, &ShopHeroPanel::back}, {.mutex = this}), {.at = {75, height() - 43}});
        addCounter(coinOf(type), 150);
        // Before the free hour the next refresh is still today's; from that hour on it is
        // tomorrow's.
        showNextRefresh(localNow().tm_hour < SideShops::kFreeRefreshHour);
    }
    addStrip();
    // This comes after addStrip because it walks the cards in m_strip as well as the counters,
    // which were created without a figure.
    updateCoinNum();
    setCustomerDefinePriority(TouchPriority::kHud);
    schedule(&ShopHeroPanel::refreshLeftTime, Timing{.interval = kClockSeconds, .delay = 0});
    return true;
}

// The black market's goods are stored complete. For the other two shops each is put together from
// its table row, and it counts as bought if the database holds a purchase with the same shop type
// and code, since one code may be sold in both shops.
std::vector<_BackMarketItem> ShopHeroPanel::offers() const {
    const Database* database = Database::getInstance();
    if (m_type == kBlackMarket) return database->backMarketItems;
    std::vector<_BackMarketItem> list;
    for (const int code : infos().shopHeroFrag->getAllFragAvaliable(m_type)) {
        const ShopFragData* row = infos().shopHeroFrag->getShopFrag(code, m_type);
        const bool bought = std::ranges::any_of(database->shopHeroBuyStates, [&](const _ShopHeroBuyState& sold) {
            return sold.shopType == m_type && sold.code == code;
        });
        list.push_back({code, row->num, row->cost, coinOf(m_type), bought});
    }
    return list;
}

void ShopHeroPanel::addCounter(int currency, float x) {
    place(Sprite::create("shop_main_text_bg.png"), {.at = {x, kBarHeight}});
    place(getCoinLogo(currency), {.at = {x - 84, kBarHeight}});
    m_counters.emplace_back(currency,
                            place(ui::digits("", {.size = 26, .maxWidth = 130}), {.at = {x + 10, kBarHeight}}));
}

void ShopHeroPanel::addStrip() {
    m_strip = ScrollView::create({width() - 50, kSlot.height}, ScrollView::Direction::Horizontal);
    // The container gets its full width at once, one slot for each offer, although the cards come
    // later.
    m_strip->setContainerSize({kSlot.width * static_cast<float>(offers().size()), kSlot.height});
    m_strip->setTouchPriority(TouchPriority::kPanelButton);
    m_strip->onScroll({this, &ShopHeroPanel::updateItem});
    place(m_strip, {.at = {25, (height() - kSlot.height) / 2}});
    updateItem();
}

// Builds the cards that have come into view.
void ShopHeroPanel::updateItem() {
    const std::vector<_BackMarketItem> goods = offers();
    const float left = -m_strip->getContentOffset().x;
    // The offset turns negative as the strip moves on. With left at 300 and a strip 850 wide,
    // slots 300 / 260 = 1 to 1150 / 260 = 4 are in view. Without goods last is -1 and the loop
    // does not run.
    const int last =
        std::min(static_cast<int>((left + m_strip->width()) / kSlot.width), static_cast<int>(goods.size()) - 1);
    Node* cards = m_strip->getContainer();
    for (int i = std::max(static_cast<int>(left / kSlot.width), 0); i <= last; ++i) {
        // The tag is the card's index in offers() and also shows that it has been built, so cards
        // are kept once made and the order of the goods must not change while the panel is open.
        if (cards->getChildByTag(i)) continue;
        cards->place(make<ShopHeroItem>(this, goods[static_cast<size_t>(i)]),
                     {.at = {kSlot.width * (static_cast<float>(i) + 0.5f), kSlot.height / 2}, .z = 1, .tag = i});
    }
}

int ShopHeroPanel::getCoinNum(int currency) {
    const PlayerDto& player = playerDto();
    switch (currency) {
        case ResourceType::Yuanbao: return player.m_gold;
        case ResourceType::Silver: return player.m_silver;
        case ResourceType::Food: return player.m_food;
        case ShopUtil::kArenaCoin: return player.m_heroCoin;
        case ShopUtil::kGloryCoin: return player.m_gloryCoin;
        // A currency not listed counts as 0, so isCoinEnough refuses any positive price in it.
        default: return 0;
    }
}

// Arena and glory coins are taken straight from the player's data; other currencies go through
// ResourceUsingForm as a negative addition. Counters and cards are then brought up to date, as a
// lower balance may change how a card looks.
void ShopHeroPanel::purchaseCoin(int currency, int amount) {
    if (currency == ShopUtil::kArenaCoin) {
        playerDto().m_heroCoin -= amount;
    } else if (currency == ShopUtil::kGloryCoin) {
        playerDto().m_gloryCoin -= amount;
    } else {
        ResourceUsingForm::getInstance()->addResource(currency, -amount);
    }
    updateCoinNum();
}

void ShopHeroPanel::updateCoinNum() {
    for (const auto& [currency, label] : m_counters) label->setString(std::to_string(getCoinNum(currency)));
    // The cast is unchecked, so nothing but ShopHeroItem may be put into the strip's container.
    for (Node* card : m_strip->getContainer()->getChildren()) static_cast<ShopHeroItem*>(card)->dress();
}

// Returns a reference so that refresh() can raise the count in the player's data. It is const
// because the panel itself does not change.
int& ShopHeroPanel::refreshCount() const {
    PlayerDto& player = playerDto();
    if (m_type == kBlackMarket) return player.m_blackMarketRefreshCount;
    return m_type == kHeroShop ? player.m_heroShopRefreshCount : player.m_gloryShopRefreshCount;
}

int ShopHeroPanel::getCostForRefresh() const {
    // The price follows from the refreshes already made, so the question and the payment name the
    // same one as long as the count does not change between them.
    return SideShops::refreshPrice(refreshCount());
}

void ShopHeroPanel::refreshCallback(std::string_view questionKey) {
    if (isClosing()) return;
    ui::confirm(tr("shop.hero.refresh.title"), tr(questionKey, getCostForRefresh()),
                {this, &ShopHeroPanel::refreshConfirm});
}

void ShopHeroPanel::refreshConfirm() {
    // The price is worked out before refresh() raises the count, so the player pays what the
    // question named.
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao, getCostForRefresh(),
                                                  {this, [this] { refresh(false); }});
}

// The free refresh comes only from the clock of the hero and glory shops. It sets both their
// counts back to 0, which returns the price to its starting point, and sends no request from here.
void ShopHeroPanel::refresh(bool free) {
    ++refreshCount();
    if (free) {
        playerDto().m_heroShopRefreshCount = playerDto().m_gloryShopRefreshCount = 0;
        showNextRefresh(false);
    } else if (m_type == kBlackMarket) {
        DataInteraction::getInstance()->requestBackMarketRefresh();
    } else {
        DataInteraction::getInstance()->requestShopHeroRefresh(m_type);
    }
    Database* database = Database::getInstance();
    if (m_type == kBlackMarket) {
        for (_BackMarketItem& entry : database->backMarketItems) entry.bought = 0;
    } else {
        // Only this shop's purchases are forgotten. Cards built later read offers() and so appear
        // unsold, while those already built are reset by the loop below.
        std::erase_if(database->shopHeroBuyStates,
                      [this](const _ShopHeroBuyState& sold) { return sold.shopType == m_type; });
    }
    for (Node* card : m_strip->getContainer()->getChildren()) static_cast<ShopHeroItem*>(card)->changeToNormal();
    updateCoinNum();
}

void ShopHeroPanel::showNextRefresh(bool today) {
    m_timeLabel->setString(tr("shop.hero.next.refresh.time", tr(today ? "shop.hero.today" : "shop.hero.tomorrow")));
}

void ShopHeroPanel::refreshLeftTime() {
    if (m_type != kBlackMarket) {
        const std::tm time = localNow();
        if (time.tm_hour == SideShops::kFreeRefreshHour && time.tm_min == 0 && time.tm_sec == 0) refresh(true);
        return;
    }
    const int left = Database::getInstance()->m_blackMarketDeadline - StringUtil::getSecondsServerCurrentTime();
    // A deadline of 0, as closeBlackMarket leaves it, also counts as run out.
    if (left <= 0) return closeBlackMarket();
    m_timeLabel->setString(tr("shop.backkarket.leave", StringUtil::second2DetailClock(left)));
}

void ShopHeroPanel::closeBlackMarket() {
    Database* database = Database::getInstance();
    // The database is cleared and the main screen told before the panel closes, so neither still
    // offers a market that has ended.
    database->m_blackMarketState = database->m_blackMarketDeadline = 0;
    database->backMarketItems.clear();
    mainScene().mainUI()->backMarketDisappeared();
    close();
}

void ShopHeroPanel::back() {
    // The black market gets no back button, so any type but the hero shop means the glory shop
    // here.
    m_type == kHeroShop ? ShowUtil::showCompetition() : ShowUtil::showRankPanel(RankTab::Glory);
}

void ShopHeroPanel::close() {
    // The clock stops first, so it cannot refresh or close the shop again while it is going away.
    unschedule(&ShopHeroPanel::refreshLeftTime);
    MenuBase::close();
    for (MenuBase* panel : Navigator::panels()) {
        // Open confirmation boxes are closed along with the shop, so that a question about it does
        // not stay behind.
        if (dynamic_cast<ValidateBox*>(panel)) panel->close();
    }
}
