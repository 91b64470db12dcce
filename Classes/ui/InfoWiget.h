#pragma once

#include <string_view>

#include "pub/Engine.h"

// A small text bubble beside a node; TopLayer::showInfoWiget shows it.
class InfoWiget : public Sprite {
public:
    static InfoWiget* create(std::string_view words, Node* anchor, Vec2 offset) {
        return make<InfoWiget>(words, anchor, offset);
    }
    bool init(std::string_view words, Node* anchor, Vec2 offset);

    void setOffset(Vec2 offset) { setPosition(getPosition() + offset); }
};
