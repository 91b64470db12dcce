#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/host/WindowInput.h"

namespace engine {
class Surface;
struct Image;
}  // namespace engine

// Runs the engine in-process, with no display, on a stepped clock, and plays it as a window's user: its gestures and
// keys go in as the window's events, through the window's own handler. The mouse taps, drags and holds; other fingers
// are a touch screen's.
// Each test gets a fresh writable directory and a seeded random source. Missing content fails the test, unless
// WT_ALLOW_MISSING is set. WT_SIZE=WxH picks another window size, and WT_LOG=1 shows the log.
// Once a script is guarded, every screen that a gesture, a wait or a shot leaves fails the test on a text in another
// script, naming it; what people typed and what the test supplied is let through.
class Driver : public testing::Test {
public:
    static constexpr int kMouse = engine::TouchDispatcher::kMouse;
    // A Wednesday, 10:00 in the driver's time zone, UTC+8.
    static constexpr int64_t kStartTime = 1'781'056'800;
    static constexpr int kUtcOffset = 8 * 3600;

    Driver();
    ~Driver() override;

    // Time. A frame is 1/60 s.
    void frames(int count = 1);
    void advance(float seconds);
    // Covers a long time in steps of `stepSeconds`, so that every once-a-second tick still runs.
    void fastForward(double seconds, float stepSeconds = 0.5f);
    // Moves the clock without running a frame, as when the device slept.
    virtual void jumpClock(int64_t seconds);
    // Runs frames until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);

    // Touches, in window points. Each gesture ends with a few frames, so that what it posted has run. The mouse's
    // finger is TouchDispatcher::kMouse; the others are a touch screen's.
    // A gesture begins only once the game hears new touches: a tap that answers a box holds them back for a moment,
    // and a player's next tap comes after the box has gone and later than that. touchDown does not wait.
    void tap(engine::Vec2 point);
    // At the node's centre. A null node fails the test.
    void tap(engine::Node* node);
    // Two quick taps, the second `gapSeconds` after the first one's lift, as a hurried finger makes them.
    void doubleTap(engine::Vec2 point, float gapSeconds);
    // These wait (up to 5 s) for the thing to be shown and to stand still, and fail the test if it is not.
    void tapText(std::string_view text);
    void tapPicture(std::string_view picture);
    void hold(engine::Vec2 point, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    // Two fingers, from 100 points apart to `factor` times that.
    void pinch(engine::Vec2 centre, float factor);
    void touchDown(engine::Vec2 point, int finger = kMouse);
    void touchMove(engine::Vec2 point, int finger = kMouse);
    void touchUp(int finger = kMouse);
    // Any event of the window, through the window's handler, as the gestures above go.
    void windowEvent(const SDL_Event& event) { m_input.handle(event); }
    // Events as SDL reports them, at a point in window points: a touch screen's finger, and the left button of the
    // mouse, or of the mouse that SDL makes of a touch screen's first finger (SDL_TOUCH_MOUSEID).
    SDL_Event fingerEvent(uint32_t type, int finger, engine::Vec2 point) const;
    SDL_Event mouseButtonEvent(uint32_t type, engine::Vec2 point, uint32_t mouse = 0) const;
    // Into the field that has the keyboard, key by key: "\b" is Backspace and "\n" Return.
    void type(std::string_view text);
    // Esc: the back key, or, while a field has the keyboard, the end of typing.
    void pressBack();

    // Finding shown nodes, below `root` or anywhere. Of several, the one drawn last; null when there is none.
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& matches, engine::Node* root = nullptr);
    engine::Node* findTag(int tag, engine::Node* root = nullptr);
    engine::Node* findPicture(std::string_view picture, engine::Node* root = nullptr);
    engine::Node* findText(std::string_view wholeText, engine::Node* root = nullptr);
    engine::Node* findTextContaining(std::string_view part, engine::Node* root = nullptr);
    template <class T>
    T* find(engine::Node* root = nullptr) {
        return dynamic_cast<T*>(findLast([](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }, root));
    }
    static engine::Vec2 centreOf(const engine::Node* node) { return node->worldBox().centre(); }
    // Every text shown, for the message of a failure.
    std::string shownTexts();

    // Pictures. saveShot writes shots/<name>.png in the build folder, but only when WT_SHOTS is set, and lists beside
    // it, in small-labels.txt, each label that it shows at less than three quarters of its font size, broken inside
    // a word or a name, or cut where no scrolling shows it whole, and in writers.txt the name with the test that wrote
    // it.
    void saveShot(const std::string& name);
    // From here on, saveShot writes into a folder of the test's own, whatever WT_SHOTS says; and what it listed there
    // as unfit, of one kind ("cut", "broken").
    void shootIntoOwnFolder();
    std::vector<std::string> listedAs(std::string_view kind) const;
    engine::Image render();
    // Where pictures are drawn; made at its first use.
    static engine::Surface& surface();

    const std::filesystem::path& tempDir() const { return m_tempDir; }

    // English screens show no Chinese character or punctuation; Chinese ones no Latin word that `words` lacks.
    enum class Script { Any, English, Chinese };
    void guardScript(Script script, std::set<std::string, std::less<>> words = {});
    // A text that a person typed or the test supplied, which the guard lets through wherever it stands. Typed text
    // is noted by type().
    static void noteEntered(std::string_view text);
    static void noteEntered(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) noteEntered(text);
    }
    // Fails on each shown text in the wrong script that has not failed before.
    void checkScript();
    // The runs of Latin letters in a text.
    static std::set<std::string, std::less<>> latinWords(std::string_view text);

protected:
    // Runs before every step, after the clock has moved.
    virtual void beforeStep() {}
    // Runs after every step.
    virtual void afterStep() {}
    // How far the player or the game may move what a node holds, beyond the scrolling of lists: the range of the move
    // along each axis, in window points, as a rectangle from the lowest to the highest; nothing for a node that holds
    // its children still. A text that some move brings whole into view is not counted as cut.
    virtual std::optional<engine::Rect> contentMoves(const engine::Node* /*node*/) const { return {}; }

private:
    void step(float seconds);
    // Where a point of the picture lies in the window, in whole pixels as a mouse reports it.
    engine::Vec2 inWindow(engine::Vec2 point) const;
    engine::Node* findLast(const std::function<bool(engine::Node*)>& matches, engine::Node* root);
    void tapWhenStill(const std::function<engine::Node*()>& lookUp, std::string_view what);
    void waitUntilTouchesAreHeard();

    bool isInScript(std::string_view text) const;

    std::filesystem::path m_tempDir;
    std::filesystem::path m_shotFolder;
    // The window is as large as the picture.
    engine::WindowInput m_input{[] { return engine::winSize(); }};
    bool m_mouseHeld = false;
    Script m_script = Script::Any;
    std::set<std::string, std::less<>> m_words;
    // Texts already judged, so that a screen that stays is read once.
    std::set<std::string, std::less<>> m_judged;
};
