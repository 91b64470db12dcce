/*
 * Builds the main screen's widgets and then starts its jobs. initUI runs the builders in order:
 * each places its nodes by distance from a window corner, tags them, and stores the labels, dots
 * and buttons that the refresh methods later write to. Buttons are made through addFeatureButton
 * or addBuyButton, which bind a handler of this class and, for the former, begin loading the
 * panel's atlases on touch down. Only when all widgets stand do the report counts, the level gates
 * and the jobs follow, since they look up what was built.
 */
#include <algorithm>

#include "data/Vars.h"
#include "data/rules/StringUtil.h"
#include "engine/base/Files.h"
#include "engine/services/Plist.h"
#include "net/Database.h"
#include "pub/SimpleX9ProcessBar.h"
#include "social/ChatBtnItem.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"

namespace {

// Sizes and margins here are in layout points, before the interface's scale is applied.
constexpr Size kPlateSize{179, 36};
constexpr Size kBarSize{223, 39};
constexpr float kMargin = 7;
constexpr Color kPlateTint{255, 0, 255};
// The button goes this long before the deadline: with 100 seconds left, its timer is set to 94.
constexpr int kBlackMarketLeavesEarly = 6;  // seconds
// The Black Market button stands far enough from the Packs button that its caption, wider than the button, keeps its
// size and still leaves a clear gap before the short caption of the Packs.
constexpr float kPacksFromRight = 226;
constexpr float kBlackMarketFromRight = kPacksFromRight + 100;
constexpr float kBlackMarketCaptionWidth = 110;

// The atlases that a HUD button's panel shows first. They are decoded from the moment the button is pressed, so
// that the panel has its pictures ready by the time the finger lifts.
struct PanelAtlases {
    int tag;
    // An initializer_list does not own its strings. The braces of the constant table below keep
    // the arrays alive for the whole run; an entry filled in at run time from a temporary list
    // would be left pointing at nothing.
    std::initializer_list<const char*> atlases;
};
const PanelAtlases kPanelAtlases[] = {
    {HudTag::kWar, {"gameStages.plist", "campaign-boards.plist", "heroHeads.plist", "chapter-cards.plist"}},
    {HudTag::kShop, {"shop.plist"}},
    {HudTag::kRanking, {"RankList.plist", "gloryEmblems.plist"}},
    {HudTag::kActivities, {"message.plist"}},
    {HudTag::kVip, {"vip.plist"}},
    {HudTag::kRecruit, {"recruitHeros.plist", "advisor.plist"}},
    {HudTag::kArena, {"competition.plist", "heroMarks.plist", "heroHeads.plist"}},
    {HudTag::kWarReports, {"warReport.plist"}},
    {HudTag::kInvasion, {"evilInvade.plist"}},
    {HudTag::kBag, {"packet.plist"}},
    {HudTag::kFirstCharge, {"yueka-libao.plist"}},
};

void loadPanelAtlases(int tag) {
    // A beginner's war button leads to the guided battle, not the map of stages.
    if (tag == HudTag::kWar && Vars::getInstance()->m_flagBeginner) return;
    // A button with no entry, such as the settings, simply loads nothing ahead. An atlas may be
    // listed under several tags, as heroHeads.plist is for war and the arena.
    const auto panel = std::ranges::find(kPanelAtlases, tag, &PanelAtlases::tag);
    if (panel == std::end(kPanelAtlases)) return;
    for (const char* atlas : panel->atlases) Pictures::loadAtlas(atlas);
}

// Points of the layout count from one of the window's corners, and grow with the interface's scale.
Vec2 fromCorner(Vec2 corner, float x, float y) {
    // The corner's coordinates are 0 or 1, and offsets always point into the window. For the top
    // right corner of a 1000 by 600 window at scale 2, an offset of 100 and 50 becomes -200 and
    // -100, which gives the point 800, 500.
    const Vec2 inward{corner.x == 0 ? x : -x, corner.y == 0 ? y : -y};
    return Vec2(corner.x * winSize().width, corner.y * winSize().height) + inward * ui::scale();
}

StrokeLabel* figure(std::string_view words, float size, float maxWidth) {
    return ui::digits(words, {.size = size, .outline = kBlack, .maxWidth = maxWidth});
}

// A caption may be a little wider than its button, or as wide as `maxWidth` where the buttons beside leave room.
void addBadgeCaption(Node* button, const char* key, float size, float y, float maxWidth = 0) {
    button->place(
        ui::label(tr(key),
                  {.size = size, .outline = kBlack, .maxWidth = maxWidth > 0 ? maxWidth : button->width() + 8}),
        {.at = {button->width() / 2, y}});
}

// The dot starts hidden and is shown by the refresh methods. As a child of the button it follows
// the button's movement and pulse.
Node* addRedDot(Node* button) {
    Node* dot = button->place(Sprite::create("com_tishi_round.png"),
                              {.at = {button->width() - 6, button->height() - 6}, .z = 1});
    dot->setVisible(false);
    return dot;
}

}  // namespace

