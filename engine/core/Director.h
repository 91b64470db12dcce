#pragma once

#include <functional>
#include <memory>

#include "engine/core/Layer.h"

namespace engine {

class TouchDispatcher;

// What the engine asks of the program that it runs.
class Application {
public:
    virtual ~Application() = default;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

// Owns the scene and runs the frame: posted calls, actions, per-frame updates, interval schedules, and last the
// destruction of what nothing holds.
class Director {
public:
    static constexpr float kStepSeconds = 1.0f / 60;

    static Director& get();

    // For the game.
    Size getWinSize() const { return m_winSize; }
    Scene* getRunningScene() const { return m_scene; }
    // Takes effect as the next frame starts. With a time, the old scene fades to black and the new one in: the change
    // comes half way, and no touch is delivered meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isChangingScene() const { return m_nextScene || m_fadeLeft > 0; }
    // Belongs to no scene, always runs, and draws last.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode; }
    // For the host's own screens, above even the notification node; it runs while the director is paused.
    Node* getOverlay() const { return m_overlay; }
    // While paused, nothing in the scene or below the notification node steps; posted calls still run.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // Asks the host to close, without the background hook.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    void setDisplayStats(bool shown) { m_showsStats = shown; }
    // Frames drawn in a second, averaged.
    float getFrameRate() const { return m_frameRate; }
    uint64_t getTotalSteps() const { return m_steps; }
    // Cancels the touches under way and delivers no new one while off.
    void setTouchEnabled(bool enabled);
    // For a tap that answered a question box: no new touch begins for a moment, so that a quick second tap does not
    // reach what lay beneath the box.
    void holdTouchesAfterAnswer();

    // For hosts.
    void setWinSize(Size size) { m_winSize = size; }
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    void step(float dt = kStepSeconds);
    void draw(Renderer& renderer);
    void setFrameRate(float framesPerSecond) { m_frameRate = framesPerSecond; }
    void pressBackKey();
    TouchDispatcher& touches() { return *m_touches; }

private:
    Director();
    void advanceSceneChange(float dt);
    void drawFade(Renderer& renderer) const;
    void drawStats(Renderer& renderer);

    Size m_winSize{1136, 640};
    std::unique_ptr<Application> m_application;
    TouchDispatcher* m_touches;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_notificationNode;
    Ref<Node> m_overlay;
    Ref<Node> m_stats;
    float m_fadeSeconds = 0;
    float m_fadeLeft = 0;
    float m_frameRate = 1 / kStepSeconds;
    uint64_t m_steps = 0;
    bool m_paused = false;
    bool m_ended = false;
    bool m_showsStats = false;
    bool m_inBackground = false;
};

inline Size winSize() {
    return Director::get().getWinSize();
}

}  // namespace engine
