/*
 * Writes the player's state into the HUD's widgets and decides which of them are visible.
 * refreshMainUI shows the whole state at once, and the single setters serve smaller changes.
 * Silver and food both go through rollStock, which can also cut the player's stored amount down to
 * the capacity. Widgets are found by their HudTag, so they must have been built before these
 * methods run. Showing the HUD turns on the permanent widgets directly, while the others depend on
 * the town hall's level or on existing war reports.
 */
#include "ui/MainUILayer.h"

#include <ranges>

#include "social/shop/ShopCatalogue.h"

#include <algorithm>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/NumberScroll.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/Navigator.h"
#include "scene/TroopsLayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"

namespace {

constexpr float kRollSeconds = 0.5f;
// One tag for each digit place, so that refreshVIP can find and remove the old pictures.
constexpr int kVipDigitTags[] = {100, 200};
constexpr int kShopDotTag = 1000002;

// The town-hall levels that open features.
constexpr int kInvasionLevel = 4;
constexpr int kRankingLevel = 5;
constexpr int kStrongerLevel = 5;
constexpr int kArenaLevel = 6;

constexpr int kResourceWidgets[] = {HudTag::kYuanbao, HudTag::kShield, HudTag::kFood, HudTag::kSilver};
constexpr int kAlwaysOffered[] = {HudTag::kWar,         HudTag::kShop,       HudTag::kPower,  HudTag::kShield,
                                  HudTag::kYuanbao,     HudTag::kFood,       HudTag::kSilver, HudTag::kTasks,
                                  HudTag::kSettings,    HudTag::kActivities, HudTag::kChat,   HudTag::kRecruit,
                                  HudTag::kFirstCharge, HudTag::kVip,        HudTag::kBag};
// Each of these has a condition of its own, so showing the HUD must test them and not simply turn
// them on. Hiding needs no test.
constexpr int kSometimesOffered[] = {HudTag::kWarReports, HudTag::kRanking, HudTag::kStronger, HudTag::kInvasion,
                                     HudTag::kArena};

int townHallLevel() {
    return Vars::getInstance()->m_townHallLevel;
}

// Decorations and the like do not call for the player's attention.
bool mayBuildMore() {
    return std::ranges::any_of(std::views::iota(0, ShopCatalogue::kCategoryCount),
                               [](int category) { return ShopCatalogue::roomFor(category) > 0; });
}

}  // namespace

MainUILayer* MainUILayer::Instance() {
    return singleton<MainUILayer>();
}

// Defined here because the header only declares NumberScroll, while destroying the Ref in StockBar
// needs the whole type.
MainUILayer::~MainUILayer() = default;

bool MainUILayer::init() {
    initUI();
    return true;
}

int MainUILayer::silverCapacity() {
    return Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver);
}

int MainUILayer::foodCapacity() {
    return Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food);
}

void MainUILayer::refreshMainUI() {
    const PlayerDto& player = playerDto();
    setMaxFood(foodCapacity());
    setMaxSilver(silverCapacity());
    setFightingPower();
    setPlayerName();
    refreshVIP();
    setGuardTime();
    setWorker();
    setSilver(player.m_silver);
    setGolry(player.m_glory);
    setFood(player.m_food);
    setGold(player.m_gold);
}

void MainUILayer::setFightingPower() {
    m_powerLabel->setNumber(playerDto().m_fightingPower);
}

void MainUILayer::setPlayerName() {
    m_nameLabel->setText(playerDto().m_playerName);
}

void MainUILayer::setGuardTime() {
    const int seconds = playerDto().guradTime;
    m_shieldLabel->setText(seconds > 0 ? StringUtil::second2Clock(seconds) : tr("mainLayer.null"));
}

void MainUILayer::setSilver(int value) {
    // The player's own field goes in by reference, so that rollStock can trim it.
    rollStock(m_silver, value, silverCapacity(), playerDto().m_silver);
}

void MainUILayer::setFood(int value) {
    rollStock(m_food, value, foodCapacity(), playerDto().m_food);
}

// Rolls a stock's number and bar to a new value. stock is written only on overflow: with a
// capacity of 1000, a value of 1200 sets it to 1000, but a value of 800 leaves it as it was. A
// caller with a new amount therefore has to store it in the player's data itself.
void MainUILayer::rollStock(StockBar& widget, int value, int capacity, int& stock) {
    // Changes only the maximum and keeps the value shown, so that the roll starts from there.
    widget.bar->setValue(widget.bar->getValue(), capacity);
    // Made on first use and then kept, so later calls roll on with the same object.
    if (!widget.scroll)
        widget.scroll = NumberScroll::create(widget.amount, widget.icon, NumberScroll::Layout::AsPlaced, widget.bar);
    if (value > capacity) stock = capacity;
    widget.scroll->setValue(std::min(value, capacity), kRollSeconds);
}

void MainUILayer::setGold(int value) {
    m_goldLabel->setNumber(value);
}

void MainUILayer::setMaxSilver(int capacity) {
    m_silver.capacity->setText(tr("mainLayer.maxLabelStr", capacity));
}

void MainUILayer::setMaxFood(int capacity) {
    m_food.capacity->setText(tr("mainLayer.maxLabelStr", capacity));
}

void MainUILayer::setWorker() {
    // A town without this building has nowhere to show the count, so nothing happens.
    if (Building* house = troopsLayer().getFirstBuilding(Code::WomanHouse)) {
        AIUtil::onTopTips(house, fmt::format("{}/{}", Util::freeWorkers(), Util::getMaxWorkers()), "worker_icon.png");
    }
}