// The order matters: countUnreadReports writes to the war report dot, and startJobs to the dots of
// the tiles and the tasks button, so the builders must come first. The Black Market button is made
// here only if its deadline is still ahead.
void MainUILayer::initUI() {
    addWindowMask();
    addPlates();
    addStockBars();
    addCornerButtons();
    addTiles();
    addBadges();
    addVipButton();
    place(ChatBtnItem::create(), {.at = {0, height() / 2 + 20 * ui::scale()},
                                  .anchor = Anchor::Left,
                                  .z = 1,
                                  .tag = HudTag::kChat,
                                  .scale = ui::scale()});
    addNoticeBar();
    initBackMarket();

    indexShopCategories();
    countUnreadReports();
    applyLevelGates();
    startJobs();
    // This comes last, so that it overrides the visibility set by the steps before. A beginner
    // starts with the food and silver bars alone.
    if (Vars::getInstance()->m_flagBeginner) {
        setAllMainUIVisible(false);
        setMainUIFoodSilverWidgetVisible(true);
    }
}

// The picture is stretched separately in each direction to cover the window whatever its
// proportions, and lies beneath the other widgets at z -1.
void MainUILayer::addWindowMask() {
    Sprite* mask = place(Sprite::create("mask4.png"), {.anchor = Anchor::BottomLeft, .z = -1});
    mask->setOpacity(70);
    mask->setScaleX(width() / mask->width());
    mask->setScaleY(height() / mask->height());
}

// `fromTop` is the distance from the window's top to the plate's upper edge, not to its centre.
// With 30, the centre lies 30 + 18 = 48 points down. Sideways the plate keeps kMargin from the
// window's edge. Both grow with the interface's scale.
Node* MainUILayer::addPlate(int tag, Vec2 corner, float fromTop, const char* icon, float iconX) {
    const Vec2 centre = fromCorner(corner, kPlateSize.width / 2 + kMargin, kPlateSize.height / 2 + fromTop);
    Node* plate = place(ui::slice("main_bg_progress.png", kPlateSize, {12, 4, 155, 28}),
                        {.at = centre, .tag = tag, .scale = ui::scale()});
    plate->setColor(kPlateTint);
    plate->place(ui::fitted(icon, {48, 48}), {.at = {iconX, kPlateSize.height / 2}});
    return plate;
}

void MainUILayer::addPlates() {
    const float middle = kPlateSize.height / 2;
    Node* power = addPlate(HudTag::kPower, Anchor::TopLeft, 30, "fightingPower.png", 40);
    m_powerLabel = power->place(figure("", 18, 104), {.at = {117, middle}});
    m_nameLabel = power->place(ui::label("", {.size = 16, .outline = kBlack, .stroke = 3, .maxWidth = 150}),
                               {.at = {68, kPlateSize.height}, .anchor = Anchor::BottomLeft});
    // The labels are created empty and filled by the same setters that later changes use, so the
    // setters must run after the labels exist.
    setFightingPower();
    setPlayerName();

    Node* shield = addPlate(HudTag::kShield, Anchor::TopLeft, 90, "main_mianzhan.png", 40);
    m_shieldLabel = shield->place(figure("", 18, 104), {.at = {117, middle}});
    addBuyButton(shield, 9, &MainUILayer::guardTimeAddMenuCallback)->setMaskFastDoubleClick(false);
    setGuardTime();

    Node* yuanbao = addPlate(HudTag::kYuanbao, Anchor::TopRight, 160, "com_gold.png", 137);
    m_goldLabel = yuanbao->place(figure("", 18, 100), {.at = {59, middle}});
    addBuyButton(yuanbao, 165, &MainUILayer::goldAddMenuCallback);
    setGold(playerDto().m_gold);
}

