/*
 * Works the game's own controls for a test: command bar, HUD, question box, panels and shop. Where
 * a control may not be there yet, await() runs frames until it is, or throws; the tap then goes
 * through Driver, and a rest follows so that the next call meets a settled screen. No node is kept
 * between calls.
 */
#include <stdexcept>

#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/ShopMainDisplay.h"
#include "social/shop/ShopDetailLayer.h"
#include "social/shop/ShopMainMenuItem.h"
#include "support/game/Journey.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/ValidateBox.h"
#include "ui/commands/MenuSet.h"

namespace {

// Longer than a panel's pop, and than the time in which a second tap counts as a double tap.
constexpr float kRest = 0.7f;

}  // namespace

// The caption is compared, translated, with whole texts below each button.
CommonMenu* Journey::command(std::string_view captionKey) {
    for (CommonMenu* button : MenuSet::getInstance()->m_buttons) {
        if (findText(tr(captionKey), button)) return button;
    }
    return nullptr;
}

void Journey::tapCommand(std::string_view captionKey) {
    // The bar is searched anew for each check, so a button that is absent or still moving only
    // prolongs the wait, up to 5 s.
    await(
        captionKey, [&] { return command(captionKey) && command(captionKey)->numberOfRunningActions() == 0; }, 5);
    tap(command(captionKey));
    advance(kRest);
}

void Journey::tapHud(int hudTag) {
    tap(scene().mainUI()->getButton(hudTag));
    advance(kRest);
}

void Journey::confirm(const std::string& shot) {
    await(
        "a question", [] { return Navigator::find<ValidateBox>() != nullptr; }, 5);
    advance(kRest);
    if (!shot.empty()) saveShot(shot);
    tap(Navigator::find<ValidateBox>()->getMainButton());
    advance(kRest);
}

void Journey::closePanel() {
    await(
        "a panel", [] { return !Navigator::panels().empty(); }, 5);
    tap(findPicture("com_close.png", Navigator::panels().back()));
    advance(kRest);
}

void Journey::buyFromShop(int code) {
    if (!Navigator::find<ShopMainDisplay>()) tapHud(HudTag::kShop);
    auto* shop = Navigator::find<ShopMainDisplay>();
    if (!shop) throw std::runtime_error("the shop did not open");
    // An open category page is left first, as the next tap needs the shop's main page.
    if (shop->getShopDetailLayer()) tapPicture("com_back.png");
    tap(shop->getShopMainItem(ShowUtil::getShopTypeByCode(code)));
    advance(kRest);
    if (!shop->getShopDetailLayer()) throw std::runtime_error(fmt::format("the page of {} did not open", code));

    const Node* card = shop->getShopDetailLayer()->getItemByCode(code);
    const Vec2 middle = winSize().centre();
    // The card's place is read again for every stroke: with the middle at x 480, a card at 1200
    // gives a drag from 480 to 130.
    for (int strokes = 0; strokes < 20 && !card->containsWorldPoint(centreOf(card)); ++strokes) {
        drag(middle, middle + Vec2{centreOf(card).x > middle.x ? -350 : 350, 0}, 1);
        advance(2);
    }
    tap(centreOf(card));
    advance(1.5f);  // a new building takes touches after a second
}
