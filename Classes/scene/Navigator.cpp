/*
 * Puts panels on the menu layer with an opening animation and removes them after a closing one.
 * The first panel takes touches away from the map and lays a mask; when only the mask is left, the
 * map gets its touches back. Every removal must therefore end in errorMaskFix or giveMapBack, or
 * the map stays dimmed and dead. The menu layer's children are the sole record of what is open,
 * and a panel still playing its closing pop counts among them.
 */
#include "scene/Navigator.h"

#include <algorithm>

#include "data/Vars.h"
#include "scene/MainScene.h"
#include "scene/MenuLayer.h"
#include "social/AchievementsReached.h"
#include "ui/DialogBox.h"
#include "ui/Ui.h"
#include "ui/commands/MenuSet.h"

namespace {

constexpr int kMaskOpacity = 120;
constexpr int kMaskZ = -2;
constexpr int kTransitionAction = 900;

MenuLayer* menuLayer() {
    return MainScene::Instance()->m_menuLayer;
}

// Overshoots to 1.1 times the scale and falls back, 0.15 seconds in all.
Action pop(float scale) {
    return act::sequence(act::scaleTo(0.1f, 1.1f * scale), act::scaleTo(0.05f, scale));
}

// A node runs one transition at a time. Two at once would both set its scale or position, and a
// replaced closing pop never reaches its callback.
void startTransition(Node* node, const Action& action) {
    node->stopActionByTag(kTransitionAction);
    node->runAction(action, kTransitionAction);
}

// The interface's scale, unless the panel is larger than the window.
float baseScale(const Node* panel) {
    const Size window = winSize();
    if (panel->width() <= window.width && panel->height() <= window.height) return ui::scale();
    // A panel of 1000 by 500 in a window of 800 by 600 gets 0.8, the least of 0.8, 1.2 and 1.
    return std::min({window.width / panel->width(), window.height / panel->height(), 1.0f});
}

void slide(Node* panel, Vec2 from, Vec2 to, float seconds) {
    panel->setPosition(from);
    startTransition(panel, act::moveTo(seconds, to));
}

void bringOn(MenuBase* panel, Opening opening, Callback afterPop) {
    if (opening == Opening::ToLeftEdge) {
        // Keeps the panel's present scale and starts from where it stands. At width 400 and
        // interface scale 1.2 the target x is 40, which makes up for what a panel scaled about its
        // centre gains on the left.
        return slide(panel, panel->getPosition(), {panel->width() * (ui::scale() - 1) / 2, 0}, 0.2f);
    }
    const Vec2 centred = winSize().centre() - panel->centre();
    const float offLeft = winSize().width / 4 - panel->width();
    panel->setPosition(centred);
    panel->setScale(baseScale(panel));
    switch (opening) {
        // Only this opening uses afterPop; the sliding and still ones drop it.
        case Opening::Pop: return Navigator::commMenuOpenAction(panel, panel->getScale(), std::move(afterPop));
        case Opening::FromRight: return slide(panel, {winSize().width * 0.75f, centred.y}, centred, 0.1f);
        case Opening::FromLeft: return slide(panel, {offLeft, centred.y}, centred, 0.1f);
        case Opening::AlongBottom:
            panel->setAnchorPoint(Anchor::Bottom);
            return slide(panel, {offLeft, 0}, {centred.x, 0}, 0.2f);
        default: return;
    }
}

void takeMap() {
    if (MenuSet::getInstance()->getChildrenCount() > 0) MenuSet::getInstance()->closeTemp();
    MainScene::Instance()->removeDelegate();
    Vars::getInstance()->setBuildingLock(true);
    // A panel opened over another finds the mask in place, so the dimming never doubles.
    if (menuLayer()->getChildByTag(MenuTag::kMask)) return;
    menuLayer()->addChild(ColorLayer::create(kBlack, kMaskOpacity), kMaskZ, MenuTag::kMask);
}

// The mask lies under the topmost panel, so that a panel opened over another dims the one beneath.
void layMaskUnderTopmost() {
    Node* mask = menuLayer()->getChildByTag(MenuTag::kMask);
    if (!mask) return;
    const auto open = Navigator::panels();
    // With panels at 0 and 2 the mask goes to 1; with fewer than two it returns beneath
    // everything.
    mask->setZOrder(open.size() < 2 ? kMaskZ : open.back()->getZOrder() - 1);
}

void giveMapBack() {
    menuLayer()->removeChildByTag(MenuTag::kMask);
    MainScene::Instance()->addDelegate();
    Vars::getInstance()->setBuildingLock(false);
    MenuSet::getInstance()->showTemp();
}

}  // namespace

