/*
 * Lays out the category tiles in a grid and finds them again by tag or by touch.
 */
#include "social/shop/ShopMainLayer.h"

#include "social/shop/ShopCatalogue.h"
#include "social/shop/ShopMainMenuItem.h"

bool ShopMainLayer::init(ShopMainDisplay* shop, Size size) {
    constexpr int kColumns = 3;
    setContentSize(size);
    for (int category = 0; category < ShopCatalogue::kCategoryCount; ++category) {
        // Category 4 falls in the middle column, 4 % 3 - 1 = 0, and in the lower row, so its
        // offset is {0, -136}.
        const Vec2 offset{(category % kColumns - 1) * 300, category < kColumns ? 122 : -136};
        place(make<ShopMainMenuItem>(shop, category), {.at = centre() + offset, .z = 1, .tag = category});
    }
    return true;
}

ShopMainMenuItem* ShopMainLayer::getShop(int category) const {
    return getChildByTag<ShopMainMenuItem>(category);
}

// Relies on init having placed a tile for each category, as getShop's result is used without a
// null test.
ShopMainMenuItem* ShopMainLayer::itemAt(const Touch& touch) const {
    for (int category = 0; category < ShopCatalogue::kCategoryCount; ++category) {
        if (getShop(category)->isSelected(touch)) return getShop(category);
    }
    return nullptr;
}
