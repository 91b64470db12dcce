/*
 * Stretches a picture over the node as a grid of three by three cells, keeping the corners at
 * their own size as far as there is room. Setting the picture settles the frame and the middle
 * part that stretches. Each drawing then cuts both the canvas and the node into bands with edges()
 * and pairs them cell by cell.
 */
#include "engine/draw/NineSlice.h"

#include "engine/draw/Renderer.h"

namespace engine {
namespace {

// The four edges of the three bands along one axis. Where there is no room for both ends, they shrink.
std::array<float, 4> edges(float before, float after, float length) {
    // Ends of 30 and 50 in a length of 40 shrink by half to 15 and 25, which gives the edges 0,
    // 15, 15, 40 and an empty middle band.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

}  // namespace

bool NineSlice::init(std::string_view picture, Size size, Rect middle) {
    setAnchorPoint(Anchor::Centre);
    setPicture(picture, middle);
    // Must follow setPicture(), as the picture's own size is read from its frame.
    setContentSize(size == Size() ? getOriginalSize() : size);
    return true;
}

void NineSlice::setPicture(std::string_view picture, Rect middle) {
    m_frame = Pictures::get(picture);
    const Size canvas = getOriginalSize();
    const Rect whole({}, canvas);
    // With two opposite corners inside the canvas, the whole rectangle is.
    const bool usable = middle.width > 0 && middle.height > 0 && whole.contains(middle.origin()) &&
                        whole.contains({middle.right(), middle.top()});
    m_middle = usable ? middle : Rect(canvas.width / 3, canvas.height / 3, canvas.width / 3, canvas.height / 3);
}

Size NineSlice::getOriginalSize() const {
    return m_frame ? m_frame->originalSize : Size();
}

std::string NineSlice::pictureName() const {
    return m_frame ? m_frame->name : std::string();
}

void NineSlice::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame || width() <= 0 || height() <= 0) return;
    const Size canvas = getOriginalSize();
    const float rightEnd = canvas.width - m_middle.right();
    // The middle is measured down from the canvas's top, but the bands run up from the bottom, so
    // top() is its lower edge and row 0 the bottom row.
    const float bottomEnd = canvas.height - m_middle.top();
    const auto fromX = edges(m_middle.x, rightEnd, canvas.width);
    const auto fromY = edges(bottomEnd, m_middle.y, canvas.height);
    const auto toX = edges(m_middle.x, rightEnd, width());
    const auto toY = edges(bottomEnd, m_middle.y, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return Rect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            renderer.part(*m_frame, world, cell(toX, toY), cell(fromX, fromY), {getColor(), getOpacity()});
        }
    }
}

}  // namespace engine
