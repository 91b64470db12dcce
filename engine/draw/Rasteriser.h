#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"

namespace engine {

// Draws recorded frames with OpenGL ES 2. Make one when a context has become current, and a new one whenever the
// surface was lost. Throws std::runtime_error when the shaders do not build.
class Rasteriser {
public:
    Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser();

    // Clears the surface to black and draws the frame into `viewport`, given in the surface's pixels.
    void draw(const Renderer& frame, const Rect& viewport) const;
    static Image readBack(int width, int height);

private:
    struct Program {
        unsigned name = 0;
        int windowScale = 0;
        int texelScale = 0;
    };

    static Program link(const char* fragmentSource);
    void drawBatch(const Renderer::Batch& batch, Size window) const;

    Program m_colored;
    Program m_grey;
    std::vector<uint16_t> m_indices;
};

}  // namespace engine
