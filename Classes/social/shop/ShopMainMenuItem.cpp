/*
 * Draws a category tile and decides whether a tap may open its page. The lock is worked out from
 * the current state whenever it is asked for, while the picture is made once in init. Opening
 * hands this tile to the shop display, which can then build the page through menuTouchAction.
 */
#include "social/shop/ShopMainMenuItem.h"

#include "data/Vars.h"
#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "social/ShopMainDisplay.h"
#include "social/shop/Shields.h"
#include "social/shop/ShopCatalogue.h"
#include "social/shop/ShopDetailLayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

bool ShopMainMenuItem::init(ShopMainDisplay* shop, int category) {
    m_shop = shop;
    m_category = category;
    m_id = ShopCatalogue::idOf(category);
    setContentSize({200, 180});
    setAnchorPoint(Anchor::Centre);

    m_picture = makePicture();
    place(ui::button(m_picture, {this, &ShopMainMenuItem::buttonCallback}, {.silent = true}), {.at = centre()});
    place(ui::holding(Sprite::create("shop_main_text_bg.png"),
                      ui::label(Util::aiCode2Name(m_id), {.size = 26, .maxWidth = 160})),
          {.at = {width() / 2, -20}});
    return true;
}

// A locked tile returns early with the padlock, so it shows neither the category's picture nor the
// red dot.
Sprite* ShopMainMenuItem::makePicture() const {
    Sprite* tile = ui::picture("shop_main_button.png", isGray());
    if (isGray()) return ui::holding(tile, Sprite::create("shop-mainlayer-lock.png"), {0, 4});
    ui::holding(tile, Sprite::create(fmt::format("{}-1.png", m_id)));
    ui::setRedDot(tile, ShopCatalogue::roomFor(m_category) > 0);
    return tile;
}

// Categories without a case get 0, which no town-hall level of 0 or more falls short of.
int ShopMainMenuItem::getLevelLimit() const {
    switch (m_category) {
        case ShopCategory::Treasures: return infos().vrlConst->getConstValue("treaLevelLimit");
        case ShopCategory::Performance: return infos().vrlConst->getConstValue("perfLevelLimit");
        case ShopCategory::Protection: return Shields::townHallLevel();
        default: return 0;
    }
}

// Protection goes by the shield rules and not by the level alone, so it can be locked at a
// sufficient level too.
bool ShopMainMenuItem::isGray() const {
    if (m_category == ShopCategory::Protection) return Shields::refusal() != Shields::Refusal::None;
    return Vars::getInstance()->m_townHallLevel < getLevelLimit();
}

std::string ShopMainMenuItem::lockWords() const {
    if (m_category == ShopCategory::Protection) return Shields::words(Shields::refusal());
    return tr("shop.avalibale.level.limit", getLevelLimit());
}

// A nonzero answer means the guide's building is sold in this category; buttonCallback then also
// uses it as the card to move to.
int ShopMainMenuItem::getBeginerTaskCode() const {
    const int code = ShopCatalogue::buildingForGuide();
    return ShowUtil::getShopTypeByBuildCode(code) == m_category ? code : 0;
}

void ShopMainMenuItem::selected(bool pressed) {
    // Ends a press animation still under way, so that a quick release does not compete with it
    // over the scale.
    m_picture->stopAllActions();
    m_picture->runAction(act::scaleTo(0.1f, pressed ? 0.95f : 1));
    if (pressed && isGray()) ui::toast(lockWords());
}

// The order of the tests matters. While the guide wants a building from another category, the tap
// just clicks, even on a locked tile. Then comes the lock with its text, and last the beginner
// flag, which silently stops a tap that has no guided target.
void ShopMainMenuItem::buttonCallback() {
    const int target = getBeginerTaskCode();
    if (ShopCatalogue::buildingForGuide() != 0 && target == 0) return ui::playClick();
    if (isGray()) return ui::toast(lockWords());
    if (Vars::getInstance()->m_flagBeginner && target == 0) return;
    ui::playClick();
    // Shop and target are held in locals, so the second call reads nothing from this tile after
    // the page has switched.
    ShopMainDisplay* shop = m_shop;
    shop->switchToDetailLayer(this);
    shop->cameraToTheShopItem(target);
}

ShopDetailLayer* ShopMainMenuItem::menuTouchAction(Size viewSize) const {
    return make<ShopDetailLayer>(Util::aiCode2Name(m_id), m_category, viewSize);
}
