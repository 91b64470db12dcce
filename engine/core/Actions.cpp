/*
 * Builds the actions that change a node over time, and the easing curves that shape them. Starting
 * an action yields a stepper, which takes the time passed and answers kRunning, or how much of
 * that time it did not need. Chains hand this remainder to the next action, so no time is lost
 * between them. An easing is passed down through the starters until a gradual change applies it.
 * Start values are read from the node at the start, not when the action is built, so one action
 * can be started repeatedly.
 */
#include "engine/core/Actions.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Scheduler.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"

namespace engine {

// Copies of an action share one constant starter; what changes during a run lives in the stepper.
Action::Action(Starter starter) : m_starter(std::make_shared<const Starter>(std::move(starter))) {}

namespace act {
namespace {

constexpr float kRunning = Action::kRunning;

// Takes no time: the effect runs in the first step and the whole dt is handed back, so instant
// actions in a row happen in the same step.
Action instant(std::function<void(Node&)> effect) {
    return Action([effect = std::move(effect)](ActionRun& run, const Easing&) {
        return [effect, &run](float dt) {
            effect(*run.node);
            return dt;
        };
    });
}

// `begin` looks at the node as the change starts, and answers the function that applies each progress.
template <class Begin>
Action gradual(float seconds, Begin begin) {
    return Action([seconds, begin](ActionRun& run, const Easing& easing) {
        // Elapsed time is a double, so that many small steps add up with little rounding error.
        // The easing is copied because the stepper outlives this call.
        return [seconds, easing, apply = begin(*run.node), elapsed = 0.0](float dt) mutable {
            elapsed += dt;
            // Also catches a duration of 0 before the division below could meet it.
            if (elapsed + kTimeTolerance >= seconds) {
                // The end skips the easing, so the change lands exactly on its target even where a
                // curve stops just short of 1.
                apply(1.0f);
                // A change of 1 s that stood at 0.9 and gets 0.25 answers 0.15. Ending within the
                // tolerance would give a negative rest, which is raised to 0.
                return std::clamp(static_cast<float>(elapsed - seconds), 0.0f, dt);
            }
            const auto progress = static_cast<float>(elapsed / seconds);
            apply(easing ? easing(progress) : progress);
            return kRunning;
        };
    });
}

// Moves along a path of offsets from the start. Whatever else moves the node meanwhile adds to it.
template <class MakePath>
Action travel(float seconds, MakePath makePath) {
    return gradual(seconds, [makePath](Node& node) {
        const Vec2 from = node.getPosition();
        return [&node, path = makePath(from), start = from, last = from](float t) mutable {
            // Takes in what others did since the last step: if this path left the node at 10 and
            // it now stands at 15, the start shifts by 5, and so does the rest of the path. Two
            // moves at once therefore add up.
            start += node.getPosition() - last;
            last = start + path(t);
            node.setPosition(last);
        };
    });
}

auto straightPath(Vec2 distance) {
    return [distance](float t) { return distance * t; };
}

auto jumpPath(Vec2 distance, float height, int jumps) {
    return [=](float t) {
        // How far the current jump has come: with 2 jumps, t = 0.25 is the middle of the first.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // The parabola is 0 at phases 0 and 1 and reaches the full height at 0.5. At t = 1 the
        // phase is 0 again, so the node lands exactly at the distance.
        return distance * t + Vec2(0, 4 * height * phase * (1 - phase));
    };
}

auto bezierPath(Vec2 control1, Vec2 control2, Vec2 end) {
    return [=](float t) {
        const float u = 1 - t;
        // A cubic Bézier curve. Its first point is the offset 0, so the term with u * u * u drops
        // out.
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    };
}

auto scaling(Node& node, Vec2 to) {
    return [&node, to, from = Vec2(node.getScaleX(), node.getScaleY())](float t) {
        node.setScaleX(std::lerp(from.x, to.x, t));
        node.setScaleY(std::lerp(from.y, to.y, t));
    };
}

auto turning(Node& node, float degrees) {
    // Set from the starting angle at each step, so unlike in travel() a turn made by something
    // else meanwhile is overwritten.
    return [&node, degrees, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
}

uint8_t blend(int from, int to, float t) {
    // Curves that overshoot take t outside 0 to 1: from 0 to 255, t = 1.1 gives about 280, which
    // would wrap around in a byte and is held at 255.
    return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

auto fading(Node& node, int from, int to) {
    return [&node, from, to](float t) { node.setOpacity(blend(from, to, t)); };
}

// Plays one animation on one sprite.
class Flipbook {
public:
    Flipbook(ActionRun& run, std::shared_ptr<const Animation> animation, std::function<void(int)> onFrame)
        : m_run(run),
          m_sprite(dynamic_cast<Sprite*>(run.node)),
          m_animation(std::move(animation)),
          m_onFrame(std::move(onFrame)),
          m_earlierFrame(m_sprite ? m_sprite->getFrame() : nullptr) {}

    // Frame i is due at i * frameSeconds, and the end one frame length after the last one: three
    // frames of 0.1 s show at 0, 0.1 and 0.2 and finish at 0.3. A node that is no sprite, or an
    // empty animation, finishes at once.
    float operator()(float dt) {
        const int count = static_cast<int>(m_animation->frames.size());
        if (!m_sprite || count == 0) return dt;
        m_elapsed += dt;
        const double due = static_cast<double>(m_next) * m_animation->frameSeconds;
        if (m_elapsed + kTimeTolerance < due) return kRunning;
        if (m_next == count) {
            if (m_animation->restoresFrame) m_sprite->setFrame(m_earlierFrame);
            return std::clamp(static_cast<float>(m_elapsed - due), 0.0f, dt);
        }
        // One frame a step, however late: others watch for exact indexes.
        const int index = m_next++;
        m_sprite->showAnimationFrame(m_animation->frames[index], index);
        // The index has already moved on and the frame is shown before the callback runs; a run
        // that is over by then gets no callback.
        if (m_onFrame && !m_run.over) m_onFrame(index);
        return kRunning;
    }

private:
    ActionRun& m_run;
    Sprite* m_sprite;
    std::shared_ptr<const Animation> m_animation;
    std::function<void(int)> m_onFrame;
    // What the sprite showed when the animation started, put back at the end if the animation asks
    // for it.
    FramePtr m_earlierFrame;
    double m_elapsed = 0;
    int m_next = 0;
};

// Runs `count` actions one after another (kForever: without end), each started only when its turn comes.
Action chain(int count, std::function<const Action&(int)> actionAt) {
    return Action([=](ActionRun& run, const Easing& easing) {
        return [=, &run, index = 0, current = Action::Stepper()](float dt) mutable {
            // Checked before each turn, because the action just finished may have ended the run.
            // An endless chain leaves the index at 0.
            while (index != count && !run.over) {
                const bool fresh = !current;
                // Starting late matters: a moveTo after a moveBy must measure its way from where
                // the first one left the node.
                if (fresh) current = actionAt(index).start(run, easing);
                const float left = current(dt);
                if (left == kRunning) return kRunning;
                // An empty stepper makes the next pass start an action, which for a repeated one
                // means reading the node afresh.
                current = nullptr;
                if (count != kForever) ++index;
                // An endless round that takes no time gets one turn a step.
                if (count == kForever && fresh && left >= dt) return kRunning;
                // The next action gets only what is left: if this one ended 0.03 s before the step
                // did, the next begins with 0.03.
                dt = left;
            }
            return dt;
        };
    });
}

}  // namespace

Action delay(float seconds) {
    // A gradual change that applies nothing, so it keeps time and hands on its remainder as the
    // others do.
    return gradual(seconds, [](Node&) { return [](float) {}; });
}

Action call(Callback callback, Payload payload) {
    return instant(
        [callback = std::move(callback), payload = std::move(payload)](Node& node) { callback(&node, payload); });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action jumpToPoint(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action moveTo(float seconds, Vec2 position) {
    // The distance is fixed at the start. If something else shifts the node by 5 on the way, it
    // comes to rest 5 beyond the position.
    return travel(seconds, [=](Vec2 from) { return straightPath(position - from); });
}

Action moveBy(float seconds, Vec2 distance) {
    return travel(seconds, [=](Vec2) { return straightPath(distance); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 from) { return jumpPath(position - from, height, jumps); });
}

Action jumpBy(float seconds, Vec2 distance, float height, int jumps) {
    return travel(seconds, [=](Vec2) { return jumpPath(distance, height, jumps); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // Paths work in offsets from the start, so the start is taken off all three points.
    return travel(seconds, [=](Vec2 from) { return bezierPath(control1 - from, control2 - from, end - from); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2) { return bezierPath(control1, control2, end); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return gradual(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The target is worked out once, at the start: a scale of 2 with a factor of 1.5 grows to 3.
    return gradual(seconds,
                   [=](Node& node) { return scaling(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

Action rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180, which picks the shorter way: from 350 to 10 the
    // difference of -340 becomes a turn of 20.
    return gradual(seconds,
                   [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.0f)); });
}

Action rotateBy(float seconds, float degrees) {
    return gradual(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return gradual(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Action fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, as fadeOut() starts from 255; fadeTo() goes on
    // from the current one.
    return gradual(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return gradual(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Action tintTo(float seconds, Color color) {
    return gradual(seconds, [=](Node& node) {
        return [&node, color, from = node.getColor()](float t) {
            node.setColor({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    return gradual(seconds, [=](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden for its first half and shown for its second: with 2 blinks the
            // node is hidden until t = 0.25 and shown until 0.5. The end restores the visibility
            // found at the start.
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
        };
    });
}

Action progressTo(float seconds, float percentage) {
    return gradual(seconds, [=](Node& node) {
        // The node must be a ProgressTimer: a failed cast of a reference throws.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, percentage, from = timer.getPercentage()](float t) {
            timer.setPercentage(std::lerp(from, percentage, t));
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // The function receives eased progress, and its last call gets exactly 1.
    return gradual(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action animate(Animation animation, std::function<void(int)> onFrame) {
    const auto shared = std::make_shared<const Animation>(std::move(animation));
    return Action([=](ActionRun& run, const Easing&) { return Flipbook(run, shared, onFrame); });
}

Action sequence(std::vector<Action> actions) {
    // Shared, so that the references the chain asks for stay valid after this function returns,
    // and starting copies no actions.
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    return chain(static_cast<int>(shared->size()), [shared](int index) -> const Action& { return (*shared)[index]; });
}

Action together(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](ActionRun& run, const Easing& easing) {
        std::vector<Action::Stepper> steppers;
        // All start before any of them steps, so each reads the node as it was before the others
        // changed it.
        for (const Action& action : actions) steppers.push_back(action.start(run, easing));
        return [&run, steppers = std::move(steppers)](float dt) mutable {
            // The group ends with its longest action, so the smallest remainder counts: 0.04 and
            // 0.01 left give 0.01. An empty group hands back the whole dt.
            float leastLeft = dt;
            for (auto& stepper : steppers) {
                if (!stepper || run.over) continue;
                const float left = stepper(dt);
                // A finished stepper is emptied and skipped from then on, while the others go on.
                if (left != kRunning) stepper = nullptr;
                leastLeft = std::min(leastLeft, left);
            }
            return leastLeft;  // kRunning is less than any time
        };
    });
}

Action repeat(Action action, int times) {
    return chain(std::max(times, 0), [action = std::move(action)](int) -> const Action& { return action; });
}

Action forever(Action action) {
    return chain(kForever, [action = std::move(action)](int) -> const Action& { return action; });
}

Action eased(Action action, Easing easing) {
    // Replaces the easing from outside, so the innermost one wins. It reaches each gradual change
    // within separately: an eased sequence eases each part over that part's own time.
    return Action([=](ActionRun& run, const Easing&) { return action.start(run, easing); });
}

Action sped(Action action, float factor) {
    return Action([=](ActionRun& run, const Easing& easing) {
        return [factor, stepper = action.start(run, easing)](float dt) {
            const float left = stepper(dt * factor);
            // Turns the remainder back into outer time: at factor 2 a dt of 0.1 becomes 0.2
            // inside, and 0.06 left there is 0.03 here. A factor of 0 must not reach the division.
            return left == kRunning || factor <= 0 ? left : left / factor;
        };
    });
}

}  // namespace act

namespace ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

Easing in(float rate) {
    // A rate above 1 starts slowly: rate 2 turns 0.5 into 0.25.
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    // Undoes in() of the same rate: rate 2 turns 0.25 into 0.5.
    return [rate](float t) { return std::pow(t, 1 / rate); };
}

Easing inOut(float rate) {
    // Two mirrored halves that meet at 0.5: rate 2 gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Easing elasticOut(float period) {
    // Swings around 1 while the swing dies away. About a thousandth of it can remain at t = 1,
    // which gradual() covers by applying 1 itself.
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); };
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float exponentialIn(float t) {
    // The power alone would give 1/1024 at t = 0, a small jump at the start.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t) {
    // The same curve turned end for end, as backOut() does with backIn().
    return 1 - exponentialIn(1 - t);
}

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;  // about a tenth past the end
    // Negative until t is about 0.63, where 2.7 * t reaches 1.7: the change first draws back.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float bounceOut(float t) {
    // A fall that takes one unit of time, then three bounces, each half as long as the one before.
    float time = t * 2.75f + 1;
    // Half the length of the current bounce. The opening fall is the second half of a bounce of
    // length 2, which is why time begins at 1; 1 + 1 + 0.5 + 0.25 makes the 2.75.
    float half = 1;
    // Takes off whole bounces until time lies within the current one. The limit on half stops at
    // the last bounce, so rounding near t = 1 cannot go past it.
    while (time > 2 * half && half > 0.125f) {
        time -= 2 * half;
        half /= 2;
    }
    // The height above the ground is a parabola that peaks at half * half: 1 at the start, so the
    // result is 0, and 0.25 in the middle of the first bounce, so it is 0.75.
    return 1 - time * (2 * half - time);
}

}  // namespace ease

}  // namespace engine
