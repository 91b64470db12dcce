#pragma once

#include "social/shop/ShopMenuItem.h"

// A month card on the shop's treasures page.
class ShopYueKaItem : public ShopMenuItem {
public:
    bool init(int code);

    void onEnter() override;

private:
    void buttonCallback();
};
