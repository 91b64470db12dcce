/*
 * Fills the troop bar from the army counts, turns taps into a selection and closes the row when a
 * bubble is used up. Between closings, bubble number i stands at i times the slot width, and the
 * lookup of a tap depends on it. A used up bubble comes back through judge, which removes it and
 * lets itemMoving slide the others. After kClosingSeconds judgeSize restores the exact slots, and
 * until then m_judging keeps taps out.
 */
#include "scene/FightingSelectedBox.h"

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "social/BeginnerGuider.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/GuideTask.h"

namespace {

constexpr float kDragStep = 18;
constexpr float kScrollStep = 25;
constexpr float kClosingSeconds = 0.2f;

}  // namespace

bool FightingSelectedBox::isHeroFight(int code) {
    // A hero counts here when the player has a record of it and it is ready, so a code in the army
    // is not enough.
    return std::ranges::any_of(Database::getInstance()->heroDtoDatas, [code](const _HeroDtoData& hero) {
        return hero.code == code && AIUtil::isHeroReady(hero);
    });
}

bool FightingSelectedBox::init(FightingInterface* owner) {
    m_owner = owner;
    auto& army = Vars::getInstance()->m_troopCounts;
    // The reference is to the shared army, so empty entries are removed from it for good and not
    // just left out of this bar.
    std::erase_if(army, [](const auto& entry) { return entry.first == 0 || entry.second == 0; });
    // Comes before deployableCodes, which asks for the readiness of heroes through isHeroFight.
    AIUtil::heroReady4warRefresh();
    // The width is rounded because bubbles are placed at multiples of it and closeGap works in
    // whole units.
    m_itemSize = {std::round(110 * ui::scale()), 150 * ui::scale()};

    m_view = place(ScrollView::create(m_itemSize, ScrollView::Direction::Horizontal));
    m_view->setTouchPriority(TouchPriority::kOverlayButton);
    for (int code : deployableCodes()) {
        // getScrollWidth is read before the new bubble is added, so it gives the first free slot:
        // 0, then 110, then 220 at scale 1.
        m_view->getContainer()->place(FightingItem::create(code, army[code], m_itemSize),
                                      {.at = {getScrollWidth(), 0}});
    }
    fitView();
    if (getItemCout() > 0) select(items().front());
    active();
    return true;
}

// Heroes, then soldiers, then spells. Only heroes and spells fight for a territory town.
std::vector<int> FightingSelectedBox::deployableCodes() const {
    std::vector<int> codes;
    const auto addAll = [&](auto belongs) {
        for (const auto& [code, count] : Vars::getInstance()->m_troopCounts) {
            if (count > 0 && belongs(code)) codes.push_back(code);
        }
    };
    // The order of the three passes is the order of the row. The first bubble is also the one that
    // init selects.
    addAll(isHeroFight);
    if (!isTerritory(m_owner->getShownWarType())) addAll(Const::isSmallSoldier);
    addAll(Const::isSpellBullet);
    return codes;
}

// A row that fits the window is centred in it; a longer one scrolls.
void FightingSelectedBox::fitView() {
    const float row = getScrollWidth();
    m_view->setContainerSize({row, m_itemSize.height});
    m_view->setContentSize({std::min(row, width()), m_itemSize.height});
    m_view->setPosition({(width() - m_view->width()) / 2, 0});
    // With a row of 1320 in a view of 1136 the offset may run from -184 to 0. A row that fits has
    // a view of its own width, so 0 is the one value left. The view is never wider than the row,
    // which keeps the bounds of the clamp in order.
    m_view->setContentOffset({std::clamp(m_view->getContentOffset().x, m_view->width() - row, 0.0f), 0});
}

void FightingSelectedBox::active() {
    listenToTouch(TouchPriority::kTroopBar);
}

std::vector<FightingItem*> FightingSelectedBox::items() const {
    std::vector<FightingItem*> bubbles;
    // The cast holds as long as nothing but FightingItems is placed in the container.
    for (Node* child : m_view->getContainer()->getChildren()) bubbles.push_back(static_cast<FightingItem*>(child));
    return bubbles;
}

int FightingSelectedBox::getSoldierSelected() const {
    return m_selected ? m_selected->getCode() : 0;
}

void FightingSelectedBox::select(FightingItem* item) {
    // The old bubble is released first, so no two stay lit. Passing null just clears the
    // selection.
    if (m_selected && m_selected.get() != item) m_selected->setSelected(false);
    m_selected = item;
    if (item) item->setSelected(true);
}

void FightingSelectedBox::refreshFightingBox(int code) {
    // A code that is not the selected one is ignored, so no other bubble is counted down by
    // mistake.
    if (m_selected && m_selected->getCode() == code) m_selected->refresh({this, &FightingSelectedBox::judge});
}

bool FightingSelectedBox::onTouchBegan(const Touch& touch) {
    m_touchMoved = false;
    m_offsetAtTouch = m_view->getContentOffset().x;
    return isShown() && m_view->containsWorldPoint(touch.location);
}

