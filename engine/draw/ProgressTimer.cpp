/*
 * Draws the part of a picture that the percentage uncovers from one side, at its natural size
 * rather than squeezed.
 */
#include "engine/draw/ProgressTimer.h"

#include "engine/draw/Renderer.h"

namespace engine {

bool ProgressTimer::init(std::string_view picture, From from) {
    setAnchorPoint(Anchor::Centre);
    m_from = from;
    setPicture(picture);
    return true;
}

void ProgressTimer::setPicture(std::string_view picture) {
    m_frame = Pictures::get(picture);
    setContentSize(m_frame ? m_frame->originalSize : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that a NaN fails the comparison and becomes 0, like negative values.
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

std::string ProgressTimer::pictureName() const {
    return m_frame ? m_frame->name : std::string();
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame) return;
    const Size canvas = m_frame->originalSize;
    Rect shown({}, canvas);
    (m_from == From::Left || m_from == From::Right ? shown.width : shown.height) *= m_percentage / 100;
    // Keeps the strip at the right edge: a 200 wide canvas at 25 percent shows 50 points from x =
    // 150.
    if (m_from == From::Right) shown.x = canvas.width - shown.width;
    if (m_from == From::Top) shown.y = canvas.height - shown.height;
    renderer.part(*m_frame, world, shown, shown, {getColor(), getOpacity()});
}

}  // namespace engine
