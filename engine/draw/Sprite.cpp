/*
 * Shows one picture frame: the ways of choosing it meet in setFrame, and draw pairs the box from
 * pictureBox with the matching texture rectangle.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Renderer.h"

namespace engine {

Sprite* Sprite::create(const FramePtr& frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::create(std::string_view picture, Rect part) {
    return create(Pictures::cut(Pictures::get(picture), part));
}

Sprite::Sprite() {
    setAnchorPoint(Anchor::Centre);
}

bool Sprite::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(Pictures::get(picture));
}

void Sprite::setFrame(const FramePtr& frame) {
    m_frame = frame;
    m_offset = frame ? frame->offset : Vec2();
    m_canvas = frame ? frame->originalSize : Size();
    // The size is that of the untrimmed canvas, so trimming does not shift the sprite; a null
    // frame leaves it empty.
    setContentSize(m_canvas);
}

void Sprite::showAnimationFrame(const FramePtr& frame, int index) {
    setFrame(frame);
    m_animationIndex = index;
}

Rect Sprite::pictureBox() const {
    if (!m_frame) return {};
    // Flipping mirrors the whole canvas, so the trimmed picture's offset changes side too.
    return trimmedBox(m_canvas, {m_flipX ? -m_offset.x : m_offset.x, m_flipY ? -m_offset.y : m_offset.y},
                      m_frame->rect.size());
}

std::string Sprite::pictureName() const {
    return m_frame ? m_frame->name : std::string();
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame) return;
    Rect source = m_frame->rect;
    // A negative width makes quad read right to left: x 10, width 30 becomes x 40, width -30.
    if (m_flipX) source = {source.right(), source.y, -source.width, source.height};
    if (m_flipY) source = {source.x, source.top(), source.width, -source.height};
    renderer.quad(m_frame->texture, world, pictureBox(), source, {getColor(), getOpacity(), m_additive});
}

}  // namespace engine
