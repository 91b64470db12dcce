#pragma once

#include "social/shop/ShopMenuItem.h"

// A gift pack on the shop's treasures page; grey once it is bought.
class ShopLiBaoItem : public ShopMenuItem {
public:
    bool init(int code);

    void onEnter() override;

private:
    void libaoCallback();
    void purchaseSecceed();

    Node* m_face = nullptr;
};
