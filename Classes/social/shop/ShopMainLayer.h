#pragma once

#include "pub/Engine.h"

class ShopMainDisplay;
class ShopMainMenuItem;

// The shop's grid of six categories, each tagged with its ShopCategory.
class ShopMainLayer : public Layer {
public:
    bool init(ShopMainDisplay* shop, Size size);

    // Null when there is none.
    ShopMainMenuItem* getShop(int category) const;
    ShopMainMenuItem* itemAt(const Touch& touch) const;
};
