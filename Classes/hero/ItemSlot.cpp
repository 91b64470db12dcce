/*
 * Shows one stock of an item as a button that adds to a pick, with a minus that takes back. Both
 * buttons only report to the owner's handlers. The owner answers by calling pick, which changes
 * the count, redraws and flies an icon. The stock in the database stays untouched until consume.
 */
#include "hero/ItemSlot.h"

#include "data/rules/HeroGrowth.h"
#include "net/Database.h"
#include "ui/Ui.h"

namespace {

constexpr Size kIconBox{92, 92};
constexpr float kFlightSeconds = 0.2f;

}  // namespace

bool ItemSlot::init(Options options) {
    m_options = std::move(options);
    // Both buttons share the repeat time, priority and mutex, so holding either one repeats its
    // handler at the same pace.
    const auto repeat = [this](ContinuousControlButton* button, const std::function<void(ItemSlot&)>& handler) {
        button->setScheduleTime(m_options.repeatSeconds);
        button->setTouchPriority(m_options.priority);
        button->setTouchMutex(m_options.mutex);
        button->setScheduleTarget({this, [this, handler] {
                                       ui::playClick();
                                       handler(*this);
                                   }});
    };
    m_look = ui::holding(Sprite::create("com_button.png"), ui::fitted(m_options.icon, kIconBox), {0, 8});
    setLook(m_look);
    setZoomOnTouchDown(false);
    repeat(this, m_options.onAdd);

    auto* minus = ContinuousControlButton::create();
    minus->setLook(ui::fitted("com_stop.png", {46, 46}));
    repeat(minus, m_options.onTakeBack);
    m_minus = place(minus, {.at = {width() - 10, height() - 10}, .z = 2});
    m_count = place(ui::digits("", {.size = 22, .color = {247, 245, 101}}), {.at = {width() / 2, 24}, .z = 1});
    refresh();
    return true;
}

int ItemSlot::held() const {
    return Database::getInstance()->itemCount(code());
}

bool ItemSlot::pick(int change, const Node* target) {
    // Adding fails once the pick equals the stock, and taking back once it is 0: with 3 held, a
    // fourth add returns false and nothing moves. Steps of one thus keep the pick in range.
    if (change > 0 ? m_picked >= held() : m_picked == 0) return false;
    m_picked += change;
    refresh();
    addExpAnimate(convertToNodeSpace(target->worldBox().centre()), change > 0);
    return true;
}

void ItemSlot::addExpAnimate(Vec2 away, bool forward) {
    auto* icon = place(ui::fitted(m_options.icon, {66, 66}), {.at = forward ? centre() : away, .z = 3});
    icon->setOpacity(128);
    // Removing itself after the flight keeps held-down picks from piling up icons.
    icon->runAction(act::sequence(act::moveTo(kFlightSeconds, forward ? away : centre()), act::removeSelf()));
}

void ItemSlot::consume() {
    // The pick is zeroed as it is read, so a slot showing 3/10 goes to 0/7.
    Database::getInstance()->addItem(code(), -std::exchange(m_picked, 0));
    refresh();
}

void ItemSlot::refresh() {
    m_look->setGrey(held() == 0);
    m_minus->setVisible(m_picked > 0);
    m_count->setText(fmt::format("{}/{}", m_picked, held()));
}

std::vector<CodeCount> ItemSlot::picksOf(const std::vector<ItemSlot*>& slots) {
    std::vector<CodeCount> picks;
    for (const ItemSlot* slot : slots) {
        if (slot->picked() > 0) picks.push_back({slot->code(), slot->picked()});
    }
    return picks;
}

int ItemSlot::expOf(const std::vector<ItemSlot*>& slots) {
    int exp = 0;
    for (const auto [code, count] : picksOf(slots)) exp += count * HeroGrowth::expOfItem(code);
    return exp;
}
