/*
 * Builds the node tree of the battle overlay and keeps pointers to the labels, bars and slots that
 * change during a battle. initUI calls the builders one after another, and each hangs its widget
 * on an edge or corner of the screen, with ui::scale() applied once at the root of the widget. The
 * table under the troop bar is not part of initUI, because its width is read from m_troopBar:
 * fightingSelectedBox needs that bar to exist. Once the table stands, changeLengthOfC2CallBack
 * stretches or shrinks it to the bar's present length.
 */
#include "pub/NumberScroll.h"
#include "pub/SimpleX9ProcessBar.h"
#include "scene/FightingInterface.h"
#include "scene/FightingSelectedBox.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {
// The insets in addLootBar are tied to this size: 12 + 199 + 12 = 223 and 4 + 31 + 4 = 39. Change
// them together.
constexpr Size kLootBarSize{223, 39};
}  // namespace

void FightingInterface::initUI() {
    AIFactory::getInstance()->checkPlistInit("warui.plist");
    initWithUserData();
    fightingTime();
    fightingResource();
    initWithScoreWidget();
    initwithSearchWidget();
}

void FightingInterface::initWithUserData() {
    // The panel has no size and sits on the top left corner, so its children measure from that
    // corner, with negative y going down.
    m_playerPanel = place(Node::create(), {.at = {0, height()}, .scale = ui::scale()});
    m_playerPanel->place(ui::picture("Interface_player_shade.png"), {.at = {0, -56}, .anchor = Anchor::TopLeft});
    m_playerPanel->place(ui::picture("Interface_player_plate.png"), {.at = {8, -46}, .anchor = Anchor::Left});
    m_nameLabel = m_playerPanel->place(ui::label("", {.size = 22, .color = kNameColor, .maxWidth = 180}),
                                       {.at = {68, -46}, .anchor = Anchor::Left});

    const auto addCaption = [](Node* parent, std::string_view key, float y) {
        parent->place(ui::label(tr(key), {.size = 18, .color = kCaptionColor}),
                      {.at = {10, y}, .anchor = Anchor::Left});
    };
    // The icon is centred on x = 25 in a box 34 wide, so it reaches 42 at the most. The number
    // starts at 48 and is anchored on its left, so more digits grow away from the icon.
    const auto addFigure = [](Node* parent, std::string_view icon, float y, Color color) {
        parent->place(ui::fitted(icon, {34, 34}), {.at = {25, y}});
        return parent->place(ui::digits(0, {.size = 20, .color = color}), {.at = {48, y}, .anchor = Anchor::Left});
    };
    Node* loot = m_playerPanel->place(Node::create(), {.at = {20, -264}});
    addCaption(loot, "fight.vail.res", 172);
    m_enemySilver = addFigure(loot, "com_silver.png", 140, kWhite);
    m_enemyFood = addFigure(loot, "com_food.png", 102, kWhite);
    // Both glory figures and the caption between them share one parent, so a single call can hide
    // or move them without touching the silver and food rows.
    m_gloryRows = loot->place(Node::create());
    m_winGlory = addFigure(m_gloryRows, "Interface_player data_glory.png", 64, kWhite);
    addCaption(m_gloryRows, "fight.fail", 30);
    m_lossGlory = addFigure(m_gloryRows, "Interface_player data_glory.png", -2, kAlarmColor);
}

void FightingInterface::fightingTime() {
    m_timeWidget =
        place(Node::create({100, 200}), {.at = {width() / 2, height()}, .anchor = Anchor::Top, .scale = ui::scale()});
    m_retreatButton =
        m_timeWidget->place(ui::textButton(tr("fight.retreat"), {this, &FightingInterface::retreat},
                                           {.size = {160, 60}, .priority = TouchPriority::kTopmost, .silent = true}),
                            {.at = {50, 168}});
    // The negative z keeps the plate beneath the retreat button, although it is added after it.
    m_clockPlate = m_timeWidget->place(ui::picture("Interface_war_clock_plate.png"), {.at = {50, 114}, .z = -1});
    m_timeTitle =
        m_clockPlate->place(ui::label("", {.size = 16, .color = kCaptionColor, .maxWidth = 126}), {.at = {75, 45}});
    m_timeClock = m_clockPlate->place(ui::label("", {.size = 24, .maxWidth = 126}), {.at = {75, 21}});
}

