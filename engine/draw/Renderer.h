#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/draw/Pictures.h"

namespace engine {

struct Paint {
    Color color;
    int opacity = 255;
    bool additive = false;
};

// Records a frame as batches of quads, without touching the GPU; a Rasteriser then draws one batch in one call.
// A quad joins an earlier batch of its kind whenever nothing recorded since overlaps it.
class Renderer {
public:
    // What a node imposes on everything below it.
    struct Scope {
        Rect clip;
        bool grey = false;

        bool operator==(const Scope&) const = default;
    };
    struct Vertex {
        Vec2 position;                 // window points
        Vec2 texel;                    // texture points
        std::array<uint8_t, 4> color;  // premultiplied
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        Scope scope;
        bool translucent = false;      // some quad's paint is, whatever the texture
        std::vector<Vertex> vertices;  // four to a quad: bottom left, bottom right, top left, top right
    };

    Renderer();

    void begin(Size window, float pixelsPerPoint = 1);
    // Fills `box` (in the space that `world` maps) with `source`, a rectangle of the texture with y down.
    // A negative width or height of the source flips it.
    void quad(const std::shared_ptr<Texture>& texture, const Transform& world, const Rect& box, const Rect& source,
              const Paint& paint);
    // Fills `box` with a part of a frame's untrimmed canvas, counted from its bottom left.
    void part(const SpriteFrame& frame, const Transform& world, const Rect& box, const Rect& part, const Paint& paint);
    void fill(const Transform& world, const Rect& box, const Paint& paint);

    const Scope& scope() const { return m_scope; }
    void setScope(const Scope& scope) { m_scope = scope; }
    Size window() const { return m_window; }
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    std::span<const Batch> batches() const { return {m_batches.data(), m_used}; }
    int drawCalls() const { return static_cast<int>(m_used); }

private:
    Batch& batchFor(const std::shared_ptr<Texture>& texture, const Rect& covered);

    Size m_window;
    float m_pixelsPerPoint = 1;
    Scope m_scope;
    std::shared_ptr<Texture> m_white;
    std::vector<Batch> m_batches;  // kept between frames for their memory
    size_t m_used = 0;
    // For each small cell of the window, the last batch that draws on it.
    std::vector<uint16_t> m_topBatch;
    int m_columns = 0;
};

// A frame's trimmed picture inside its canvas, counted from the bottom left.
Rect trimmedBox(Size canvas, Vec2 offset, Size trimmed);

}  // namespace engine
