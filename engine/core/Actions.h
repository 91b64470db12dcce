#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Pictures.h"

namespace engine {

struct ActionRun;

// Bends progress, from 0 to 1.
using Easing = std::function<float(float)>;

// The recipe of a change over time. It is a value: copy it, and run it on any number of nodes.
class Action {
public:
    // Spends up to `dt` seconds; answers the time left over once finished, or kRunning.
    using Stepper = std::function<float(float dt)>;
    using Starter = std::function<Stepper(ActionRun&, const Easing&)>;
    static constexpr float kRunning = -1;

    explicit Action(Starter starter);
    Stepper start(ActionRun& run, const Easing& easing) const { return (*m_starter)(run, easing); }

private:
    std::shared_ptr<const Starter> m_starter;
};

struct Animation {
    std::vector<FramePtr> frames;
    float frameSeconds = 0.1f;
    // Shows the sprite's earlier picture again at the end.
    bool restoresFrame = false;
};

//     star->runAction(act::sequence(act::delay(1), act::eased(act::scaleTo(0.3f, 1), ease::backOut),
//     act::removeSelf()));
// Times are seconds. A time of 0 or less, and zero repeats, finish at the action's first step.
namespace act {

Action delay(float seconds);
// The sender is the node that runs the action.
Action call(Callback callback, Payload payload = {});
// A lambda, which may use the running node since that is alive while its actions run.
Action call(std::function<void()> function);
Action removeSelf();
Action show();
Action hide();
Action jumpToPoint(Vec2 position);  // at once

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 distance, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees);  // the short way round
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);   // from 0
Action fadeOut(float seconds);  // from 255
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
// Calls `apply` with the progress, from 0 to 1, at every step.
Action tween(float seconds, std::function<void(float progress)> apply);
// For sprites. Shows every frame, however slow the steps are; `onFrame` hears each index, from 0, as it is shown.
Action animate(Animation animation, std::function<void(int index)> onFrame = {});

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action forever(Action action);
// Bends each gradual change inside the action.
Action eased(Action action, Easing easing);
Action sped(Action action, float factor);

}  // namespace act

namespace ease {

Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);
Easing elasticOut(float period = 0.3f);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);

}  // namespace ease

}  // namespace engine
