#pragma once

#include <memory>
#include <string>

#include "engine/draw/Rasteriser.h"

struct SDL_Window;

namespace engine {

// An SDL window with an OpenGL ES 2 context, on which the director's scene is drawn with its aspect kept.
// Throws std::runtime_error, with one line for the user, when there can be none.
class Surface {
public:
    enum class Kind { OnScreen, OffScreen };

    Surface(Kind kind, const std::string& title, Size points);
    ~Surface();

    SDL_Window* window() const { return m_window.get(); }
    // Records the director's frame and draws it.
    void draw();
    // Waits until the drawing is done.
    void finish() const;
    Image readBack() const;
    // Where the picture lies in an area of the window's shape.
    static Rect fit(Size area);
    const Renderer& renderer() const { return m_renderer; }

private:
    Size pixelSize() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::unique_ptr<Rasteriser> m_rasteriser;
    Renderer m_renderer;
};

}  // namespace engine
