#pragma once

#include <vector>

#include "data/tables/ShopHeroFrag.h"
#include "ui/MenuBase.h"

struct _BackMarketItem;

// The hero shop, the glory shop and the black market: a strip of cards, each sold once until the shop is refreshed.
class ShopHeroPanel : public MenuBase, public SimpleTouchMutex {
public:
    enum Type : int {
        kHeroShop = SpecialShop::Hero,
        kGloryShop = SpecialShop::Glory,
        kBlackMarket = SpecialShop::BlackMarket
    };

    static ShopHeroPanel* create(int type) { return make<ShopHeroPanel>(type); }
    bool init(int type);

    int getShopType() const { return m_type; }
    int getCostForRefresh() const;
    // Asks whether to pay for a refresh, in the words of a text key.
    void refreshCallback(std::string_view questionKey);

    static int getCoinNum(int currency);
    static bool isCoinEnough(int currency, int amount) { return getCoinNum(currency) >= amount; }
    void purchaseCoin(int currency, int amount);

    void close() override;

private:
    std::vector<_BackMarketItem> offers() const;
    int& refreshCount() const;
    void addCounter(int currency, float x);
    void addStrip();
    void updateItem();
    void updateCoinNum();
    void showNextRefresh(bool today);
    void refreshLeftTime();
    void closeBlackMarket();
    void refreshConfirm();
    void refresh(bool free);
    void back();

    int m_type = kHeroShop;
    std::vector<std::pair<int, StrokeLabel*>> m_counters;  // with their currencies
    StrokeLabel* m_timeLabel = nullptr;
    ScrollView* m_strip = nullptr;
};
