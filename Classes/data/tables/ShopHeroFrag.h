#pragma once

#include "data/tables/InfoBase.h"

namespace SpecialShop {
enum : int { Hero = 1, Glory = 2, BlackMarket = 3 };
}  // namespace SpecialShop

struct ShopFragData {
    int type = 0;
    int frag = 0;
    int num = 0;
    int cost = 0;
    int costType = 0;
};

// What the hero shop and the glory shop can offer.
class ShopHeroFrag : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // Null when the shop never has it.
    const ShopFragData* getShopFrag(int frag, int type) const;
    bool isFragDrop(int frag, int type) const;
    std::vector<int> getAllFragAvaliable(int type) const;
    const std::vector<ShopFragData>& rows() const { return m_frags; }

private:
    std::vector<ShopFragData> m_frags;
};