void MainUILayer::addStockBars() {
    PlayerDto& player = playerDto();
    // Cuts the stock in the player's record itself, not just in the picture: 1200 silver with room
    // for 1000 becomes 1000. It must happen before the bars are made, as they take the stock as
    // their starting value.
    player.m_silver = std::min(player.m_silver, silverCapacity());
    player.m_food = std::min(player.m_food, foodCapacity());
    m_silver = addStockBar(HudTag::kSilver, "main_silver_progress.png", "com_silver.png", 30, player.m_silver,
                           silverCapacity());
    m_food = addStockBar(HudTag::kFood, "main_food_progress.png", "com_food.png", 96, player.m_food, foodCapacity());
}

// Everything is placed on the bar, and the returned StockBar holds pointers to the parts so that
// later refreshes can change them without a search. `fromTop` is measured to the bar's upper edge,
// as in addPlate.
MainUILayer::StockBar MainUILayer::addStockBar(int tag, const char* fill, const char* icon, float fromTop, int stock,
                                               int capacity) {
    const SimpleX9ProcessBar::Look look{
        .background = "main_bg_progress1.png", .fill = fill, .insets = {12, 4, 199, 31}, .fromRight = true};
    const Vec2 centre = fromCorner(Anchor::TopRight, kBarSize.width / 2 + kMargin, kBarSize.height / 2 + fromTop);
    const float middle = kBarSize.height / 2;

    StockBar widget;
    SimpleX9ProcessBar* bar = widget.bar =
        place(SimpleX9ProcessBar::create(look, stock, capacity), {.at = centre, .tag = tag, .scale = ui::scale()});
    bar->setSize(kBarSize.width, kBarSize.height);
    // The stock that the login brought, so that the refresh once the town stands on the map has nothing to roll.
    widget.amount = bar->place(figure(std::to_string(stock), 20, 140), {.at = {82, middle}, .z = 4});
    widget.capacity = bar->place(figure(tr("mainLayer.maxLabelStr", capacity), 16, 160),
                                 {.at = {82, kBarSize.height}, .anchor = Anchor::Bottom});
    widget.icon = bar->place(ui::fitted(icon, {52, 52}), {.at = {181, middle + 2}, .z = 5});
    addBuyButton(bar, 210, &MainUILayer::goldAddMenuCallback);
    return widget;
}

// The button sits on the widget's top edge. All buy buttons carry the same tag, so one of them can
// only be found through the plate or bar that holds it.
Button* MainUILayer::addBuyButton(Node* widget, float x, Handler handler) {
    return widget->place(ui::button("com_buy.png", {this, handler}, {.priority = TouchPriority::kHud, .once = true}),
                         {.at = {x, widget->height()}, .z = 6, .tag = HudTag::kBuyButton});
}

// The button sits in a widget that carries the tag and the interface's scale, and that may pulse.
Button* MainUILayer::addFeatureButton(int tag, const char* picture, Vec2 centre, Handler handler) {
    // Two buttons depart from the common style: the war reports go without `once`, and the tasks
    // are silent.
    const ui::ButtonStyle style{
        .priority = TouchPriority::kHud, .once = tag != HudTag::kWarReports, .silent = tag == HudTag::kTasks};
    Button* button = ui::button(picture, {this, handler}, style);
    // The tag is captured by value because the press comes long after this call has returned.
    button->on(Button::Event::TouchDown, {this, [tag] { loadPanelAtlases(tag); }});
    // The widget has the button's size, so the button fills it and the pair can be moved, hidden
    // or scaled as one. The inner button has the same kButton tag in each widget; the widget's own
    // tag tells them apart.
    Node* widget = place(Node::create(button->getContentSize()),
                         {.at = centre, .anchor = Anchor::Centre, .z = 2, .tag = tag, .scale = ui::scale()});
    return widget->place(button, {.at = widget->centre(), .z = 10, .tag = HudTag::kButton});
}

