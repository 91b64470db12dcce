#pragma once

#include <string>

#include "data/tables/ShopInfo.h"
#include "social/shop/ShopMenuItem.h"

// The card of an entry of the shop table: yuanbao, silver, food, a shield, a material or a pill.
class ShopGoodsItem : public ShopMenuItem {
public:
    bool init(int code);

    int getCostNum() const;
    int getRecieveNum() const;
    // Cannot be bought just now.
    bool isGray() const { return !refusalKey().empty(); }

    void onEnter() override;

private:
    bool isStored() const;
    bool resIsEnough() const;
    int vipLevelNeeded() const;
    // The text that says why it cannot be bought; empty when it can.
    std::string_view refusalKey() const;
    // Shields are never greyed, but the town hall and the day's purchases may refuse them; empty when they do not.
    std::string shieldRefusal() const;
    void dressShield(Node* face);
    void dressGoods(Node* face);

    void buyTreasureOrProtection();
    void buyTreasureOrProtectionCallBack();
    void buyItem() const;
    void buyResource();
    static void buyShopItemCallBack();
    static void purchaseSecceed();

    ShopInfoStructure m_row;
    StrokeLabel* m_priceLabel = nullptr;
    StrokeLabel* m_amountLabel = nullptr;
};
