#pragma once

#include <functional>
#include <vector>

#include "engine/core/TouchDispatcher.h"

union SDL_Event;

namespace engine {

// Hands a window's input to the director: the left button is the mouse's finger and touches are fingers, the wheel
// pinches, Esc is the back key, and typing goes into the field that has the keyboard. The desktop window plays through
// it, and so does the tests' driver, so that a test's tap is a click.
// A touch screen reports each finger's move apart; those of one batch of events reach the director together, as a
// phone's do, when the batch ends or another kind of event comes. The mouse that SDL makes of a touch screen's first
// finger is not heard.
class WindowInput {
public:
    // `windowSize` tells the window's size in pixels; the picture is fitted into it with its aspect kept.
    explicit WindowInput(std::function<Size()> windowSize) : m_windowSize(std::move(windowSize)) {}

    // Leaves alone what is not input: quitting, and what happens to the window.
    void handle(const SDL_Event& event);
    // Once the events that came since the last step are handled: hands over the moves held back.
    void endOfEvents();
    // A point of the picture, where it lies in the window: x to the right and y down, in pixels.
    Transform pointsToWindow() const;
    // While the input method composes a word, the keys are its own; a field that loses the keyboard ends it.
    void stopComposing() { m_composing = false; }

private:
    void handleKey(int key, bool repeat) const;
    Vec2 toPoints(Vec2 inWindow) const;

    std::function<Size()> m_windowSize;
    std::vector<TouchDispatcher::Finger> m_movedFingers;
    Vec2 m_mouse;  // in the window
    bool m_composing = false;
};

}  // namespace engine