void MainUILayer::addCornerButtons() {
    // Both corner buttons share one background and differ in icon, caption and handler, which is
    // all that a call needs to give.
    const auto add = [this](int tag, Vec2 centre, const char* icon, const char* caption, Handler handler) {
        Button* button = addFeatureButton(tag, "main_r17_c1.png", centre, handler);
        button->place(Sprite::create(icon), {.at = {button->width() / 2, 36}, .anchor = Anchor::Bottom});
        button->place(ui::label(tr(caption), {.size = 30, .color = {158, 90, 9}, .outline = kWhite, .maxWidth = 100}),
                      {.at = {button->width() / 2, 28}});
    };
    add(HudTag::kWar, fromCorner(Anchor::BottomLeft, 71, 72), "main_start_war.png", "mainLayer.battle",
        &MainUILayer::warMenuCallback);
    add(HudTag::kShop, fromCorner(Anchor::BottomRight, 75, 72), "main_shop.png", "mainLayer.build",
        &MainUILayer::shopMenuCallback);
}

void MainUILayer::addTiles() {
    struct Tile {
        int tag;
        Vec2 corner;
        Vec2 offset;
        const char* icon;
        const char* caption;
        Handler handler;
    };
    constexpr Vec2 kLeft = Anchor::BottomLeft;
    constexpr Vec2 kRight = Anchor::BottomRight;
    // Each offset leads from the corner to the tile's centre. The column on the right rises in
    // steps of 70, from 184 to 394, so another tile above it would stand at 464. A new tile needs
    // a tag of its own, and an entry in kPanelAtlases if its panel should load ahead.
    const Tile tiles[] = {
        {HudTag::kRanking,
         kLeft,
         {43, 180},
         "main ui_rankingList_icon.png",
         "mainLayer.ranking",
         &MainUILayer::rankingListMenuCalllBack},
        {HudTag::kArena, kLeft, {190, 50}, "PK.png", "competition.title", &MainUILayer::showCompetition},
        {HudTag::kBag, kRight, {194, 50}, "main_packet.png", "packet.title", &MainUILayer::showPacket},
        {HudTag::kSettings,
         kRight,
         {43, 184},
         "MenuSetting.png",
         "mainLayer.settings",
         &MainUILayer::menuSettingCallBack},
        {HudTag::kActivities,
         kRight,
         {43, 254},
         "MessageIcon.png",
         "mainLayer.activities",
         &MainUILayer::showMessagePanel},
        {HudTag::kRecruit,
         kRight,
         {43, 324},
         "main_ui_recruit.png",
         "recruitHeros.title",
         &MainUILayer::showRecruitHeros},
        {HudTag::kInvasion, kRight, {43, 394}, "evil.png", "mainLayer.invasion", &MainUILayer::evilInvadeCallBack},
    };
    for (const Tile& tile : tiles) {
        Button* button = addFeatureButton(tile.tag, "main-ui_r2_c5.png",
                                          fromCorner(tile.corner, tile.offset.x, tile.offset.y), tile.handler);
        button->place(Sprite::create(tile.icon), {.at = {button->width() / 2, 42}});
        button->place(
            ui::label(tr(tile.caption), {.size = 15, .color = {104, 54, 6}, .outline = kWhite, .maxWidth = 58}),
            {.at = {button->width() / 2, 16}});
    }
    // The buttons are looked up by tag, so the dots can be added only after the loop has placed
    // the tiles.
    m_activityDot = addRedDot(getButton(HudTag::kActivities));
    m_recruitDot = addRedDot(getButton(HudTag::kRecruit));
    m_invasionDot = addRedDot(getButton(HudTag::kInvasion));
}

