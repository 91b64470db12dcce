/*
 * Drives the director from an SDL window in fixed time steps. A turn of run() handles the waiting
 * events, takes the steps that are due, lets SDL's text input follow the focused field, then draws
 * and swaps. Steps are not tied to pictures: State::owed carries the time not yet stepped from one
 * turn to the next. While minimised, the loop sleeps until an event comes and neither steps nor
 * draws.
 */
#include "engine/host/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/host/Surface.h"
#include "engine/host/WindowInput.h"
#include "engine/services/Audio.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kStep{Director::kStepSeconds};
// A machine that draws slowly still gets sixty steps a second, up to this many between two pictures.
constexpr int kMostStepsPerPicture = 6;

}  // namespace

struct DesktopWindow::State {
    State(const std::string& title, Size points) : surface(Surface::Kind::OnScreen, title, points) {}

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void followTextFocus();
    void stepUntilNow();
    Size windowSize() const;

    Surface surface;
    // The lambda holds this State's address, so a State must not be moved.
    WindowInput input{[this] { return windowSize(); }};
    std::chrono::steady_clock::time_point lastPicture = std::chrono::steady_clock::now();
    Seconds owed{0};
    bool closed = false;
    bool minimised = false;
    bool hasShown = false;  // a first picture, which the log notes for whoever times the start
};

Size DesktopWindow::State::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface.window(), &width, &height);
    // At least 1 by 1: a size of 0 would make the scale to the window 0, which cannot be inverted.
    return {std::max(width, 1), std::max(height, 1)};
}

void DesktopWindow::State::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        default: input.handle(event);
    }
}

void DesktopWindow::State::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised = true;
        Director::get().enterBackground();
    } else if (minimised && (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)) {
        minimised = false;
        // Without this the whole time spent minimised would be owed and stepped through at once.
        lastPicture = std::chrono::steady_clock::now();
        Director::get().enterForeground();
    }
}

void DesktopWindow::State::followTextFocus() {
    const TextField* field = TextField::focused();
    if ((field != nullptr) == static_cast<bool>(SDL_IsTextInputActive())) return;
    input.stopComposing();
    if (!field) return SDL_StopTextInput();
    const Rect box = input.pointsToWindow().apply(field->worldBox());
    const SDL_Rect candidates{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                              static_cast<int>(box.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&candidates);
}

void DesktopWindow::State::stepUntilNow() {
    constexpr float kSmoothing = 0.05f;
    Director& director = Director::get();
    // Sleeps until a step is due: with steps of 16.7 ms and 4 ms owed, that is 12.7 ms after the
    // last picture.
    std::this_thread::sleep_until(lastPicture + (kStep - owed));
    const auto now = std::chrono::steady_clock::now();
    const Seconds passed = now - std::exchange(lastPicture, now);
    // Averages the time per picture, not the rate: at 60 a second, one picture of 33.3 ms moves
    // 16.7 to 17.5 ms, which reads as 57.
    director.setFrameRate(1 / std::lerp(1 / director.getFrameRate(), static_cast<float>(passed.count()), kSmoothing));
    owed += passed;
    // With 200 ms owed, five steps of 16.7 ms are followed by a sixth of about 117 ms, which
    // leaves nothing owed and ends the loop.
    for (int step = 1; owed >= kStep && !director.hasEnded(); ++step) {
        // After a stall the last step takes all the time that is left, so that countdowns stay true.
        const Seconds dt = step == kMostStepsPerPicture ? owed : kStep;
        owed -= dt;
        director.step(static_cast<float>(dt.count()));
    }
}

DesktopWindow::DesktopWindow(const std::string& title, Size points) {
    Director::get().setWinSize(points);
    m_state = std::make_unique<State>(title, points);
    // Acts on the current GL context, so it has to follow the making of State.
    SDL_GL_SetSwapInterval(1);
    Audio::openDevice();
}

// The window and context must go before SDL_Quit(); left to the member's own destruction they
// would go after it.
DesktopWindow::~DesktopWindow() {
    Audio::closeDevice();
    m_state.reset();
    SDL_Quit();
}

void DesktopWindow::setIcon(const std::string& pictureFile) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        IMG_Load(Files::findResource(pictureFile).c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(m_state->surface.window(), icon.get());
}

void DesktopWindow::run() {
    State& state = *m_state;
    state.lastPicture = std::chrono::steady_clock::now();
    while (!state.closed && !Director::get().hasEnded()) {
        // With a null argument the event stays queued, for the poll below to handle.
        if (state.minimised) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) state.handle(event);
        state.input.endOfEvents();
        if (state.minimised) continue;
        state.stepUntilNow();
        state.followTextFocus();
        state.surface.draw();
        SDL_GL_SwapWindow(state.surface.window());
        if (!std::exchange(state.hasShown, true)) Log::line("the first picture is shown");
    }
    if (state.closed) Director::get().enterBackground();
}

}  // namespace engine
