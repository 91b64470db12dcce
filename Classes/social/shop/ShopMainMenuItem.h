#pragma once

#include "pub/Engine.h"

class ShopDetailLayer;
class ShopMainDisplay;

// One category of the shop. It may be locked, and wears a dot when the town has room for more of its buildings.
class ShopMainMenuItem : public Node {
public:
    bool init(ShopMainDisplay* shop, int category);

    int getShopType() const { return m_category; }
    // Locked.
    bool isGray() const;
    // The town-hall level that opens it.
    int getLevelLimit() const;
    // What keeps it locked: only the condition that failed.
    std::string lockWords() const;
    bool isSelected(const Touch& touch) const { return containsWorldPoint(touch.location); }
    // Shows a press or a release.
    void selected(bool pressed);
    // Opens the page, if the lock and the beginner guide allow it.
    void buttonCallback();
    ShopDetailLayer* menuTouchAction(Size viewSize) const;

private:
    Sprite* makePicture() const;
    // The guide's building when it is sold here, or else 0.
    int getBeginerTaskCode() const;

    ShopMainDisplay* m_shop = nullptr;
    int m_category = 0;
    int m_id = 0;
    Sprite* m_picture = nullptr;
};
