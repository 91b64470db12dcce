#pragma once

#include <string>
#include <vector>

#include "pub/Engine.h"

// A category's strip of cards, each tagged with its position. A card is built when it comes near the view.
class ShopDetailLayer : public Layer {
public:
    bool init(std::string name, int category, Size viewSize);

    const std::string& getShopName() const { return m_name; }
    void updateCreateItems(Size viewSize, float offsetX);
    // These build the card if need be. Null when the page has no such card.
    Node* getItemByTag(int position);
    Node* getItemByCode(int code);

private:
    Node* createItem(int code) const;

    std::string m_name;
    int m_category = 0;
    std::vector<int> m_codes;
};
