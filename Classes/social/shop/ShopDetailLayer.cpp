/*
 * Lays out one shop category as a row of cards and creates them as they are needed. Each card's
 * tag is its position in m_codes, which lets getItemByTag() find a card or make it on first
 * request. Scrolling calls for more through updateCreateItems(), and cards already made are kept.
 */
#include "social/shop/ShopDetailLayer.h"

#include <algorithm>

#include "data/rules/Activities.h"
#include "social/shop/ShopBuildingItem.h"
#include "social/shop/ShopCatalogue.h"
#include "social/shop/ShopGoodsItem.h"
#include "social/shop/ShopLiBaoItem.h"
#include "social/shop/ShopYueKaItem.h"
#include "ui/ShowUtil.h"

namespace {

constexpr float kCardWidth = ShopMenuItem::kSize.width;

}  // namespace

bool ShopDetailLayer::init(std::string name, int category, Size viewSize) {
    m_name = std::move(name);
    m_category = category;
    // Loaded before the size is set and the first cards are requested, as both depend on the
    // codes.
    m_codes = ShopCatalogue::codesOf(category);
    setContentSize({kCardWidth * static_cast<float>(m_codes.size()), viewSize.height});
    for (int position = 0; position < static_cast<int>(viewSize.width / kCardWidth); ++position) getItemByTag(position);
    return true;
}

void ShopDetailLayer::updateCreateItems(Size viewSize, float offsetX) {
    // The offset is negative once scrolled. With a view 4 cards wide scrolled by 2.5 cards,
    // positions 2 to 8 are requested, a little past the right edge; getItemByTag() ignores those
    // beyond the last card.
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
    // An unknown code gives the position just past the end, for which getItemByTag() returns null.
    // A known card that is not built yet is created.
    return getItemByTag(static_cast<int>(std::ranges::find(m_codes, code) - m_codes.begin()));
}

Node* ShopDetailLayer::createItem(int code) const {
    // Month cards and packs are picked out by code before the category is looked at, so they get
    // their own kinds of card wherever they are listed.
    if (Activities::findMonthCard(code)) return make<ShopYueKaItem>(code);
    if (Activities::isGiftPack(code)) return make<ShopLiBaoItem>(code);
    if (m_category == ShopCategory::Treasures || m_category == ShopCategory::Protection)
        return make<ShopGoodsItem>(code);
    return make<ShopBuildingItem>(code);
}
