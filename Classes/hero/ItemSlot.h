#pragma once

#include "net/wire/TownRecords.h"
#include "pub/ContinuousControlButton.h"

class StrokeLabel;

// A stock of pills or materials from which the player picks some: tap or hold to add, and the minus to take back.
class ItemSlot : public ContinuousControlButton {
public:
    struct Options {
        int code = 0;
        std::string icon;
        float repeatSeconds = 0;
        int priority = 0;
        SimpleTouchMutex* mutex = nullptr;
        // The owner decides, and calls pick.
        std::function<void(ItemSlot&)> onAdd;
        std::function<void(ItemSlot&)> onTakeBack;
    };

    static ItemSlot* create(Options options) { return make<ItemSlot>(std::move(options)); }
    bool init(Options options);

    int code() const { return m_options.code; }
    int picked() const { return m_picked; }
    int held() const;
    // Changes the pick by one and flies the icon to or from a node; false when the stock or the pick has run out.
    bool pick(int change, const Node* target);
    // Takes the pick out of the player's items.
    void consume();

    // Over several slots: the picks above 0, and their experience.
    static std::vector<CodeCount> picksOf(const std::vector<ItemSlot*>& slots);
    static int expOf(const std::vector<ItemSlot*>& slots);

private:
    void refresh();
    void addExpAnimate(Vec2 away, bool forward);

    Options m_options;
    int m_picked = 0;
    Node* m_look = nullptr;
    Node* m_minus = nullptr;
    StrokeLabel* m_count = nullptr;
};
