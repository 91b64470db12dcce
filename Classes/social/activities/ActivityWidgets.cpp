/*
 * Supplies the icons, header, button states and collecting effect for the activity pages. Icons
 * are fitted to a side given by the caller, and the rest is added to a page or changes a button
 * that the caller passes in.
 */
#include "social/activities/ActivityWidgets.h"

#include "data/rules/Const.h"
#include "hero/HeroWidgets.h"
#include "units/EffectUtil.h"

namespace activityUi {

// Tickets, materials and pills have pictures named by family and code, such as card_ followed by
// the code. Any other code is taken for a hero's, and the soul head is scaled by its width alone.
Sprite* itemIcon(int code, float side) {
    const char* family = Const::isCard(code)       ? "card"
                         : Const::isMaterial(code) ? "com"
                         : Const::isExpPill(code)  ? "exp"
                                                   : nullptr;
    if (family) return ui::fitted(fmt::format("{}_{}.png", family, code), {side, side});
    Sprite* souls = heroUi::soulHead(code);
    souls->setScale(side / souls->width());
    return souls;
}

// A type that is neither yuanbao nor silver gets the food picture.
Sprite* resourceIcon(int type, float side) {
    return ui::fitted(type == ResourceType::Yuanbao  ? "com_gold.png"
                      : type == ResourceType::Silver ? "com_silver.png"
                                                     : "com_food.png",
                      {side, side});
}

void addHeader(Node* page, std::string_view emblem, std::string_view words) {
    Node* header = page->place(Sprite::create("yueka-zhaozhi-bg.png"),
                               {.at = {page->width() / 2, page->height() - 12}, .anchor = Anchor::Top});
    header->place(Sprite::create(emblem), {.at = {112, header->height() / 2}});
    header->place(
        ui::label(words, {.size = 18, .color = {102, 45, 17}, .stroke = 0, .box = {420, 58}, .align = Align::Left}),
        {.at = {216, header->height() / 2}, .anchor = Anchor::Left});
}

void setColor(Button* button, ButtonColor color) {
    CommponentGen::changeNormal(button);
    CommponentGen::change2(button, color);
}

// Sets colour and touch together, so that a grey button cannot be pressed.
void setUsable(Button* button, bool usable) {
    setColor(button, usable ? ButtonColor::Green : ButtonColor::Grey);
    button->setEnabled(usable);
}

// The high z keeps the flying icons above the page's other children.
void playCollect(Node* parent, int kind, Vec2 at, float scale) {
    constexpr int kIcons = 3;
    constexpr int kAboveAll = 100;
    parent->place(EffectUtil::newCollectResParticle(kIcons, kind), {.at = at, .z = kAboveAll, .scale = scale});
}

}  // namespace activityUi
