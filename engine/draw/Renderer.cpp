/*
 * Collects a frame's quads into batches that share a texture and a scope. begin must come first,
 * as it sizes the cell grid; then part and fill reduce to quad, which drops what cannot be seen
 * and asks batchFor where to append. The grid remembers the latest batch per cell, so a quad can
 * join an earlier batch without slipping beneath something it should cover. Batches keep their
 * memory from frame to frame.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>

#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr float kCellPoints = 16;

int cellOf(float coordinate) {
    return static_cast<int>(coordinate / kCellPoints);
}

// Light is added by blending a premultiplied colour that claims no coverage.
std::array<uint8_t, 4> premultiplied(const Paint& paint) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>(channel * paint.opacity / 255); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), scaled(paint.additive ? 0 : 255)};
}

}  // namespace

Rect trimmedBox(Size canvas, Vec2 offset, Size trimmed) {
    // Offsets are between centres: a 40 by 20 picture in a 100 by 100 canvas with offset (5, 0)
    // starts at (35, 40).
    return {canvas.centre() + offset - trimmed.centre(), trimmed};
}

Renderer::Renderer() : m_white(std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}})) {}

void Renderer::begin(Size window, float pixelsPerPoint) {
    m_window = window;
    m_pixelsPerPoint = pixelsPerPoint;
    m_scope = {.clip = Rect({}, window)};
    for (Batch& batch : m_batches) {
        batch.texture = nullptr;
        batch.vertices.clear();
    }
    m_used = 0;
    // One more column, so that a coordinate on the window's far edge has a cell: 320 points give
    // 20 + 1.
    m_columns = cellOf(window.width) + 1;
    m_topBatch.assign(static_cast<size_t>(m_columns) * (cellOf(window.height) + 1), 0);
}

void Renderer::quad(const std::shared_ptr<Texture>& texture, const Transform& world, const Rect& box,
                    const Rect& source, const Paint& paint) {
    const Rect bounds = world.apply(box);
    const Rect covered = bounds.intersection(m_scope.clip);
    const bool isSomewhere = std::isfinite(bounds.right() + bounds.top());
    if (paint.opacity <= 0 || !isSomewhere || covered.width <= 0 || covered.height <= 0) return;

    const auto color = premultiplied(paint);
    Batch& batch = batchFor(texture, covered);
    batch.translucent |= color[3] != 255;
    // The texture's y runs down and the window's up, so the lower corners take source.top().
    batch.vertices.insert(batch.vertices.end(),
                          {{world.apply(Vec2(box.x, box.y)), {source.x, source.top()}, color},
                           {world.apply(Vec2(box.right(), box.y)), {source.right(), source.top()}, color},
                           {world.apply(Vec2(box.x, box.top())), {source.x, source.y}, color},
                           {world.apply(Vec2(box.right(), box.top())), {source.right(), source.y}, color}});
}

void Renderer::part(const SpriteFrame& frame, const Transform& world, const Rect& box, const Rect& part,
                    const Paint& paint) {
    const Rect picture = trimmedBox(frame.originalSize, frame.offset, frame.rect.size());
    const Rect shown = part.intersection(picture);
    if (shown.width <= 0 || shown.height <= 0) return;
    const Vec2 stretch(box.width / part.width, box.height / part.height);
    const Rect target(box.x + (shown.x - part.x) * stretch.x, box.y + (shown.y - part.y) * stretch.y,
                      shown.width * stretch.x, shown.height * stretch.y);
    // Measured from the picture's top edge, because the part counts y upwards and the texture
    // downwards.
    const Rect source(frame.rect.origin() + Vec2(shown.x - picture.x, picture.top() - shown.top()), shown.size());
    quad(frame.texture, world, target, source, paint);
}

void Renderer::fill(const Transform& world, const Rect& box, const Paint& paint) {
    quad(m_white, world, box, {0, 0, 1, 1}, paint);
}

Renderer::Batch& Renderer::batchFor(const std::shared_ptr<Texture>& texture, const Rect& covered) {
    const int left = cellOf(covered.x);
    const int columns = cellOf(std::min(covered.right(), m_window.width)) - left + 1;
    const int bottom = cellOf(covered.y);
    const int top = cellOf(std::min(covered.top(), m_window.height));
    const auto cellsOfRow = [&](int row) { return std::span(m_topBatch).subspan(row * m_columns + left, columns); };

    size_t index = 0;
    // The quad must be drawn after the latest batch in the cells it touches, or in that batch
    // itself, so the search for a match starts there. Sharing a cell counts as overlap, even if
    // the quads do not meet.
    for (int row = bottom; row <= top; ++row) index = std::max<size_t>(index, std::ranges::max(cellsOfRow(row)));
    while (index < m_used && (m_batches[index].texture != texture || m_batches[index].scope != m_scope)) ++index;
    if (index == m_used) {
        // Reuses a batch left from an earlier frame, already emptied by begin, before growing the
        // list.
        if (++m_used > m_batches.size()) m_batches.emplace_back();
        m_batches[index].texture = texture;
        m_batches[index].scope = m_scope;
        m_batches[index].translucent = false;
    }
    for (int row = bottom; row <= top; ++row) std::ranges::fill(cellsOfRow(row), static_cast<uint16_t>(index));
    return m_batches[index];
}

}  // namespace engine
