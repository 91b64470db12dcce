#include "social/shop/ShopDetailLayer.h"

#include <algorithm>

#include "social/shop/ShopBuildingItem.h"
#include "social/shop/ShopCatalogue.h"
#include "social/shop/ShopGoodsItem.h"
#include "ui/ShowUtil.h"

namespace {

constexpr float kCardWidth = ShopMenuItem::kSize.width;

}  // namespace

bool ShopDetailLayer::init(std::string name, int category, Size viewSize) {
    m_name = std::move(name);
    m_category = category;
    m_codes = ShopCatalogue::codesOf(category);
    setContentSize({kCardWidth * static_cast<float>(m_codes.size()), viewSize.height});
    for (int position = 0; position < static_cast<int>(viewSize.width / kCardWidth); ++position) getItemByTag(position);
    return true;
}

void ShopDetailLayer::updateCreateItems(Size viewSize, float offsetX) {
    const int last = static_cast<int>((viewSize.width - offsetX) / kCardWidth) + 2;
    for (int position = static_cast<int>(-offsetX / kCardWidth); position <= last; ++position) getItemByTag(position);
}

Node* ShopDetailLayer::getItemByTag(int position) {
    if (position < 0 || position >= std::ssize(m_codes)) return nullptr;
    if (Node* card = getChildByTag(position)) return card;
    return place(createItem(m_codes[static_cast<size_t>(position)]),
                 {.at = {(static_cast<float>(position) + 0.5f) * kCardWidth, height() / 2}, .z = 1, .tag = position});
}

Node* ShopDetailLayer::getItemByCode(int code) {
    return getItemByTag(static_cast<int>(std::ranges::find(m_codes, code) - m_codes.begin()));
}

Node* ShopDetailLayer::createItem(int code) const {
    // PENDING: social (ShopYueKaItem for 10123 and 10124, ShopLiBaoItem for 10125 to 10127)
    if (code >= 10123 && code <= 10127) return make<ShopMenuItem>(code);
    if (m_category == ShopCategory::Treasures || m_category == ShopCategory::Protection) return make<ShopGoodsItem>(code);
    return make<ShopBuildingItem>(code);
}
