/*
 * Implements tappable items and the menu that routes touches to them. The menu tracks one touch,
 * keeps the item under it selected, and activates that item on release. Items hold up to three
 * looks as children and choose the visible one again after each change of look or state. A toggle
 * swaps its normal look from a list it keeps.
 */
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.06f;

// Lines nodes up along a unit vector, centred on the origin.
void lineUp(const std::vector<Node*>& items, Vec2 direction, float padding) {
    // `abs` is needed because the downward direction {0, -1} gives negative heights.
    const auto lengthOf = [direction](const Node* item) {
        return std::abs(item->boundingBox().width * direction.x + item->boundingBox().height * direction.y);
    };
    // Starting at minus one padding cancels the one added after the last item. Widths 100 and 50
    // with padding 10 total 160, so the centres fall at -30 and 55 and the row spans -80 to 80.
    float total = -padding;
    for (const Node* item : items) total += lengthOf(item) + padding;
    float along = -total / 2;
    for (Node* item : items) {
        item->setPosition(direction * (along + lengthOf(item) / 2));
        along += lengthOf(item) + padding;
    }
}

}  // namespace

MenuItem::MenuItem() {
    setAnchorPoint(Anchor::Centre);
}

bool MenuItem::init(Node* normal, Node* selected, Callback callback) {
    m_callback = std::move(callback);
    setNormalLook(normal);
    setSelectedLook(selected);
    return true;
}

void MenuItem::setNormalLook(Node* look) {
    // The size must be set before the look is placed, since the look goes to the item's centre.
    if (look) setContentSize(look->getContentSize());
    replaceLook(m_normal, look);
}

void MenuItem::setSelectedLook(Node* look) {
    replaceLook(m_selectedLook, look);
}

void MenuItem::setDisabledLook(Node* look) {
    replaceLook(m_disabledLook, look);
}

void MenuItem::replaceLook(Weak<Node>& slot, Node* look) {
    removeChild(slot);
    slot = place(look, {.at = centre(), .anchor = Anchor::Centre, .z = -1});
    showLook();
}

// The disabled look outranks the selected one, and a missing look falls through. A disabled,
// selected item without a disabled look shows its selected look.
void MenuItem::showLook() {
    Node* shown = m_normal;
    if (m_selected && m_selectedLook) shown = m_selectedLook;
    if (!m_enabled && m_disabledLook) shown = m_disabledLook;
    for (Node* look : {m_normal.get(), m_selectedLook.get(), m_disabledLook.get()}) {
        if (look) look->setVisible(look == shown);
    }
    setPressScale(m_selected && !m_selectedLook ? kPressedScale : 1);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showLook();
}

void MenuItem::selected() {
    m_selected = true;
    showLook();
}

void MenuItem::unselected() {
    m_selected = false;
    showLook();
}

void MenuItem::activate() {
    if (m_enabled) m_callback(this);
}

bool MenuToggle::init(const std::vector<Node*>& looks, Callback callback) {
    if (looks.empty()) return false;
    // Owning references keep alive the looks that aren't children at the moment.
    m_looks.assign(looks.begin(), looks.end());
    return MenuItem::init(looks.front(), nullptr, std::move(callback));
}

// The index must be within the list, since `at` throws otherwise. The callback isn't called.
void MenuToggle::setSelectedIndex(int index) {
    m_index = index;
    setNormalLook(m_looks.at(index));
}

void MenuToggle::activate() {
    // Wraps around: with three looks, 2 is followed by 0.
    if (isEnabled()) setSelectedIndex((m_index + 1) % static_cast<int>(m_looks.size()));
    MenuItem::activate();
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    listenToTouch(kDefaultPriority);
}

void Menu::alignItemsHorizontally(float padding) {
    lineUp(getChildren(), {1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    lineUp(getChildren(), {0, -1}, padding);
}

// The first match in child order wins. Disabled and hidden items are passed over, so one beneath
// them can be found.
MenuItem* Menu::itemForTouch(const Touch& touch) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (m_tracking || !m_enabled || !isShown()) return false;
    m_selectedItem = itemForTouch(touch);
    // A touch that hits no item is refused and not tracked.
    if (!m_selectedItem) return false;
    m_tracking = true;
    m_selectedItem->selected();
    return true;
}

// The selection follows the finger from item to item. Off all items it is null, and a release
// there activates nothing.
void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(const Touch& touch) {
    // Read first, because the cancel below clears the member. It also unselects the item, so the
    // callback runs with the menu ready for another touch.
    MenuItem* item = m_selectedItem;
    // The qualified call keeps a subclass's cancel handling out of a normal release.
    Menu::onTouchCancelled(touch);
    // Not when the item, the menu or what holds them was hidden since the press began.
    if (item && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    m_tracking = false;
    if (MenuItem* item = std::exchange(m_selectedItem, nullptr)) item->unselected();
}

}  // namespace engine