void MainUILayer::setGolry(int glory) {
    Building* hall = troopsLayer().getFirstBuilding(Code::TownHall);
    if (!hall) return;
    // The rank's pictures follow from the honour, while the number shown is the glory passed in.
    const rankWSRYReward& rank = infos().randWSRYReward->getRankData(playerDto().m_honor);
    if (rank.level == 0) return AIUtil::onTopTips(hall, std::to_string(glory), "rank_icon.png");
    AIUtil::onTopTips(hall, std::to_string(glory), fmt::format("glory_{}.png", rank.level),
                      fmt::format("com_glory_small_type{}.png", 4 - rank.type));
}

void MainUILayer::refreshVIP() {
    Button* button = getButton(HudTag::kVip);
    // The old digits go first; otherwise new ones would pile up on them, and a second digit would
    // outlive a drop below level 10.
    for (int tag : kVipDigitTags) button->removeChildByTag(tag);
    const auto addDigit = [button](int digit, float x, int tag) {
        button->place(Sprite::create(fmt::format("vip_buttonbg_{}.png", digit)), {.at = {x, 26}, .z = 1, .tag = tag});
    };
    const int level = Util::getVIPLevel();
    // A single digit sits at 66, between the places of a pair. Level 12 draws a 1 at 60 and a 2 at
    // 69; the leading 1 is fixed, so this layout serves levels 10 to 19.
    if (level <= 9) return addDigit(level, 66, kVipDigitTags[0]);
    addDigit(1, 60, kVipDigitTags[0]);
    addDigit(level - 10, 69, kVipDigitTags[1]);
}

void MainUILayer::showWidget(int tag, bool visible) {
    // A widget that is not there is passed over, so callers need not check for it.
    if (Node* widget = getChildByTag(tag)) widget->setVisible(visible);
}

void MainUILayer::setAllMainUIVisible(bool visible) {
    for (int tag : kAlwaysOffered) showWidget(tag, visible);
    if (!visible) {
        for (int tag : kSometimesOffered) showWidget(tag, false);
        return;
    }
    // The guide shows these two bars without their buy buttons.
    for (Node* bar : {m_food.bar, m_silver.bar}) bar->getChildByTag(HudTag::kBuyButton)->setVisible(true);
    // Only ever turns the button on; with no records it stays as it was.
    if (!Database::getInstance()->defendRecords.empty()) showWidget(HudTag::kWarReports, true);
    applyLevelGates();
}

void MainUILayer::setMainUIFoodSilverWidgetVisible(bool visible) {
    for (Node* bar : {m_food.bar, m_silver.bar}) {
        bar->setVisible(visible);
        // The buttons stay hidden until setAllMainUIVisible(true) brings them back.
        if (visible) bar->getChildByTag(HudTag::kBuyButton)->setVisible(false);
    }
}

void MainUILayer::applyLevelGates() {
    refreshWithRankingListBtn();
    refreshMakeStrongerBtn();
    refreshCompetitionBtn();
}

void MainUILayer::refreshWithRankingListBtn() {
    const bool open = townHallLevel() >= kRankingLevel;
    Log::write("Rank Button visual :{}", open);
    showWidget(HudTag::kRanking, open);
}

void MainUILayer::refreshMakeStrongerBtn() {
    showWidget(HudTag::kStronger, townHallLevel() >= kStrongerLevel);
    // The invasion opens at level 4, one level before the advice button above.
    showWidget(HudTag::kInvasion, townHallLevel() >= kInvasionLevel);
}

void MainUILayer::refreshCompetitionBtn() {
    showWidget(HudTag::kArena, townHallLevel() >= kArenaLevel);
}

void MainUILayer::updateShopBtState() {
    Node* shop = getChildByTag(HudTag::kShop);
    // Removed before the check, so that the dot vanishes when nothing is left to build and
    // repeated calls do not stack dots.
    shop->removeChildByTag(kShopDotTag);
    if (!mayBuildMore()) return;
    Sprite* dot = Sprite::create("com_tishi_round.png");
    // Half the dot's size is taken off the top right corner, which leaves the dot just inside it.
    shop->place(dot, {.at = Vec2(shop->width(), shop->height()) - dot->centre(), .z = 11, .tag = kShopDotTag});
}

Button* MainUILayer::getButton(int tag) const {
    const Node* widget = getChildByTag(tag);
    // Null when the widget is absent, as it may be for a tag that has not been built.
    return widget ? widget->getChildByTag<Button>(HudTag::kButton) : nullptr;
}

bool MainUILayer::touchInsideButtons(const Touch& touch) const {
    const auto onFeature = [&](const Node* widget) {
        // This relies on the order of the HudTag values: a tag numbered within this range counts
        // as a button. The buy buttons are children of the widgets, not of the HUD, so buyButtonAt
        // looks for them separately.
        return Const::inRange(widget->getTag(), HudTag::kWar, HudTag::kFirstCharge) &&
               widget->containsWorldPoint(touch.location);
    };
    return buyButtonAt(touch.location) || std::ranges::any_of(getChildren(), onFeature);
}

const Node* MainUILayer::buyButtonAt(Vec2 point) const {
    for (const int tag : kResourceWidgets) {
        // All four widgets and their buy buttons must exist by now, since neither lookup is
        // checked.
        const Node* button = getChildByTag(tag)->getChildByTag(HudTag::kBuyButton);
        if (button->containsWorldPoint(point)) return button;
    }
    return nullptr;
}
