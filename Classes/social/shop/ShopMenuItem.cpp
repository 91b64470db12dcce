/*
 * Gives the cards of a shop page their common size, their button and the widgets placed on a face.
 * A derived init calls the base init first, builds its face, and passes it to addButton last.
 */
#include "social/shop/ShopMenuItem.h"

#include "pub/Util.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/Ui.h"

bool ShopMenuItem::init(int code) {
    m_code = code;
    setContentSize(kSize);
    setAnchorPoint(Anchor::Centre);
    return true;
}

// Counterpart to the observers that derived cards register in onEnter; without it a card off the
// stage would still be notified.
void ShopMenuItem::onExit() {
    Notifications::stopObserving(this);
    NewGuideTouchHandle::removeAchivementGuiderView();
}

Button* ShopMenuItem::addButton(Node* face, Callback onTap) {
    // The dialog test sits inside the wrapper, so it is made at each tap and not when the button
    // is built.
    const Callback unlessAsking{this, [onTap] {
                                    if (!Navigator::hasValidateBoxing()) onTap();
                                }};
    Button* button = place(ui::button(face, unlessAsking, {.inList = true}), {.at = centre()});
    button->setZoomOnTouchDown(false);
    return button;
}

StrokeLabel* ShopMenuItem::blueLabel(std::string_view words, float size, float maxWidth) {
    return ui::label(words, {.size = size, .color = kBlueInk, .outline = kWhite, .maxWidth = maxWidth});
}

void ShopMenuItem::addTitle(Node* face, float size) const {
    face->place(blueLabel(Util::aiCode2Name(m_code), size, 176),
                {.at = {face->width() / 2, face->height() - 44}, .z = 1});
}

// The colour is chosen once from affordable. The label is returned so that a card whose price
// moves can renumber it later.
StrokeLabel* ShopMenuItem::addPrice(Node* face, int currency, int price, bool affordable) {
    StrokeLabel* number = ui::digits(price, {.size = 27, .color = affordable ? kWhite : Color{243, 114, 114}});
    Node* line = ui::row({CommponentGen::newPriceIcon(currency), number}, 4);
    face->place(ui::holding(ui::slice("shop_word_bg.png", {180, 46}), line), {.at = {face->width() / 2, 52}});
    return number;
}

void ShopMenuItem::addTime(Node* face, std::string_view words) {
    face->place(ui::row({Sprite::create("com_time.png"), blueLabel(words, 20, 80)}, 2),
                {.at = {16, kNoteHeight}, .anchor = Anchor::Left});
}

void ShopMenuItem::addCondition(Node* face, std::string_view words, float y) {
    // The text wraps 18 short of either edge: a face 260 wide leaves it 224.
    face->place(ui::label(words, {.size = 22, .color = ui::kShort, .outline = kWhite, .maxWidth = face->width() - 36}),
                {.at = {face->width() / 2, y}, .z = 2});
}
