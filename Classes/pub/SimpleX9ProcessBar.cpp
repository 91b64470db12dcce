/*
 * Lays out a bar by resizing nine-slices instead of scaling them. Both setValue() and setSize()
 * store their input and lead to layOut(), which works out the fills again from the stored values
 * and the current size.
 */
#include "pub/SimpleX9ProcessBar.h"

#include "pub/BarShare.h"

namespace {
constexpr float kInitialWidth = 223;
}

bool SimpleX9ProcessBar::init(const Look& look, int value, int maximum, int secondValue) {
    m_fromRight = look.fromRight;
    m_background = place(NineSlice::create(look.background, {}, look.insets), {.z = 0});
    if (!look.secondFill.empty()) m_secondFill = place(NineSlice::create(look.secondFill, {}, look.insets), {.z = 1});
    m_fill = place(NineSlice::create(look.fill, {}, look.insets), {.z = 2});
    // The width of the two unstretched ends: a picture 282 wide with a middle of 260 leaves 22.
    m_leastFillWidth = m_fill->width() - look.insets.width;
    setSize(kInitialWidth, m_background->height());
    setValue(value, secondValue, maximum);
    return true;
}

void SimpleX9ProcessBar::setValue(int value, int secondValue, int maximum) {
    // std::clamp needs an upper bound that is not below the lower one.
    m_maximum = std::max(maximum, 0);
    m_value = std::clamp(value, 0, m_maximum);
    m_secondValue = secondValue;
    layOut();
}

void SimpleX9ProcessBar::setSize(float w, float h) {
    setContentSize({w, h});
    m_background->setContentSize({w, h});
    m_background->setPosition(centre());
    layOut();
}

void SimpleX9ProcessBar::processInFont() {
    m_background->setZOrder(0);
}

void SimpleX9ProcessBar::backgroundInFont() {
    // In front of both fills, which lie at 1 and 2.
    m_background->setZOrder(3);
}

void SimpleX9ProcessBar::layOut() {
    layOutFill(m_fill, m_value);
    if (m_secondFill) layOutFill(m_secondFill, m_secondValue);
}

void SimpleX9ProcessBar::layOutFill(NineSlice* fill, int value) {
    const float filled = barShare(value, m_maximum) * width();
    // A small value still shows whole ends: 1 of 100 on a bar 223 wide gives 2.23, raised to the
    // least width.
    const float fillWidth = filled > 0 ? std::max(filled, m_leastFillWidth) : 0;
    // The height difference of the pictures stays the same at any bar height.
    const float rim = m_background->getOriginalSize().height - fill->getOriginalSize().height;
    fill->setVisible(filled > 0);
    fill->setContentSize({fillWidth, height() - rim});
    fill->setPosition({m_fromRight ? width() - fillWidth / 2 : fillWidth / 2, height() / 2});
}
