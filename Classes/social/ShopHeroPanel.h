#pragma once

#include "ui/MenuBase.h"

// The hero shop, the glory shop and the black market.
// PENDING: social
class ShopHeroPanel : public MenuBase {
public:
    enum Type : int { kHeroShop = 1, kGloryShop, kBlackMarket };
    static ShopHeroPanel* create(int /*type*/) { return make<ShopHeroPanel>(); }
};