void FightingSelectedBox::onTouchMoved(const Touch& touch) {
    // Two tests, because a slow drag never makes a step of more than kDragStep but still scrolls
    // the row by more than kScrollStep in the end. Either one means that lifting the finger is not
    // a tap.
    const bool scrolled = std::abs(m_view->getContentOffset().x - m_offsetAtTouch) > kScrollStep;
    if (scrolled || Util::twoAiDistance(touch.location, touch.previous) > kDragStep) m_touchMoved = true;
}

void FightingSelectedBox::onTouchEnded(const Touch& touch) {
    // While the row closes, the bubbles stand between slots and the division below could pick the
    // wrong one.
    if (m_touchMoved || m_judging || (m_selected && m_selected->isFalling())) return;
    ui::playClick();
    // The container's space already includes the scrolling: x = 250 with slots of 110 gives index
    // 2.
    const int index = static_cast<int>(m_view->getContainer()->convertToNodeSpace(touch.location).x / m_itemSize.width);
    if (index >= 0 && index < getItemCout()) select(items()[index]);
    const Vars* vars = Vars::getInstance();
    // The tutorial moves on only if its pointer is on the troop bar at this moment.
    if (vars->m_flagBeginner && vars->m_guider && vars->m_guider->getTag() == GloveTag::kOnTroopBar) {
        BeginnerGuider::getInstance()->showNextGuiderView();
    }
}

// Spells and wall breakers are wasted too easily to be picked for the player.
FightingItem* FightingSelectedBox::autoSelectSoilder() const {
    for (FightingItem* item : items()) {
        if (!Const::isSpellBullet(item->getCode()) && item->getCode() != Code::Boomer) return item;
    }
    return nullptr;
}

void FightingSelectedBox::judge(Node* fallen) {
    m_judging = true;
    // If nothing is picked automatically below, the selection stays empty and getSoldierSelected
    // returns 0.
    m_selected = nullptr;
    // Removed before the next steps, so that the sliding and the new table width count only the
    // bubbles that remain.
    fallen->removeFromParent();
    itemMoving(fallen);
    m_owner->changeLengthOfC2CallBack();
    if (Vars::getInstance()->m_autoGetSoldier) select(autoSelectSoilder());
    scheduleOnce(&FightingSelectedBox::judgeSize, kClosingSeconds);
}

// Whatever of the row is out of sight moves in first; the rest of the gap is shared by both sides.
FightingSelectedBox::Closing FightingSelectedBox::closeGap(float pastLeft, float pastRight, float slotWidth) {
    const float left = std::max(pastLeft, 0.0f), right = std::max(pastRight, 0.0f);
    // With a slot of 110 and nothing hidden, each side moves 55. With 30 hidden on the left, the
    // left side moves (110 + 30) / 2 = 70 and the right side 40. With 500 hidden on the left and
    // 20 on the right, the half share of 55 is raised to 90, because the right side has just 20 to
    // give.
    const float fromLeft =
        left + right < slotWidth ? (slotWidth + left - right) / 2 : std::clamp(slotWidth / 2, slotWidth - right, left);
    // Both parts are cut to whole units, so an odd slot of 111 gives 55 and 55. judgeSize makes up
    // for the missing unit.
    return {static_cast<int>(fromLeft), static_cast<int>(slotWidth - fromLeft)};
}

void FightingSelectedBox::itemMoving(const Node* fallen) {
    // The container still has the width of the row with the fallen bubble, since fitView runs
    // later in judgeSize. The hidden lengths are therefore those from before the gap.
    const float pastLeft = -m_view->getContentOffset().x;
    const float pastRight = m_view->getContainerSize().width - pastLeft - m_view->width();
    const Closing closing = closeGap(pastLeft, pastRight, m_itemSize.width);
    for (FightingItem* item : items()) {
        const int shift = item->getPositionX() < fallen->getPositionX() ? closing.leftOnes : -closing.rightOnes;
        item->stopAllActions();
        item->runAction(act::moveBy(kClosingSeconds, {shift, 0}));
    }
}

// Puts the bubbles back on their slots and the container under them, so that nothing moves on the screen.
void FightingSelectedBox::judgeSize() {
    const std::vector<FightingItem*> bubbles = items();
    // The position of the first bubble is how far the row has slid. With an offset of -30 and the
    // bubble at 70 it shows at 40; afterwards the offset is 40 and the bubble at 0, which shows at
    // 40 again. This must be read before the loop resets the positions.
    if (!bubbles.empty())
        m_view->setContentOffset(m_view->getContentOffset() + Vec2(bubbles.front()->getPositionX(), 0));
    for (size_t i = 0; i < bubbles.size(); ++i) {
        bubbles[i]->stopAllActions();
        bubbles[i]->setPositionX(static_cast<float>(i) * m_itemSize.width);
    }
    // Runs after the offset is corrected, because it clamps that offset to the shorter row.
    fitView();
    m_judging = false;
}
