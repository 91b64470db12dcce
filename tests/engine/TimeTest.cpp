/*
 * Drives schedules, updates and actions through simulated frames and checks how often and in what
 * order they run. A node in the running scene counts its ticks and passes each tick and update on
 * to a hook, which a test fills with note() or with code that changes the schedule from inside.
 * Time moves only when a test calls frames(), advance() or fastForward(), so counts can be exact.
 */
#include "Stage.h"

namespace {

struct Ticker : Node {
    void update(float) override { onUpdate(); }
    void tick() {
        ++ticks;
        onTick();
    }

    std::function<void()> onUpdate = [] {};
    std::function<void()> onTick = [] {};
    int ticks = 0;
};

class Time : public Stage {
protected:
    // The scene belongs to the base class and is already running when this initializer uses it.
    // The scene owns the ticker; this pointer does not.
    Ticker* ticker = scene->place(make<Ticker>());
};

TEST_F(Time, AFrameRunsPostedCallsThenActionsThenUpdatesThenSchedules) {
    ticker->onTick = note("schedule");
    ticker->onUpdate = note("update");
    ticker->schedule(&Ticker::tick);
    ticker->scheduleUpdate();
    // Both calls are instant and run in one frame, but an action started during the action step
    // waits for the next frame.
    ticker->runAction(act::sequence(act::call(note("action")),
                                    act::call([&] { scene->runAction(act::call(note("started by an action"))); })));
    post(note("posted"));
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("posted", "action", "update", "schedule"));
    frames();
    EXPECT_THAT(events, ElementsAre("started by an action", "update", "schedule"));
}

TEST_F(Time, SchedulesKeepTheirTiming) {
    // A delay replaces the first interval: with 0.1 and an interval of 1, ticks fall at 0.1, 1.1
    // and 2.1 s. Repeats come on top of the first tick, so 2 repeats make 3 ticks.
    const struct {
        Timing timing;
        float seconds;
        int ticks;
    } cases[] = {
        {{.interval = 1}, 0.99f, 0},
        {{.interval = 1}, 600, 600},
        {{.interval = 0.025f}, 10, 400},  // a step and a half: the remainder is carried
        {{.interval = 1, .delay = 0.1f}, 2.1f, 3},
        {{.interval = 0.1f, .repeats = 2}, 5, 3},
    };
    for (const auto& [timing, seconds, ticks] : cases) {
        ticker->ticks = 0;
        ticker->schedule(&Ticker::tick, timing);
        advance(seconds);
        EXPECT_EQ(ticker->ticks, ticks) << timing.interval << " s for " << seconds << " s";
        ticker->unschedule(&Ticker::tick);
    }
}

TEST_F(Time, AScheduleIsNeverDuplicatedAndCanBeChangedFromInside) {
    ticker->onTick = [&] {
        // The first tick, at 1 s, stretches the interval to 2, so the next is due at 3 s and 2.9 s
        // still shows one. That second tick ends the schedule from inside its own call.
        if (ticker->ticks == 1) ticker->schedule(&Ticker::tick, 2);
        if (ticker->ticks == 2) ticker->unschedule(&Ticker::tick);
    };
    ticker->schedule(&Ticker::tick, 1);
    ticker->schedule(&Ticker::tick, 1);
    advance(2.9f);
    EXPECT_EQ(ticker->ticks, 1);
    advance(10);
    EXPECT_EQ(ticker->ticks, 2);

    ticker->onTick = [&] { ticker->scheduleOnce(&Ticker::tick, 1); };
    // Called directly, the hook arms the first tick without counting one. Each tick then arms the
    // next, so 3 s add 3 to the 2 already there.
    ticker->onTick();
    advance(3);
    EXPECT_EQ(ticker->ticks, 5);
}

TEST_F(Time, WorkWaitsOutsideTheSceneRunsWhileHiddenAndEndsWithRemoval) {
    // The ticker has no parent for a moment below, and this reference keeps it alive.
    const Ref<Ticker> kept = ticker;
    ticker->setVisible(false);
    ticker->schedule(&Ticker::tick, 1);
    ticker->runAction(act::moveBy(4, {400, 0}));
    advance(1);
    Scene* next = Scene::create();
    Director::get().replaceScene(next);
    advance(5);
    // The 5 s spent in the replaced scene added nothing. Moved here, the ticker goes on where it
    // stopped: a second tick, and 200 of the 400 after 2 of 4 s.
    next->addChild(ticker);
    advance(1);
    ticker->removeFromParent();
    // Coming back after a removal does not revive the work, so the last 5 s change nothing.
    next->addChild(ticker);
    advance(5);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_NEAR(ticker->getPositionX(), 200, 0.1);
}

TEST_F(Time, TheNotificationNodeRunsAcrossAFadeAndPausingStopsIt) {
    Director::get().setNotificationNode(make<Ticker>());
    auto* above = static_cast<Ticker*>(Director::get().getNotificationNode());
    above->schedule(&Ticker::tick, 0.5f);
    Director::get().replaceScene(Scene::create(), 1);
    advance(0.4f);
    EXPECT_TRUE(scene->isRunning());
    advance(0.6f);
    EXPECT_FALSE(scene->isRunning());
    Director::get().pause();
    advance(5);
    EXPECT_EQ(above->ticks, 2);
}

TEST_F(Time, ActionsComposeAndAreStoppedByTag) {
    // A negative delay takes no time and a repeat of 0 never hides the node, so a step lasts 0.25
    // s and four of them 1 s.
    const Action step = act::sequence(act::moveBy(0.25f, {10, 0}), act::delay(-1), act::repeat(act::hide(), 0));
    ticker->runAction(
        act::sequence(act::together(act::repeat(step, 4), act::eased(act::scaleTo(0.5f, 3), ease::backOut)),
                      act::call(note("done"))));
    // Tag 0 counts as a real tag: stopping it must end this action and leave the untagged one
    // running.
    ticker->runAction(act::forever(step), 0);
    ticker->stopActionByTag(0);
    advance(0.98f);
    EXPECT_THAT(events, IsEmpty());
    frames();
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(ticker->getPosition(), Vec2(40, 0));
    EXPECT_EQ(ticker->getScale(), 3);
    EXPECT_TRUE(ticker->isVisible());
    EXPECT_EQ(ticker->numberOfRunningActions(), 0);
}

TEST_F(Time, RemovalEndsASequenceAndAnEndlessInstantActionDoesNotHang) {
    ticker->runAction(act::sequence(act::removeSelf(), act::call(note("after removal"))));
    // An endless action without duration gets one round a frame; otherwise the frame would never
    // end.
    scene->runAction(act::forever(act::call(note("round"))));
    frames(2);
    EXPECT_THAT(events, ElementsAre("round", "round"));
}

TEST_F(Time, AnAnimationShowsEveryFrameHoweverSlowTheSteps) {
    auto* sprite = scene->place(Sprite::create());
    std::vector<int> shown;
    // The frames are null pointers, as only their indices are checked. All four last 0.4 s
    // together, and a slow step that passes several must still report each one in order.
    const Animation animation{.frames = std::vector<FramePtr>(4), .frameSeconds = 0.1f};
    sprite->runAction(
        act::sequence(act::animate(animation, [&](int index) { shown.push_back(index); }), act::call(note("end"))));
    fastForward(5, 1);
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(sprite->getAnimationIndex(), 3);
    EXPECT_THAT(events, ElementsAre("end"));
}

}  // namespace
