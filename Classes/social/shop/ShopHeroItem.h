#pragma once

#include <string>

#include "net/wire/SocialRecords.h"
#include "pub/ScrollControlButton.h"

class ShopHeroPanel;

// One card of a special shop.
class ShopHeroItem : public ScrollControlButton {
public:
    bool init(ShopHeroPanel* shop, const _BackMarketItem& offer);

    int getCode() const { return m_offer.code; }
    int getCost() const { return m_offer.cost; }
    int getNum() const { return m_offer.count; }
    int getResType() const { return m_offer.currency; }
    bool getBuyState() const { return m_offer.bought != 0; }

    void changeToGray();
    void changeToNormal();
    // Draws the card afresh, with what the player holds now.
    void dress();

private:
    bool isSouls() const;
    std::string getTitle() const;
    std::string question() const;
    void buttonCallback();
    void buyCallback();
    void reportPurchase() const;

    ShopHeroPanel* m_shop = nullptr;
    _BackMarketItem m_offer;  // a copy: every reply replaces the market's list
    Node* m_face = nullptr;
};
