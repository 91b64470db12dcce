#pragma once

#include "pub/Engine.h"

// A scroll view that hears touches before the panel and the buttons around it, without taking them away.
class CBScrollView : public ScrollView {
public:
    static CBScrollView* create(Size viewSize, Node* container = nullptr, Direction direction = Direction::Both);
};