void FightingInterface::fightingResource() {
    m_silver = addLootBar("main_silver_progress.png", ui::fitted("com_silver.png", {52, 52}), 30);
    m_food = addLootBar("main_food_progress.png", ui::fitted("com_food.png", {52, 52}), 88);
}

// The returned struct holds bare pointers. The bar belongs to this overlay and the other nodes to
// the bar, so a copy of the struct is cheap but must not outlive them.
FightingInterface::LootBar FightingInterface::addLootBar(const char* fill, Node* icon, float fromTop) {
    const SimpleX9ProcessBar::Look look{
        .background = "main_bg_progress1.png", .fill = fill, .insets = {12, 4, 199, 31}};
    // Counted back from the top right corner, with the half size added so that the gaps apply to
    // the edges of the bar. At scale 1 the silver bar is centred 111.5 + 30 = 141.5 to the left
    // and 19.5 + 30 = 49.5 down. It ends 69 down, which leaves 19 before the food bar at 88.
    const Vec2 centre = Vec2(width(), height()) - (kLootBarSize.centre() + Vec2(30, fromTop)) * ui::scale();
    const float middle = kLootBarSize.height / 2;
    LootBar widget;
    // The bar starts at 0 out of 1. LootBar::add takes the maximum as its ceiling, so
    // LootBar::reset has to supply the real capacity before any loot is added.
    widget.bar = place(SimpleX9ProcessBar::create(look, 0, 1), {.at = centre, .scale = ui::scale()});
    widget.bar->setSize(kLootBarSize.width, kLootBarSize.height);
    widget.icon = widget.bar->place(icon, {.at = {198, middle + 2}, .z = 5});
    widget.amount = widget.bar->place(ui::digits(0, {.size = 20}), {.at = {96, middle}, .z = 10});
    widget.caption = widget.bar->place(ui::label("", {.size = 16, .maxWidth = 170}),
                                       {.at = {96, kLootBarSize.height - 2}, .anchor = Anchor::Bottom});
    // Created last, since it is handed the label, the icon and the bar. Later changes of the
    // amount go through it and not straight to the label.
    widget.scroll = NumberScroll::create(widget.amount, widget.icon, NumberScroll::Layout::AsPlaced, widget.bar);
    return widget;
}

void FightingInterface::initWithScoreWidget() {
    m_scoreWidget = place(Node::create({164, 157}), {.at = Vec2(20, 150) * ui::scale(), .scale = ui::scale()});
    ui::holding(m_scoreWidget, ui::picture("Interface_war_score_plate.png"));
    // The loop variable is a reference, so that the array itself is filled. No position is given
    // here: placeStarSlots sets it, and has to run afterwards because it reads the width of a
    // slot.
    for (Node*& slot : m_starSlots)
        slot = m_scoreWidget->place(ui::picture("Interface_war_subjugate001.png"), {.z = 2});
    placeStarSlots(false);
    ui::holding(m_scoreWidget, ui::label(tr("fight.conquer"), {.size = 20, .maxWidth = 130}), {0, 50});
    m_destructionLabel = m_scoreWidget->place(ui::digits("", {.size = 23, .color = kScoreColor}), {.at = {82, 28}});
}

// A territory town has one star to win.
void FightingInterface::placeStarSlots(bool single) {
    // On the plate of 164 by 157 the middle is (82, 86.35). With a slot 54 wide, side is (40,
    // 15.7), so the outer stars stand at x = 42 and x = 122, both 15.7 lower than the middle one.
    const Vec2 middle{m_scoreWidget->width() / 2, m_scoreWidget->height() * 0.55f};
    const Vec2 side{m_starSlots[0]->width() / 1.35f, m_scoreWidget->height() * 0.1f};
    // Slot 0 is the one that stays for a single star, because makeAction puts star 1 into index 0.
    m_starSlots[0]->setPosition(single ? middle : middle - side);
    m_starSlots[1]->setPosition(middle);
    m_starSlots[2]->setPosition(middle + Vec2(side.x, -side.y));
    m_starSlots[1]->setVisible(!single);
    m_starSlots[2]->setVisible(!single);
}

