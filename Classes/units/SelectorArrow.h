#pragma once

#include "pub/Engine.h"

// The four corner arrows of a selected building. Along a selected line of walls only some of them show.
class SelectorArrow : public Sprite {
public:
    // The arrows' tags.
    enum Corner { kUpperLeft = 1, kUpperRight, kLowerLeft, kLowerRight };

    void setVisible(bool visible) override;
};
