#pragma once

#include "ui/MenuBase.h"

// What the two raid alerts share: a window that no touch closes, in which the frightened advisor stands by a notice.
class AlertPanel : public MenuBase {
protected:
    static constexpr Color kHeadingColor{186, 78, 91};
    static constexpr Color kTextColor{104, 83, 72};
    static constexpr Color kFactColor{128, 66, 177};

    // Answers the notice, which lies `drop` below the window's middle.
    Node* addNotice(std::string_view title, float drop);
};
