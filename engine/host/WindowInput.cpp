/*
 * Translates SDL events into touches, the back key and edits of the focused text field. Positions
 * go through toPoints(), the inverse of pointsToWindow(), from window pixels with y down to
 * picture points with y up. Finger moves gather in m_movedFingers until endOfEvents() hands them
 * over; handle() calls it before another kind of event, which keeps the order, and the owner has
 * to call it after a batch or the last moves stay behind.
 */
#include "engine/host/WindowInput.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/host/Surface.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using FingerCall = void (TouchDispatcher::*)(std::span<const TouchDispatcher::Finger>);

constexpr int kMouseFinger = TouchDispatcher::kMouse;

// A touch screen's fingers come as fingers, and again as the mouse that SDL makes of them.
bool isMadeOfTouch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        default: return false;
    }
}

void touch(FingerCall call, int id, Vec2 location) {
    const TouchDispatcher::Finger finger{id, location};
    (Director::get().touches().*call)({&finger, 1});
}

}  // namespace

// The picture's y counts up from the bottom, hence the negative scale. A picture of 1136 by 640 in
// a window of 1136 by 700 has scale 1 and picture.y 30, so point y 0 lands at 670 and y 640 at 30.
Transform WindowInput::pointsToWindow() const {
    const Size window = m_windowSize();
    const Rect picture = Surface::fit(window);
    const float scale = picture.width / winSize().width;
    return {scale, 0, 0, -scale, picture.x, window.height - picture.y};
}

Vec2 WindowInput::toPoints(Vec2 inWindow) const {
    return pointsToWindow().inverse().apply(inWindow);
}

void WindowInput::endOfEvents() {
    if (m_movedFingers.empty()) return;
    // The list is emptied before the dispatcher runs, so a nested call finds nothing to send
    // twice.
    Director::get().touches().moved(std::exchange(m_movedFingers, {}));
}

void WindowInput::handle(const SDL_Event& event) {
    // That mouse is not heard, and it comes between the fingers' moves of one batch.
    if (isMadeOfTouch(event)) return;
    if (event.type != SDL_FINGERMOTION) endOfEvents();
    // Looked up after the held moves are sent, as handling those may change the focus.
    TextField* field = TextField::focused();
    const Size window = m_windowSize();
    // SDL gives a finger's place as fractions of the window, but the mouse's in pixels.
    const auto fingerAt = [&](const SDL_TouchFingerEvent& finger) {
        return toPoints({finger.x * window.width, finger.y * window.height});
    };
    const auto fingerId = [](const SDL_TouchFingerEvent& finger) {
        // The low eight bits plus one put fingers 1 to 256 above the mouse's id, so the two never
        // meet.
        return kMouseFinger + 1 + static_cast<int>(finger.fingerId & 0xFF);
    };
    switch (event.type) {
        case SDL_KEYDOWN: handleKey(event.key.keysym.sym, event.key.repeat != 0); break;
        case SDL_MOUSEMOTION:
            m_mouse = {event.motion.x, event.motion.y};
            touch(&TouchDispatcher::moved, kMouseFinger, toPoints(m_mouse));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            m_mouse = {event.button.x, event.button.y};
            touch(event.button.state == SDL_PRESSED ? &TouchDispatcher::began : &TouchDispatcher::ended, kMouseFinger,
                  toPoints(m_mouse));
            break;
        case SDL_MOUSEWHEEL: Director::get().touches().wheel(toPoints(m_mouse), event.wheel.preciseY); break;
        case SDL_FINGERDOWN: touch(&TouchDispatcher::began, fingerId(event.tfinger), fingerAt(event.tfinger)); break;
        case SDL_FINGERMOTION: {
            const TouchDispatcher::Finger finger{fingerId(event.tfinger), fingerAt(event.tfinger)};
            // Keeps the newest place of a finger; its earlier ones in the batch are dropped.
            std::erase_if(m_movedFingers, [&](const TouchDispatcher::Finger& moved) { return moved.id == finger.id; });
            m_movedFingers.push_back(finger);
            break;
        }
        case SDL_FINGERUP: touch(&TouchDispatcher::ended, fingerId(event.tfinger), fingerAt(event.tfinger)); break;
        case SDL_TEXTINPUT:
            m_composing = false;
            if (field) field->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // An empty composition means that the word was finished or given up, so the keys are
            // the field's again.
            m_composing = event.edit.text[0] != '\0';
            if (field) field->setComposition(event.edit.text);
            break;
    }
}

void WindowInput::handleKey(int key, bool repeat) const {
    TextField* field = TextField::focused();
    if (!field) {
        // A held Esc goes back once; in a field, a held Backspace goes on deleting.
        if (key == SDLK_ESCAPE && !repeat) Director::get().pressBackKey();
        return;
    }
    if (m_composing) return;  // these keys are the input method's
    if (key == SDLK_ESCAPE) field->closeKeyboard();
    if (key == SDLK_BACKSPACE) field->deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->insertText("\n");
}

}  // namespace engine
