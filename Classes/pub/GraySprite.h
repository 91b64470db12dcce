#pragma once

#include <string_view>

#include "pub/Engine.h"

// A picture without colour, for what is locked or used up. Unlike with Node::setGrey, its children keep theirs.
class GraySprite : public Sprite {
public:
    // Null when the picture is missing.
    static GraySprite* create(std::string_view picture) { return createWithSpriteFrame(Pictures::get(picture)); }
    static GraySprite* createWithSpriteFrameName(std::string_view picture) { return create(picture); }
    static GraySprite* createWithSpriteFrame(const FramePtr& frame) { return make<GraySprite>(frame); }
    bool init(const FramePtr& frame);

    void setDisplayFrame(const FramePtr& frame);

private:
    Sprite* m_picture = nullptr;
};
