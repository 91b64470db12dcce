/*
 * Runs the war screen: the campaign stages, the player's stamina and army, and the search for a
 * raid opponent. init lays out the fixed parts and fills the changing ones through setPlayerSPP
 * and refreshSoldierScrollview, which run again on a timer and on army changes. A raid passes from
 * challengeBtnCallback through giveUpShield and paySearch to pvpCallback, each step handed on as a
 * callback. For a run of sweeps DescribeBox locks the screen under the result, and
 * refreshSweepCount unlocks it when that closes. guitHeroCampSet gives at most one hint about a
 * small army or the hero camps.
 */
#include "modes/GameStages.h"

#include "army/BarrackPanel.h"
#include "data/TownFormulas.h"
#include "data/rules/Campaign.h"
#include "data/rules/Const.h"
#include "data/rules/Stamina.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "modes/DescribeBox.h"
#include "modes/WarEntry.h"
#include "net/Database.h"
#include "pub/Ledger.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/TopLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/buildings/TrainingBuilding.h"

namespace {

constexpr float kStaminaRefreshSeconds = 10;
constexpr Color kStaminaColor{191, 239, 115};
constexpr Color kAffordable{41, 90, 21};
// The town-hall levels up to which a player gets each hint.
constexpr int kStrictArmyHintUpTo = 5;
constexpr int kArmyDialogUpTo = 6;
constexpr int kHeroHintsUpTo = 7;

// Multiplied out to avoid a division that would drop fractions: with room for 200, an army of 120
// or less is small up to level 5, and one of 60 or less from level 6 on. With room for 0 the army
// counts as small.
bool isArmySmall() {
    const int percent = vars().m_townHallLevel <= kStrictArmyHintUpTo ? 60 : 30;
    return troopsLayer().getNowSoldierSpace() * 100 <= troopsLayer().getMaxSoldierSpace() * percent;
}

// The dialog stops after level 6, but the animation plays on the button at any level. The sprite
// starts empty, as the flipbook supplies its frames.
void hintAtBarracks(Node* button) {
    if (vars().m_townHallLevel <= kArmyDialogUpTo) {
        ui::confirm(tr("com.tips.title"), tr("pve.NotEnoughSoldiers"),
                    Callback::unbound([] { Util::needSoliderBuild(false); }));
    }
    button->place(Sprite::create(), {.at = {button->width() / 2, button->height() / 2 + 2}, .scale = 1.5f})
        ->runAction(act::forever(ui::flipbook("uijiemian-{}.png", 15, 0.15f)));
}

void hintAtHeroCamp(const std::string& words, int kind) {
    ui::confirm(tr("com.tips.title"), words, Callback::unbound([kind] {
                    Navigator::closeAll();
                    ShowUtil::unitSelectedGuide(Code::HeroCamp, kind);
                }));
}

Node* armyCard(int code, int count) {
    auto* card = ui::holding(ui::picture("gameStages_army_bg.png"),
                             ui::fitted(ResourceManager::getSoldierLogo(code, LogoStyle::WarReport), {46, 58}));
    if (!Const::isHero(code)) {
        card->place(ui::digits(fmt::format("X{}", count), {.size = 18, .maxWidth = 52}),
                    {.at = {card->width() / 2, 10}});
    }
    return card;
}

}  // namespace

