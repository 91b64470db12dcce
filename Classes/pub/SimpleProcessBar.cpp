/*
 * Draws a bar from two sprites, squeezing the fill sideways and swapping the drawing order on
 * request.
 */
#include "pub/SimpleProcessBar.h"

#include "pub/BarShare.h"

bool SimpleProcessBar::init(std::string_view background, std::string_view fill, int value, int maximum) {
    const auto addCentred = [this](std::string_view picture, int tag) {
        auto* sprite = Sprite::create(picture);
        // Anchored at the left so that the left end stays put: a fill 200 wide starts at -100 and
        // at half value ends at 0.
        return place(sprite, {.at = -sprite->centre(), .anchor = Anchor::BottomLeft, .tag = tag});
    };
    m_fill = addCentred(fill, kFillTag);
    m_background = addCentred(background, kBackgroundTag);
    backgroundInFont();
    setValue(value, maximum);
    return true;
}

void SimpleProcessBar::setValue(int value, int maximum) {
    m_maximum = maximum;
    m_fill->setScaleX(barShare(value, maximum));
}

void SimpleProcessBar::backgroundInFont() {
    m_fill->setZOrder(1);
    m_background->setZOrder(2);
}

void SimpleProcessBar::processInFont() {
    m_background->setZOrder(1);
    m_fill->setZOrder(2);
}
