/*
 * Stacks frame, fill and caption by z order and shows the value as a percentage of the fill.
 */
#include "pub/Bar.h"

#include "pub/BarShare.h"
#include "ui/Ui.h"

Bar* Bar::BarWithImageAndText(int value, int maximum, From side, std::string_view fill, std::string_view frame,
                              bool fillOverFrame, std::string_view caption) {
    auto* bar = make<Bar>();
    auto* framePicture = Sprite::create(frame);
    bar->setContentSize(framePicture->getContentSize());
    bar->place(framePicture, {.at = bar->centre(), .z = fillOverFrame ? 0 : 1});
    bar->m_timer = bar->place(ProgressTimer::create(fill, side), {.at = bar->centre(), .z = fillOverFrame ? 1 : 0});
    bar->m_caption = bar->place(ui::label(caption, {.size = std::max(bar->height() - 2, 1.0f), .outline = kBlack}),
                                {.at = {bar->width() / 2, bar->height()}, .anchor = Anchor::Bottom, .z = 2});
    // The maximum must be known before setValue, which limits the value by it.
    bar->m_maximum = maximum;
    bar->setValue(value);
    return bar;
}

void Bar::setValue(int value) {
    // Of a maximum of 120, 150 is kept as 120 and shows 100 percent; 30 shows 25. A negative value
    // is kept but shows as empty.
    m_value = std::min(value, m_maximum);
    m_timer->setPercentage(100 * barShare(m_value, m_maximum));
}