void Navigator::show(MenuBase* panel, bool clearOthers, Opening opening) {
    if (!panel || AchievementsReached::holdsBack(*panel)) return;
    auto* layer = menuLayer();
    // A panel that is open already keeps its countdowns, but not a close that was under way.
    panel->removeFromParent(false);
    panel->stopActionByTag(kTransitionAction);
    panel->m_closing = false;
    if (clearOthers) {
        // A pending closeAllWithAction would otherwise finish later and close the new panel.
        layer->stopActionByTag(kTransitionAction);
        layer->removeAllChildren();
    }
    // Two apart, so that the mask fits between this panel and those beneath.
    const int z = layer->getMaxZorder() + (panels().empty() ? 0 : 2);
    layer->addChild(panel, z, panel->m_menuId);
    // Remembered as an id and not a pointer, because the panel may be gone when the delayed
    // callback looks it up.
    m_tmp_lastMenuId = panel->m_menuId;
    bringOn(panel, opening, Callback::unbound([] { menuActionFinishCallBack(); }));
    takeMap();
    layMaskUnderTopmost();
    // Undoes the scale that a closeAllWithAction stopped halfway leaves on the layer.
    layer->setScale(1);
    panel->onShown();
}

void Navigator::close(MenuBase* panel) {
    // A second close during the closing pop is ignored; show clears the flag again.
    if (std::exchange(panel->m_closing, true)) return;
    commMenuCloseAction(panel, {panel, [panel] { doClose(panel); }});
}

void Navigator::closeAll() {
    for (auto* panel : panels()) {
        if (!panel->isClosing()) panel->close();
    }
    // Panels that are still closing give the map back through doClose; this covers a layer that
    // has no children left to do so.
    if (menuLayer()->getChildrenCount() == 0) giveMapBack();
}

void Navigator::closeAllWithAction() {
    startTransition(menuLayer(), act::sequence(pop(1), act::call([] { closeAll(); })));
}

void Navigator::doClose(MenuBase* panel) {
    panel->removeFromParent();
    errorMaskFix();
}

void Navigator::errorMaskFix() {
    if (menuLayer()->getChildrenCount() == 1 && menuLayer()->getChildByTag(MenuTag::kMask)) giveMapBack();
    // After giveMapBack the mask is gone and this does nothing; otherwise it moves the mask down
    // to the panel that is now topmost.
    layMaskUnderTopmost();
}

bool Navigator::hasValidateBoxing() {
    return find<DialogBox>() != nullptr;
}

MenuBase* Navigator::getChildByBeginnerGuiderID(int id) {
    const auto open = panels();
    const auto found = std::ranges::find(open, id, &MenuBase::m_beginnerGuiderId);
    return found == open.end() ? nullptr : *found;
}

std::vector<MenuBase*> Navigator::panels() {
    std::vector<MenuBase*> open;
    for (auto* child : menuLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<MenuBase*>(child)) open.push_back(panel);
    }
    return open;
}

void Navigator::commMenuOpenAction(Node* node, float scale, Callback callback) {
    node->setScale(scale);
    // With a callback the node waits another half second after the pop, so the callback comes
    // about 0.65 seconds after the start.
    startTransition(
        node, callback ? act::sequence(pop(scale), act::delay(0.5f), act::call(std::move(callback))) : pop(scale));
}

void Navigator::commMenuCloseAction(Node* node, Callback callback) {
    startTransition(node, act::sequence(pop(ui::scale()), act::call(std::move(callback))));
}

void Navigator::menuActionFinishCallBack() {
    if (auto* panel = menuLayer()->getChildByTag<MenuBase>(m_tmp_lastMenuId)) panel->doItAfterAction();
}