bool GameStages::init(int code) {
    if (!MenuBase::init()) return false;
    // Divided by the scale so that the layout works in unscaled units: 1920 pixels at scale 1.5
    // give a width of 1280.
    setContentSize({winSize().width / ui::scale(), winSize().height / ui::scale()});
    if (Const::m_isLevelDesign) playerDto().m_passingCheckpoint = PveCheckpointsInfo::kLastSpecialStage;
    // A code above 1 is looked up as a stage ID and turned into a chapter id; 0 and 1 are kept as
    // they are.
    m_code = code > 1 ? infos().pveCheckpointsInfo->getChapterIdById(code) : code;

    addHeader();
    addRaidSearch();
    m_board = place(ui::slice("gameStages_bg_down.png", {width(), kBoardHeight * stretch()}),
                    {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    place(ui::holding(ui::picture("gameStages_box_down.png"),
                      ui::label(tr("pve.singleTask"), {.size = 22, .maxWidth = 210})),
          {.at = {width() / 2, m_board->height() + 8}});
    addStamina();
    // The barracks button sits on m_board and holds m_armyLabel, so it comes after the board and
    // before refreshSoldierScrollview, which needs all three.
    addBarracksButton();
    refreshSoldierScrollview();
    // The guide's stages lie before the first chapter, on no map.
    Campaign::chapterOf(m_code) > 0 ? initPveScrollveiw(Campaign::chapterOf(m_code)) : initStageScrollview();

    schedule(&GameStages::setPlayerSPP, kStaminaRefreshSeconds);
    Notifications::observe(TrainingBuilding::kArmyChanged, {this, &GameStages::refreshSoldierScrollview});
    Notifications::observe(BarrackResultLayer::kSweepClosed, {this, &GameStages::refreshSweepCount});
    return true;
}

void GameStages::addHeader() {
    auto* banner = place(ui::picture("gameStages_bg_up.png"), {.at = {width() / 2, height()}, .anchor = Anchor::Top});
    // The larger factor wins, so the banner covers the full width: a banner of 1024 on a width of
    // 1280 gets at least 1.25.
    banner->setScale(std::max(width() / banner->width(), stretch()));
    banner->runAction(act::forever(act::sequence(act::moveBy(3, {0, 10}), act::moveBy(3, {0, -10}))));
    place(ui::holding(ui::picture("gameStages_box_up.png"),
                      ui::label(tr("pve.lwdzLabel"), {.size = 24, .maxWidth = 250})),
          {.at = {width() / 2, height() - 34}});

    m_closeButton = ui::button("com_close.png", {this, [this] { close(); }}, {.silent = true});
    place(ui::holding(ui::picture("gameStages_box_close.png"), m_closeButton), {.at = {width() - 50, height() - 48}});
    m_backButton = ui::button("com_back.png", {this, &GameStages::back});
    m_backHolder =
        place(ui::holding(ui::picture("gameStages_box_close.png"), m_backButton), {.at = {60, height() - 48}});
}

void GameStages::addRaidSearch() {
    const int price = FormulaUtil::getPvpCost();
    const bool affordable = ResourceUsingForm::getInstance()->isResourceEnough(ResourceType::Silver, price);
    m_searchButton = ui::textButton("", {this, &GameStages::challengeBtnCallback},
                                    {.size = {200, 80}, .color = ButtonColor::Yellow});
    m_searchButton->place(ui::picture("com_search.png"), {.at = {38, 42}, .scale = 0.8f});
    m_searchButton->place(ui::label(tr("pve.challengeLabel"), {.maxWidth = 120}), {.at = {126, 55}});
    m_searchButton->place(ui::amount("com_small_silver.png", price,
                                     {.size = 20, .color = affordable ? kAffordable : ui::kShort, .stroke = 0}),
                          {.at = {122, 25}});
    place(m_searchButton, {.at = {width() / 2, height() - 113 * stretch()}, .z = 1});
    place(ui::label(tr("pve.strength2pvp.cost", WarEntry::raidStamina()), {.size = 17}),
          {.at = {width() / 2, height() - 168 * stretch()}});
}

void GameStages::addStamina() {
    const float y = height() - 196 * stretch();
    place(ui::slice("com_shuzi_bg.png", {200, 38}), {.at = {146, y}});
    place(ui::picture("gameStage_physical.png"), {.at = {50, y}});
    place(ui::label(tr("pve.physical"), {.size = 20, .maxWidth = 66}), {.at = {110, y}});
    m_staminaLabel = place(ui::digits("", {.size = 20, .color = kStaminaColor}), {.at = {188, y}});
    place(ui::button("plus.png", Callback::unbound([] { Util::buyPlayerSPP(); })), {.at = {256, y}});
    const auto explain = Callback::unbound([](Node* row) {
        TopLayer::get()->showInfoWiget(tr("pve.physical.describe", WarEntry::minutesPerStamina()), row,
                                       Vec2(-110, -450) * ui::scale());
    });
    // A bare node serves as the button's face and catches presses on the row from x 80 to 220,
    // short of the plus centred at 256.
    place(ui::button(Node::create({140, 50}), explain), {.at = {150, y}});
    setPlayerSPP();
}

void GameStages::addBarracksButton() {
    m_barracksButton = ui::textButton("", {this, &GameStages::goToBarrck}, {.size = {180, 76}});
    m_barracksButton->place(ui::label(tr("pve.goToBarrck"), {.size = 22, .maxWidth = 156}), {.at = {90, 52}});
    m_barracksButton->place(ui::label(tr("pve.armyCount"), {.size = 17}), {.at = {48, 24}});
    m_armyLabel = m_barracksButton->place(ui::digits("", {.size = 17}), {.at = {120, 24}});
    m_board->place(m_barracksButton, {.at = {width() - 132, 53}});
}

void GameStages::setPlayerSPP() {
    Util::setPlayerSPP();
    m_staminaLabel->setString(fmt::format("{}/{}", playerDto().m_physicalPower, Stamina::kMax));
}

// Rebuilds the bar from scratch and swaps it for the old one, which is null on the first run.
// Heroes are refreshed before m_troopCounts is read, so that the cards follow the refresh; unit
// types with a count of 0 get no card.
void GameStages::refreshSoldierScrollview() {
    AIUtil::heroReady4warRefresh();
    std::vector<Node*> cards;
    for (const auto& [code, count] : vars().m_troopCounts) {
        if (count > 0) cards.push_back(armyCard(code, count));
    }
    auto* bar = ScrollView::create({width() - 280, 80}, ScrollView::Direction::Horizontal);
    bar->setTouchPriority(TouchPriority::kPanelButton);
    ui::fillList(bar, cards);
    bar->setScrollEnabled(bar->getContainerSize().width > bar->width());
    if (m_armyBar) m_armyBar->removeFromParent();
    m_armyBar = m_board->place(bar, {.at = {44, 13}});

    const int used = troopsLayer().getNowSoldierSpace();
    const int room = troopsLayer().getMaxSoldierSpace();
    m_armyLabel->setString(fmt::format("{}/{}", used, room));
    // With no room left, say 180/180, there is nothing to add and the button goes away.
    m_barracksButton->setVisible(used != room);
}

// Undoes what DescribeBox::doTenSweep switched off. Reopening by code builds a new box, which
// reads the stage's record and the tickets anew. The black market is announced only while its
// count is not 0 and its deadline is still ahead.
void GameStages::refreshSweepCount() {
    setPlayerSPP();
    m_view->setScrollEnabled(true);
    refreshTickets();
    mainScene().mainUI()->setAllMainUIVisible(true);
    setButtonTouch(true);
    if (m_reopenCode > 0) Navigator::show(DescribeBox::create(m_reopenCode), false, Opening::Still);

    const auto* database = Database::getInstance();
    if (database->m_blackMarketCount != 0 &&
        database->m_blackMarketDeadline > StringUtil::getSecondsServerCurrentTime()) {
        ui::confirm(tr("com.tips.title"), tr("pve.blackMarketAppeared"),
                    Callback::unbound([] { mainScene().mainUI()->backMarketAppeared(true); }));
    }
}

// The search button is not in the list; challengeBtnCallback checks for the sweep result itself.
void GameStages::setButtonTouch(bool on) {
    for (auto* button : {m_closeButton, m_backButton, m_barracksButton}) button->setEnabled(on);
    m_view->setScrollEnabled(on);
}

void GameStages::forgetOpenStage() {
    if (auto* screen = Navigator::find<GameStages>()) screen->m_reopenCode = 0;
}

bool GameStages::isSweepResultUp() {
    return TopLayer::get()->getChildByTag(TopTag::kSweepResult) != nullptr;
}

// While the sweep result is up the touch is claimed and goes no further, so the screen under it
// does not react.
bool GameStages::onTouchBegan(const Touch& touch) {
    if (isSweepResultUp()) return true;
    NewGuideTouchHandle::removeAchivementGuiderView();
    return MenuBase::onTouchBegan(touch);
}

// Stamina is checked before the shield question, so a player who lacks it is not asked to give the
// shield up. A dialog that is already open stops a second press.
void GameStages::challengeBtnCallback() {
    if (isSweepResultUp()) return;
    AIFactory::getInstance()->m_searchAgain = false;
    NewGuideTouchHandle::removeAchivementGuiderView();
    if (Navigator::hasValidateBoxing()) return;
    if (playerDto().m_physicalPower < WarEntry::raidStamina()) return WarEntry::offerStamina();
    WarEntry::giveUpShield({this, &GameStages::paySearch});
}

void GameStages::paySearch() {
    // Nothing is paid for a search that cannot start.
    if (vars().m_flagBeginner || !WarEntry::checkTroops()) return;
    ResourceUsingForm::getInstance()->useResource(ResourceType::Silver, FormulaUtil::getPvpCost(),
                                                  {this, &GameStages::pvpCallback});
}

// Reached once the silver is paid; the ledger entry takes its amount from the same formula as the
// charge. Windows close before the battle starts.
void GameStages::pvpCallback() {
    Ledger::spent(ResourceType::Silver, FormulaUtil::getPvpCost(), "foodSilver.searchOpponent");
    Navigator::closeAll();
    WarEntry::flushTraining();
    AIFactory::getInstance()->swift2war(WarType::Raid, "");
}

// Picks the first barracks that the server already knows; with none, the screen closes and nothing
// opens.
void GameStages::goToBarrck() {
    close();
    const auto barracks = troopsLayer().getBuildingsByCode(Code::Barrack);
    const auto first = std::ranges::find_if(barracks, &Building::isKnownToServer);
    if (first != barracks.end()) Navigator::show(BarrackPanel::create((*first)->getTag()));
}

void GameStages::guitHeroCamp() {
    guitHeroCampSet(m_barracksButton);
}

// A small army takes precedence and ends the check, so the player gets one hint at a time. A null
// button skips that part and leaves the hero hints, which stop after level 7.
void GameStages::guitHeroCampSet(Node* barracksButton) {
    if (barracksButton && isArmySmall()) return hintAtBarracks(barracksButton);
    if (vars().m_townHallLevel > kHeroHintsUpTo) return;

    const int now = StringUtil::getSecondsServerCurrentTime();
    const HeroRecords& heroes = Database::getInstance()->heroDtoDatas;
    size_t stationed = 0;
    bool hasSpare = false;
    std::string hurt;
    for (const auto& hero : heroes) {
        // A campId of 0 means the hero is in no camp. Such a hero counts as spare once healing has
        // ended; a stationed one still healing adds its name to the list.
        if (hero.campId == 0) {
            hasSpare |= hero.healEndTime < now;
            continue;
        }
        ++stationed;
        if (now < hero.healEndTime) hurt += HeroUtil::baseRow(hero.code).name + ",";
    }
    // The first hint needs a healed hero to swap in. The second compares with the smaller of camps
    // and heroes: with 3 camps and 2 heroes, 1 stationed brings the hint and 2 do not.
    if (!hurt.empty() && hasSpare) {
        hintAtHeroCamp(tr("pve.herohurts", hurt), GuideKind::HealingHeroCamp);
    } else if (stationed < std::min(troopsLayer().getBuildingsByCode(Code::HeroCamp).size(), heroes.size())) {
        hintAtHeroCamp(tr("pve.heroPutOn"), GuideKind::EmptyHeroCamp);
    }
}