void FightingInterface::initwithSearchWidget() {
    // The scale of a node does not affect its own position, so the distances from the screen edges
    // are multiplied by hand.
    const float scale = ui::scale();
    m_searchButton = place(ui::button("Interface_search_button.png", {this, &FightingInterface::searchAction},
                                      {.priority = TouchPriority::kSearchButton, .silent = true}),
                           {.at = {width() - 100 * scale, 200 * scale}, .scale = scale});
    const float middle = m_searchButton->height() / 2;
    m_searchButton->place(ui::label(tr("war.find.next"), {.size = 22, .maxWidth = 86}), {.at = {58, middle + 16}});
    m_searchButton->place(ui::fitted("com_silver.png", {30, 30}), {.at = {33, middle - 13}});
    m_searchCostLabel =
        m_searchButton->place(ui::digits(0, {.size = 18}), {.at = {52, middle - 13}, .anchor = Anchor::Left});
}

// The table that the troop bar stands on: two ends and a middle that stretches.
void FightingInterface::fightingSelectedBox() {
    // May be called again for another battle; without the removal the old table would stay under
    // the new one.
    if (m_barBackground) m_barBackground->removeFromParent();
    m_barBackground = place(Node::create(), {.at = {width() / 2, 22}});
    // Only the height is scaled. The width comes from the troop bar, whose slots already include
    // ui::scale(), and would otherwise be scaled twice.
    m_barBackground->setScaleY(ui::scale());
    m_barMiddle = m_barBackground->place(ui::slice("Interface_table_c3.png", {}), {.z = 1});
    // Each end is anchored on the edge that faces the middle, so placing it at half the middle's
    // width keeps the pieces joined at any length.
    m_barLeft = m_barBackground->place(ui::picture("Interface_table_c1.png"), {.anchor = Anchor::Right});
    m_barRight = m_barBackground->place(ui::picture("Interface_table_c5.png"), {.anchor = Anchor::Left});
    setTableWidth(tableWidth());
}

// Of the middle piece.
float FightingInterface::tableWidth() const {
    // With ends 60 wide this is 60 + 50 = 110. A row of 550 then gives a middle of 440, and a row
    // of 1320 on a screen of 1136 is cut to the screen first and gives 1026.
    const float ends = (m_barLeft->width() + m_barRight->width()) / 2 + 50;
    // One bubble or none needs no middle piece. The lower bound of 0 covers a row that is shorter
    // than the ends.
    return m_troopBar->getItemCout() > 1 ? std::max(std::min(m_troopBar->getScrollWidth(), width()) - ends, 0.0f) : 0;
}

void FightingInterface::setTableWidth(float middle) {
    // It overlaps the ends, so that no seam shows.
    m_barMiddle->setContentSize({middle + 20, m_barMiddle->height()});
    m_barLeft->setPositionX(-middle / 2);
    m_barRight->setPositionX(middle / 2);
}

void FightingInterface::changeLengthOfC2CallBack() {
    // setTableWidth keeps the right end at half the width, so doubling its position gives the
    // width on screen even halfway through an earlier tween. The new tween therefore starts
    // without a jump. The target counts the bubbles still in the bar, so a fallen one must be
    // removed before this call.
    const float from = 2 * m_barRight->getPositionX(), to = tableWidth();
    m_barBackground->stopAllActions();
    // Lasts as long as kClosingSeconds in the troop bar, so that the table and the row close
    // together.
    m_barBackground->runAction(act::tween(0.2f, [this, from, to](float t) { setTableWidth(std::lerp(from, to, t)); }));
}
