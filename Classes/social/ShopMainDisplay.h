#pragma once

#include "ui/MenuBase.h"

// The shop window.
// PENDING: town
class ShopMainDisplay : public MenuBase {
public:
    static ShopMainDisplay* create() { return make<ShopMainDisplay>(); }
    void jump2Shop(int /*category*/, int /*code*/) {}
    // The card of a goods id on the page shown, or null.
    Node* findGoods(int /*goodsId*/) const { return nullptr; }
};
