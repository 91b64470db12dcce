/*
 * Builds a text bubble as tall as its wrapped words and keeps it inside the window.
 */
#include "ui/InfoWiget.h"

#include <algorithm>

#include "ui/Ui.h"

bool InfoWiget::init(std::string_view words, Node* anchor, Vec2 offset) {
    constexpr float kTextWidth = 180;
    constexpr float kPadding = 14;
    auto* label = ui::plain(words, 20, kWhite, {kTextWidth, 0});
    setContentSize({kTextWidth + 2 * kPadding, label->height() + 2 * kPadding});
    place(ui::slice("yueka-info-bg.png", getContentSize()), {.at = centre()});
    place(label, {.at = centre()});
    setScale(ui::scale());

    const Vec2 wanted = anchor->convertToWorldSpace(anchor->getPosition()) + offset;
    const Vec2 margin = centre() * ui::scale();
    // The lower bound is applied last, so a bubble too large for the window keeps its left and
    // bottom edges in view.
    setPosition({std::max(margin.x, std::min(wanted.x, winSize().width - margin.x)),
                 std::max(margin.y, std::min(wanted.y, winSize().height - margin.y))});
    return true;
}