// The buttons that are an emblem alone.
void MainUILayer::addBadges() {
    Button* tasks = addFeatureButton(HudTag::kTasks, "achivement_icon.png", fromCorner(Anchor::TopLeft, 43, 170),
                                     &MainUILayer::achievementMenuCallback);
    addBadgeCaption(tasks, "mainLayer.tasks", 18, 6);
    // Keeps the widget around the button, not the button itself: the widget carries the
    // interface's scale, which stopTasksPulse restores after a heartbeat.
    m_tasksButton = tasks->getParent();
    m_tasksDot = addRedDot(tasks);

    addBadgeCaption(addFeatureButton(HudTag::kStronger, "make_stronger.png", fromCorner(Anchor::TopLeft, 128, 170),
                                     &MainUILayer::makeStrongerCallBack),
                    "mainLayer.stronger", 18, 6);
    addBadgeCaption(addFeatureButton(HudTag::kFirstCharge, "firstRecharge.png",
                                     fromCorner(Anchor::TopRight, kPacksFromRight, 176), &MainUILayer::gotoFirstCharge),
                    "btn.LIBAO", 16, 4);
    // The button is made in any case; countUnreadReports hides it afterwards if there are no
    // reports at all.
    m_warReportDot =
        addRedDot(addFeatureButton(HudTag::kWarReports, "main ui_r2_c4.png", fromCorner(Anchor::BottomLeft, 43, 250),
                                   &MainUILayer::warReportSystemCallback));
}

void MainUILayer::addVipButton() {
    Button* button = addFeatureButton(HudTag::kVip, "vip_buttonbg.png", fromCorner(Anchor::TopLeft, 234, 106),
                                      &MainUILayer::showVipPanel);
    button->place(Sprite::create("vip_buttonbg_vip.png"), {.at = {36, 27}, .z = 1});
    refreshVIP();
}

void MainUILayer::addNoticeBar() {
    // The bar fills the gap between the plates on the left and the stock bars on the right. In a
    // window 1000 wide at scale 1, `left` is 186 and `room` is 1000 - 186 - 230 = 584, so the bar
    // is 534 wide with its centre at 478. The scale is already in these figures, so the bar is
    // placed without one.
    const float left = (kPlateSize.width + kMargin) * ui::scale();
    const float room = width() - left - (kBarSize.width + kMargin) * ui::scale();
    const Size size{static_cast<int>(room - 50), 38 * ui::scale()};
    m_noticeBar = place(ui::slice("scrollBar.png", size, {50, 10, 94, 25}),
                        {.at = {static_cast<int>(left + room / 2), height() - 46 * ui::scale()}});
    m_noticeBar->setVisible(false);
    // The clip covers the bar and cuts off whatever part of the moving notice lies outside, so a
    // notice can slide in at one edge and out at the other. rollText measures its path by this
    // node.
    m_noticeClip = m_noticeBar->place(Node::create(size), {.z = 20});
    m_noticeClip->setClipping(true);
}

void MainUILayer::initBackMarket() {
    Database* database = Database::getInstance();
    database->m_blackMarketState = 3;
    const int secondsLeft = database->m_blackMarketDeadline - StringUtil::getSecondsServerCurrentTime();
    // A second call while the button stands must add neither another button nor another timer;
    // backMarketAppeared may well call again. The state above is set even when this returns early.
    if (secondsLeft <= 0 || m_blackMarketButton) return;

    Button* button = ui::button("back-market.png", {this, &MainUILayer::jumpToBackMarket},
                                {.priority = TouchPriority::kTopmost, .silent = true});
    m_blackMarketButton =
        place(button, {.at = fromCorner(Anchor::TopRight, kBlackMarketFromRight, 176), .scale = ui::scale()});
    addBadgeCaption(button, "btn.BACKMARKET", 16, 4, kBlackMarketCaptionWidth);
    // The one-shot timer takes the button down through backMarketDisappeared, which also clears
    // m_blackMarketButton and so allows a later call to build it again.
    scheduleOnce(&MainUILayer::backMarketDisappeared, static_cast<float>(secondsLeft - kBlackMarketLeavesEarly));
}

// Turns the shop's list inside out: the file gives the goods under each category, the map gives
// the category's key for a goods code. If a code stands under two categories, the one read last
// wins. Running it again writes the same entries over themselves.
void MainUILayer::indexShopCategories() {
    const Plist shop = Plist::load("Shop_Detail_Property.plist");
    for (const Plist& category : shop.items()) {
        for (const Plist& goods : category.items()) {
            Database::getInstance()->shopCategoryByCode[goods["code"].toInt()] = category.key();
        }
    }
}
