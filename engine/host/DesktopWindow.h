#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// A resizable window that runs the director: the picture keeps its aspect, the mouse is a finger, the wheel a pinch
// and Esc the back key. Minimising goes to the background, and so does closing, before run() returns.
//     DesktopWindow window("Title", {1136, 640});
//     Director::get().launch(std::make_unique<MyApplication>());
//     window.run();
class DesktopWindow {
public:
    // Sets the director's window size and opens the sound device.
    // Throws std::runtime_error, with one line for the user, when there is no display.
    DesktopWindow(const std::string& title, Size points);
    ~DesktopWindow();

    void setIcon(const std::string& pictureFile);
    // Until the window is closed or the director ends.
    void run();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
