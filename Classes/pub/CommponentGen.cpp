/*
 * Builds the interface's stock parts: stretched backgrounds, resource icons, process bars, and
 * buttons with a caption or a price. Captions and icons are placed under ButtonTag values, and the
 * functions that change a button later find them by those tags. A colour change lays a tagged
 * picture over the button's background instead of replacing it, so removing that picture uncovers
 * the first one.
 */
#include "pub/CommponentGen.h"

#include "pub/SimpleX9ProcessBar.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"

namespace CommponentGen {
namespace {

// The part of the window pictures that stretches; the corners around it keep their size.
constexpr Rect kWindowMiddle{80, 96, 40, 8};
constexpr Color kDimmedIcon{155, 155, 155};
constexpr float kCaptionMargin = 12;
// The button's picture leaves room for a shadow below its face.
constexpr Vec2 kFaceOffset{0, 2};

struct ButtonLook {
    const char* picture;
    Color caption;
};

// The colour's number is the row, so the rows must keep the order of ButtonColor. A number outside
// the table gets the green look.
const ButtonLook& lookOf(ButtonColor color) {
    static constexpr ButtonLook kLooks[] = {
        {"button_green.png", {41, 90, 21}}, {"button_red.png", {85, 85, 85}},   {"button_yellow.png", {156, 90, 11}},
        {"button_gray.png", {33, 33, 33}},  {"button_blue.png", {19, 90, 138}},
    };
    const auto index = static_cast<size_t>(color);
    return kLooks[index < std::size(kLooks) ? index : 0];
}

ui::TextStyle captionStyle(const Button* button, Color color, float reservedWidth = 0) {
    // The whole-number division makes the size an even number: a height of 70 gives 70 / 6 = 11,
    // times 2 = 22. A width of 161 leaves 137 for the text, less what is reserved for an icon.
    return {.size = static_cast<float>(static_cast<int>(button->height()) / 6 * 2),
            .color = color,
            .outline = kWhite,
            .maxWidth = button->width() - 2 * kCaptionMargin - reservedWidth};
}

StrokeLabel* captionOf(const Button* button) {
    return button->getChildByTag<StrokeLabel>(ButtonTag::kLabel);
}

// Centres amount and icon as one group by moving each half the other's width aside. With centred
// anchors, an amount 60 wide and an icon 40 wide cover -50 to 10 and 12 to 52 around the middle.
// The bounding box is used because the icon may be scaled.
void centrePrice(Button* button) {
    auto* amount = captionOf(button);
    auto* icon = button->getChildByTag(ButtonTag::kIcon);
    if (!amount || !icon) return;
    const Vec2 face = button->centre() + kFaceOffset;
    amount->setPosition(face - Vec2(icon->boundingBox().width / 2, 0));
    icon->setPosition(face + Vec2(amount->width() / 2 + 2, 0));
}

// Either part may be absent; a button with a plain caption has no icon.
void tint(Button* button, Color caption, Color icon) {
    if (auto* label = captionOf(button)) label->setFontColor(caption);
    if (auto* picture = button->getChildByTag(ButtonTag::kIcon)) picture->setColor(icon);
}

}  // namespace

NineSlice* newBackgroundImg(float w, float h) {
    return NineSlice::create("com_bg.png", {w, h}, kWindowMiddle);
}
NineSlice* newBgImg(float w, float h) {
    return newBackgroundImg(w, h);
}
NineSlice* newBgImgNoHead(float w, float h) {
    return NineSlice::create("com_bg_nohead.png", {w, h}, kWindowMiddle);
}
NineSlice* newBgImgNoHeadAndNoContentBg(float w, float h) {
    return NineSlice::create("warreport_bg.png", {w, h}, {300, 150, 360, 340});
}
NineSlice* newValidateBoxBgImgNoCloseBtn(float w, float h) {
    return NineSlice::create("c_validateBox_noClose.png", {w, h}, {100, 100, 372, 151});
}
NineSlice* newBgImgForShop(float w, float h) {
    return NineSlice::create("com_bg_shop.png", {w, h}, {80, 115, 59, 69});
}
NineSlice* bigBar(float w, float h) {
    return NineSlice::create("soldierInfoBg.png", {w, h}, {20, 20, 129, 119});
}

Sprite* newSilverIcon() {
    return Sprite::create("com_button_silver.png");
}
Sprite* newSmallSilverIcon() {
    return Sprite::create("com_small_silver.png");
}
Sprite* newFoodIcon() {
    return Sprite::create("com_icon_food2.png");
}
Sprite* newSmallFoodIcon() {
    return Sprite::create("com_food_small.png");
}
Sprite* newYuanBaoIcon() {
    return Sprite::create("com_button_gold.png");
}
Sprite* newSmallYuanBaoIcon() {
    return Sprite::create("com_gold_small.png");
}
Sprite* newJingYanDan(int code) {
    return Sprite::create(fmt::format("exp_{}.png", code));
}
Sprite* newRMBIcon() {
    return Sprite::create("logo-rmb.png");
}

// An unknown type gets a sprite without a picture, so addPrice still has an icon to place.
Sprite* newPriceIcon(int resourceType) {
    switch (resourceType) {
        case kRealMoney: return newRMBIcon();
        case ResourceType::Yuanbao: return newYuanBaoIcon();
        case ResourceType::Silver: return newSilverIcon();
        case ResourceType::Food: return newFoodIcon();
        default: return Sprite::create();
    }
}

Rect getBtnFullRect() {
    return {0, 0, 161, 70};
}
// Leaves a margin of 20 on every side of the 161 by 70 picture: 161 - 40 = 121 and 70 - 40 = 30.
Rect getBtnInsetRect() {
    return {20, 20, 121, 30};
}

NineSlice* newButtonBackground(float w, float h, ButtonColor color) {
    return NineSlice::create(lookOf(color).picture, {w, h}, getBtnInsetRect());
}

SimpleButton* newControlButton(float w, float h, ButtonColor color) {
    return SimpleButton::create(newButtonBackground(w, h, color));
}

SimpleButton* newControlButton(float w, float h, ButtonColor color, std::string_view caption) {
    auto* button = newControlButton(w, h, color);
    addCaption(button, caption, color);
    return button;
}

SimpleButton* newResControlButton(float w, float h, int amount, int resourceType, ButtonColor color) {
    auto* button = newControlButton(w, h, color);
    addPrice(button, amount, resourceType, color);
    return button;
}

void addCaption(Button* button, std::string_view caption, ButtonColor color) {
    button->place(ui::label(caption, captionStyle(button, lookOf(color).caption)),
                  {.at = button->centre() + kFaceOffset, .z = 1, .tag = ButtonTag::kLabel});
}

void addPrice(Button* button, int amount, int resourceType, ButtonColor color) {
    auto* icon = button->place(newPriceIcon(resourceType), {.z = 1, .tag = ButtonTag::kIcon});
    // Shrinks an icon that is too tall but never enlarges one. On a button 70 high the room is
    // 43.4, so an icon of 62 is scaled to 0.7. This comes before the amount is made, whose width
    // limit depends on the scaled icon.
    if (const float room = button->height() * 0.62f; icon->height() > room) icon->setScale(room / icon->height());
    // Real money is not a stored resource, so it is never shown as short.
    const bool isShort =
        resourceType != kRealMoney && !ResourceUsingForm::getInstance()->isResourceEnough(resourceType, amount);
    // Red buttons keep their own caption colour; all others show a payable price in the green
    // button's.
    const Color payable = lookOf(color == ButtonColor::Red ? color : ButtonColor::Green).caption;
    button->place(ui::digits(amount, captionStyle(button, isShort ? ui::kShort : payable, icon->boundingBox().width)),
                  {.z = 1, .tag = ButtonTag::kLabel});
    // Only now are both parts there to be measured.
    centrePrice(button);
}

void alterValue4ResControlButton(Button* button, int amount) {
    // The text goes first, since the icon's place depends on the new width. Colour and font size
    // stay as addPrice set them.
    setText(button, std::to_string(amount));
    centrePrice(button);
}

void setText(Button* button, std::string_view caption) {
    if (auto* label = captionOf(button)) label->setText(caption);
}

void change2(Button* button, ButtonColor color) {
    if (auto* background = button->getBackground()) {
        // The overlay has the button's size and hides the first background, which stays underneath
        // for changeNormal.
        background->place(
            newButtonBackground(button->width(), button->height(), color),
            {.anchor = Anchor::BottomLeft, .z = ButtonTag::kColorOverlay, .tag = ButtonTag::kColorOverlay});
    }
    tint(button, lookOf(color).caption, kDimmedIcon);
}

void changeGray(Button* button) {
    change2(button, ButtonColor::Grey);
}
void change2Yellow(Button* button) {
    change2(button, ButtonColor::Yellow);
}

void changeNormal(Button* button) {
    if (auto* background = button->getBackground()) background->removeChildByTag(ButtonTag::kColorOverlay);
    // White is the neutral tint and undoes the icon's dimming.
    tint(button, {85, 85, 85}, kWhite);
}

// True while a colour overlay lies on the button, whether grey, yellow or another colour.
bool buttonStatus(Button* button) {
    return button->getBackground() && button->getBackground()->getChildByTag(ButtonTag::kColorOverlay);
}

SimpleX9ProcessBar* newSimpleProcessBar1(int value, int maximum) {
    return SimpleX9ProcessBar::create({}, value, maximum);
}

SimpleX9ProcessBar* newSimpleProcessBar2(int value, int secondValue, int maximum) {
    // The second value comes last here, after the maximum, unlike in this function's own
    // parameters.
    return SimpleX9ProcessBar::create({.secondFill = "com_jindutiao1.png"}, value, maximum, secondValue);
}

}  // namespace CommponentGen
