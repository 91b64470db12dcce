/*
 * Finds the element that a guide step speaks of and puts an arrow or glove on it. placePointer
 * picks a function from kScreens by the step's menu number and hands it the element number, whose
 * meaning differs by screen: a tag, a building code, an index or a shop id. The function looks up
 * its panel or node, places the pointer through one of the arrow helpers and returns it to be kept
 * in Vars as m_guider, where BeginnerGuider later hides or removes it.
 */
#include "hero/HeroPanel.h"
#include "hero/camp/HeroSystemPanel.h"
#include "hero/recruit/RecruitHeros.h"
#include "scene/BarrackResultLayer.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "social/shop/ShopMainMenuItem.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/GuideTask.h"
#include "units/Surroundings.h"

// Each function answers the pointer that it has placed, or null when its screen or element is not there.
namespace {

constexpr int kPointerZ = 9999;
constexpr int kShopIdBase = 200;  // of categories and of cards
constexpr int kBarracksCloseTag = 100;
constexpr float kScaleOnMap = 1.7f;  // the town is seen zoomed out
constexpr float kPointingLeft = 90;
constexpr float kPointingRight = -90;

Node* arrowAt(Node* holder, Vec2 foot, int z = kPointerZ) {
    return holder->place(NewGuideTouchHandle::create(), {.at = foot, .anchor = Anchor::Bottom, .z = z});
}

Node* arrowOn(Node* target) {
    return target ? arrowAt(target, {target->width() / 2, target->height()}) : nullptr;
}

// Held by an ancestor, so that the target's neighbours cannot cover it.
Node* arrowOver(Node* target, Node* holder, int z = kPointerZ) {
    if (!target) return nullptr;
    // The middle of the target's top edge goes through world coordinates into the holder's space,
    // so the arrow fits however deeply the target is nested.
    return arrowAt(holder,
                   holder->convertToNodeSpace(target->convertToWorldSpace({target->width() / 2, target->height()})), z);
}

Node* turnedArrow(Node* holder, Vec2 middle, float degrees) {
    Node* arrow = holder->place(NewGuideTouchHandle::create(), {.at = middle, .z = kPointerZ});
    arrow->setRotation(degrees);
    return arrow;
}

// The arrow's middle lies half a target width outside the left edge: for a target 80 wide and 60
// high it is at (-40, 30) in the target's space.
Node* arrowLeftOf(Node* target) {
    return target ? turnedArrow(target, {-target->width() / 2, target->height() / 2}, kPointingRight) : nullptr;
}

void hideHud() {
    BeginnerGuider::getInstance()->setAllMainUIVisible(false);
}

template <class Panel = MenuBase>
Panel* openPanel(int guideId) {
    // The cast gives null both when no panel has this id and when the panel is of another type, so
    // callers need a single check.
    return dynamic_cast<Panel*>(Navigator::getChildByBeginnerGuiderID(guideId));
}

Node* atHudButton(int tag) {
    hideHud();
    Node* widget = mainScene().mainUI()->getChildByTag(tag);
    // hideHud has just hidden the interface, so these two buttons are shown again singly before
    // the arrow goes on them.
    if (widget && (tag == HudTag::kWar || tag == HudTag::kShop)) widget->setVisible(true);
    return arrowOn(widget);
}

Node* atBuilding(int code) {
    hideHud();
    Building* building = troopsLayer().getFirstBuilding(code);
    if (!building) return nullptr;
    // While a new building is being placed, the step is about confirming the spot, so the arrow
    // goes on the OK button. Otherwise it floats 70 above the building on the effect layer.
    Node* arrow = building->isPlacingNew()
                      ? arrowOn(building->getOptUI()->getOkButton())
                      : arrowAt(mainScene().m_effectLayerTop, building->getPosition() + Vec2(0, 70));
    arrow->setScale(kScaleOnMap);
    return arrow;
}

// Element 0 is the first bubble of the troop bar, and 1 a spot on the field.
Node* atBattlefield(int element) {
    if (element != 0 && element != 1) return nullptr;
    const bool first = vars().m_currentTask == GuideTask::kFirstBattle;
    // Offsets from the middle of the overlay's bottom edge, multiplied by the interface scale
    // below. In the first battle at scale 1, an overlay 1000 wide puts the glove for element 0 at
    // (440, 80).
    const Vec2 spot = element == 0 ? Vec2(first ? -60 : -170, 80) : Vec2(-220, first ? 160 : 480);
    Node* overlay = mainScene().fightingInterface();
    return overlay->place(NewGuideTouchHandle::createWithGlove(),
                          {.at = Vec2(overlay->width() / 2, 0) + spot * ui::scale(),
                           .z = kPointerZ,
                           .tag = element == 0 ? GloveTag::kOnTroopBar : GloveTag::kOnField,
                           .scale = ui::scale()});
}

Node* atCommand(int index) {
    const auto& buttons = MenuSet::getInstance()->m_buttons;
    return index >= 0 && index < std::ssize(buttons) ? arrowOn(buttons[index]) : nullptr;
}

Node* atBackHome(int) {
    const auto* result = TopLayer::get()->getChildByTag<BarrackResultLayer>(TopTag::kBattleResult);
    Node* button = result ? result->getBackButton() : nullptr;
    return button ? arrowOver(button, button->getParent()) : nullptr;
}

Node* atShopCategory(int id) {
    const auto* shop = openPanel<ShopMainDisplay>(GuideId::kShop);
    // Ids start at 200, so 203 asks for item 3.
    Node* tile = shop ? shop->getShopMainItem(id - kShopIdBase) : nullptr;
    return tile ? arrowAt(tile, {tile->width() / 2, tile->height() - 30}) : nullptr;
}

Node* atShopCard(int id) {
    const auto* shop = openPanel<ShopMainDisplay>(GuideId::kShop);
    Node* card = shop ? shop->findGoods(id - kShopIdBase) : nullptr;
    if (!card) return nullptr;
    // The first card has no room on its left.
    const float side = id == kShopIdBase ? 1 : -1;
    // Side 1 puts the arrow to the right of the card pointing left; side -1 mirrors both place and
    // angle, as -1 times 90 is kPointingRight.
    Node* arrow = turnedArrow(card->getParent(), card->getPosition(), side * kPointingLeft);
    // With a card 200 wide and an arrow 100 wide the distance is 100 + 50 - 50 = 100 from the
    // card's position, so the arrow overlaps the card's edge a little.
    arrow->setPositionX(card->getPositionX() + side * (card->width() / 2 + arrow->width() / 2 - 50));
    return arrow;
}

Node* atBarracks(int tag) {
    MenuBase* panel = openPanel(GuideId::kBarracks);
    if (!panel) return nullptr;
    // The close button gets its arrow from the side and no hint. Any other tag also brings up the
    // toast, even if the panel has no child with that tag.
    if (tag == kBarracksCloseTag) return arrowLeftOf(panel->getChildByTag(tag));
    ui::toast(tr("hero.skill.material.down"), {251, 245, 88});
    return arrowOver(panel->getChildByTag(tag), panel, 10);
}

Node* atUpgrade(int tag) {
    const MenuBase* panel = openPanel(GuideId::kUpgrade);
    return panel ? arrowOn(panel->getChildByTag(tag)) : nullptr;
}

Node* atRecruiting(int tag) {
    hideHud();
    const HeroPanel* window = HeroPanel::existing();
    if (!window) return nullptr;
    if (tag == HeroPanel::kCloseButtonTag) return arrowLeftOf(window->getChildByTag(tag));
    // Null while the window shows a different page, and then no pointer is placed.
    auto* page = window->page<RecruitHeros>();
    return page ? arrowOver(page->getChildByTag(tag), page) : nullptr;
}

Node* atStationing(int element) {
    const auto* window = openPanel<HeroPanel>(GuideId::kHeroes);
    if (!window) return nullptr;
    if (element == HeroPanel::kCloseButtonTag) return arrowLeftOf(window->getChildByTag(element));
    auto* page = window->page<HeroSystemPanel>();
    // Besides the close button only element 0, the first entry of the selector, has a place here.
    return page && element == 0 ? arrowOver(page->getSelecterItem(0), page) : nullptr;
}

// The left column must match the menu numbers of the plist. A number without an entry places
// nothing.
constexpr std::pair<int, Node* (*)(int)> kScreens[] = {
    {1000, atHudButton},  {1001, atBuilding},   {1003, atBattlefield},  {1004, atCommand},
    {1005, atBackHome},   {2000, atShopCard},   {3000, atBarracks},     {4000, atUpgrade},
    {4001, atRecruiting}, {4002, atStationing}, {5000, atShopCategory},
};

}  // namespace

void BeginnerGuider::placePointer(const BeginnerGuiderStepData& step) {
    for (const auto& [menuId, place] : kScreens) {
        // A function that does not find its element stores null here, which the methods that hide
        // or remove the pointer check for.
        if (menuId == step.menuID) vars().m_guider = place(step.ID);
    }
}

void BeginnerGuider::jumpToAchievement() {
    // This arrow is kept apart from m_guider, so removeGuiderView does not touch it. The earlier
    // one is taken down before it is placed again.
    NewGuideTouchHandle::removeAchivementGuiderView();
    Node* tasks = mainScene().mainUI()->getChildByTag(HudTag::kTasks);
    Node* arrow = NewGuideTouchHandle::getAchivementInstance();
    arrow->setRotation(kPointingLeft);
    // To the right of the button, pointing back at it: a button 80 wide and an arrow 60 wide give
    // x = 80 + 30 = 110.
    tasks->place(arrow,
                 {.at = {tasks->width() + arrow->width() / 2, tasks->height() / 2 - 10}, .anchor = Anchor::Centre});
}
