#include "engine/host/Surface.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>

#include "engine/core/Director.h"

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Pictures of many megabytes are decoded on worker threads and freed once uploaded. By default the allocator soon
// keeps blocks of that size in each thread's pool, where they stay resident; a fixed threshold maps each on its own,
// so that freeing it gives the memory back.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void startVideo(Surface::Kind kind) {
    if (kind == Surface::Kind::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a display SDL would fall back on a window that nobody can see.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

}  // namespace

Surface::Surface(Kind kind, const std::string& title, Size points)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    returnLargeBlocksWhenFreed();
    startVideo(kind);
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(points.width), static_cast<int>(points.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) fail("could not open a window");
    m_context.reset(SDL_GL_CreateContext(window()));
    if (!m_context) fail("no OpenGL ES 2 on this display");
    m_rasteriser = std::make_unique<Rasteriser>();
}

Surface::~Surface() = default;

Rect Surface::fit(Size area) {
    const Size shown = winSize() * std::min(area.width / winSize().width, area.height / winSize().height);
    const Vec2 corner = area.centre() - shown.centre();
    return {{std::floor(corner.x), std::floor(corner.y)}, shown};
}

Size Surface::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Surface::draw() {
    const Rect viewport = fit(pixelSize());
    m_renderer.begin(winSize(), viewport.width / winSize().width);
    Director::get().draw(m_renderer);
    m_rasteriser->draw(m_renderer, viewport);
}

void Surface::finish() const {
    glFinish();
}

Image Surface::readBack() const {
    return Rasteriser::readBack(static_cast<int>(pixelSize().width), static_cast<int>(pixelSize().height));
}

}  // namespace engine
