#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/draw/Pictures.h"

namespace engine {

// Shows a picture, anchored at its centre; its size is the picture's canvas. Without a picture (or with a missing
// one, which is reported) it has size 0 and serves as a container.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view picture) { return make<Sprite>(picture); }
    static Sprite* create(const FramePtr& frame);
    // A part of a picture, counted from its top left.
    static Sprite* create(std::string_view picture, Rect part);
    Sprite();
    bool init() { return true; }
    bool init(std::string_view picture);

    void setPicture(std::string_view picture);
    // A null frame empties the sprite.
    void setFrame(const FramePtr& frame);
    const FramePtr& getFrame() const { return m_frame; }
    // Flips turn the picture only, not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // Adds its light to what lies behind.
    void setAdditive(bool additive) { m_additive = additive; }
    // The index that act::animate last showed; -1 before the first.
    int getAnimationIndex() const { return m_animationIndex; }
    void showAnimationFrame(const FramePtr& frame, int index);
    // The trimmed picture's box in the sprite's own space.
    Rect pictureBox() const;

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    FramePtr m_frame;
    Vec2 m_offset;
    Size m_canvas;
    int m_animationIndex = -1;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_additive = false;
};

}  // namespace engine
