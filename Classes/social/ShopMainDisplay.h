#pragma once

#include "ui/MenuBase.h"

class ShopDetailLayer;
class ShopMainLayer;
class ShopMainMenuItem;

// The shop window: first the six categories, then the chosen one's strip of cards.
class ShopMainDisplay : public MenuBase {
public:
    static ShopMainDisplay* create() { return make<ShopMainDisplay>(); }
    bool init();

    // Rewrites the counters of the shop, if it is open, and says whether it is.
    static bool refreshOpenShop();

    // Opens a ShopCategory's page, locked or not, at the card of a code; 0 is the page's start.
    void jump2Shop(int category, int code);
    void switchToMainLayer();
    void switchToDetailLayer(ShopMainMenuItem* category);
    void cameraToTheShopItem(int code);
    void refreshWithShopResource();

    // One of the two is null.
    ShopMainLayer* getShopMainLayer() const;
    ShopDetailLayer* getShopDetailLayer() const;
    ShopMainMenuItem* getShopMainItem(int category) const;
    // The card at a position of the page shown, or null.
    Node* findGoods(int position) const;

    void close() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addResourceBar();
    void showView(float viewHeight, bool page);
    void itemDetailReturn();
    void buildCardsInView();

    ScrollView* m_scrollView = nullptr;
    StrokeLabel* m_title = nullptr;
    Node* m_band = nullptr;
    Node* m_backButton = nullptr;
    Node* m_resourceBar = nullptr;
    StrokeLabel* m_silverLabel = nullptr;
    StrokeLabel* m_foodLabel = nullptr;
    StrokeLabel* m_goldLabel = nullptr;
    Weak<ShopMainMenuItem> m_pressed;
};
