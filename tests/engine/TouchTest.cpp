/*
 * Sends simulated fingers, mouse, wheel, typing and the back key through the engine and checks who
 * hears them. Bare listeners show the order of dispatch, and buttons, menus, lists, text fields
 * and message boxes show what widgets make of the same touches. What happens is mostly noted as
 * text in the fixture's event list, which takeEvents() empties between the stages of a test.
 */
#include <SDL.h>

#include "Stage.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/widgets/MessageBox.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextField.h"

namespace {

struct Listener : Node {
    bool onTouchBegan(const Touch&) override {
        say("began");
        onBegan();
        // A listener that returns false here hears nothing more of this touch, and the touch goes
        // on to the next listener even if this one swallows.
        return claims;
    }
    void onTouchEnded(const Touch&) override { say("ended"); }
    void onTouchCancelled(const Touch&) override { say("cancelled"); }
    void onTouchesBegan(std::span<const Touch>) override { say("multi"); }
    void onTouchesMoved(std::span<const Touch> touches) override {
        // The distance between the first and last finger now, divided by their distance at the
        // start, so 2 means they are twice as far apart. It needs two touches that began at
        // different points.
        spread = touches.front().location.distanceTo(touches.back().location) /
                 touches.front().start.distanceTo(touches.back().start);
    }
    void say(const char* event) { events->push_back(name + ' ' + event); }

    std::string name;
    // Must be set before the first touch, since say() writes through it; listener() points it at
    // the fixture's list.
    std::vector<std::string>* events = nullptr;
    std::function<void()> onBegan = [] {};
    bool claims = true;
    float spread = 0;
};

class Touches : public Stage {
protected:
    // The node is in the scene but deaf until the test calls listenToTouch() or
    // listenToMultiTouch() with a priority.
    Listener* listener(std::string name) {
        auto* node = scene->place(make<Listener>());
        node->name = std::move(name);
        node->events = &events;
        return node;
    }

    static constexpr Vec2 kSpot{300, 300};
};

TEST_F(Touches, GoByPriorityThenLatestFirstAndOnlySwallowingStopsThem) {
    // Lower priorities come first, but only among listeners of the same kind: despite its -200 the
    // map hears the touch after every single-touch listener.
    listener("map")->listenToMultiTouch(-200);
    Listener* last = listener("last");
    last->listenToTouch(5, false);
    listener("older")->listenToTouch(0, false);
    Listener* newer = listener("newer");
    newer->listenToTouch(0);
    newer->claims = false;
    tap(kSpot);
    EXPECT_THAT(takeEvents(),
                ElementsAre("newer began", "older began", "last began", "map multi", "older ended", "last ended"));

    // Listening again replaces the earlier entry, so "last" begins once, now in front. This time
    // it swallows, and neither the others nor the map hear the tap.
    last->listenToTouch(-1);
    tap(kSpot);
    EXPECT_THAT(events, ElementsAre("last began", "last ended"));
}

TEST_F(Touches, ListenersMayComeAndGoDuringDispatch) {
    Listener* doomed = listener("doomed");
    doomed->listenToTouch(1);
    Listener* first = listener("first");
    first->listenToTouch(0, false);
    // All three changes happen while the touch is being handed round: the doomed node must not get
    // its turn, the newcomer must not hear a touch that began before it listened, and the new
    // priority must not make "first" hear it twice.
    first->onBegan = [&] {
        doomed->removeFromParent();
        listener("newcomer")->listenToTouch(2);
        first->setTouchPriority(3);
    };
    touchDown(kSpot);
    // Removing a node that holds a touch cancels it, so the later release has no receiver and the
    // next tap goes to the newcomer alone.
    first->removeFromParent();
    frames();
    touchUp();
    tap(kSpot);
    EXPECT_THAT(events, ElementsAre("first began", "first cancelled", "newcomer began", "newcomer ended"));
}

TEST_F(Touches, TheWheelIsAPinchThatPressesNothing) {
    listener("button")->listenToTouch(0);
    Listener* map = listener("map");
    map->listenToMultiTouch(0);
    // One notch reaches multi-touch listeners as two fingers moving apart, while the button, a
    // single-touch listener, hears nothing.
    Director::get().touches().wheel(kSpot, 1);
    EXPECT_THAT(events, ElementsAre("map multi"));
    EXPECT_GT(map->spread, 1.05);
}

// A touch screen reports each finger's move apart, and a pinch is two fingers that move together.
TEST_F(Touches, FingersThatMoveInOneBatchOfWindowEventsMoveTogether) {
    Listener* map = listener("map");
    map->listenToMultiTouch(0);
    pinch(kSpot, 2);
    EXPECT_NEAR(map->spread, 2, 0.01);
}

// SDL makes a mouse of the first finger, and its move comes just before that finger's, after the other finger's.
TEST_F(Touches, TheMouseMadeOfAFingerDoesNotSplitTheFingersMoves) {
    Listener* map = listener("map");
    map->listenToMultiTouch(0);
    const Vec2 reach{50, 0};
    touchDown(kSpot - reach, 0);
    touchDown(kSpot + reach, 1);
    SDL_Event mouse{};
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
    mouse.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID};
    // All three events arrive before the next frame. The fingers began 100 apart and end 200
    // apart, which makes the spread 2.
    windowEvent(fingerEvent(SDL_FINGERMOTION, 1, kSpot + reach * 2));
    windowEvent(mouse);
    windowEvent(fingerEvent(SDL_FINGERMOTION, 0, kSpot - reach * 2));
    frames();
    EXPECT_NEAR(map->spread, 2, 0.01);
    touchUp(0);
    touchUp(1);
}

TEST_F(Touches, AButtonClicksOnlyWhenShownUnclippedAndReleasedInside) {
    Node* holder = scene->place(Node::create({1000, 600}));
    auto* button = holder->place(Button::create(Size(80, 40)), {.at = kSpot});
    int clicks = 0;
    button->onClick({button, [&] { ++clicks; }});
    // The release is 100 above the button's centre, and the button is only 40 high.
    drag(kSpot, kSpot + Vec2(0, 100));
    holder->setVisible(false);
    tap(kSpot);
    holder->setVisible(true);
    holder->setClipping(true);
    // The clip ends at x = 290, which hides the button's centre at 300 but leaves the point at 280
    // used below.
    holder->setContentSize({290, 600});
    tap(kSpot);
    EXPECT_EQ(clicks, 0);

    const Vec2 visiblePart = kSpot - Vec2(20, 0);
    button->setMaskFastDoubleClick(true);
    tap(visiblePart);
    // The mask drops this tap because it follows the last click at once; half a second later a tap
    // counts again.
    tap(visiblePart);
    EXPECT_EQ(clicks, 1);
    advance(0.5f);
    tap(visiblePart);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, NeitherButtonNorMenuItemClicksWhenHiddenOrRemovedWhilePressed) {
    const std::vector<std::function<void(Node * pressed, Node * holder)>> interruptions = {
        [](Node* pressed, Node*) { pressed->setVisible(false); },
        [](Node*, Node* holder) { holder->setVisible(false); },
        [](Node*, Node* holder) { holder->removeFromParent(); },
    };
    for (size_t kind = 0; kind < interruptions.size(); ++kind) {
        SCOPED_TRACE(kind);
        // One interruption takes the holder out of the scene, and this reference keeps it and its
        // children alive until it is put back.
        const Ref<Node> holder = scene->place(Node::create({1000, 600}));
        auto* button = holder->place(Button::create(Size(80, 40)), {.at = kSpot});
        button->onClick({button, note("button")});
        auto* item = MenuItem::create(Node::create({80, 40}), nullptr, {holder.get(), note("item")});
        holder->place(Menu::create({item}), {.at = kSpot + Vec2(200, 0)});

        for (Node* pressed : std::initializer_list<Node*>{button, item}) {
            touchDown(centreOf(pressed));
            interruptions[kind](pressed, holder);
            frames();
            touchUp();
            // Undoes whichever interruption ran, so that the menu item starts from the same state
            // as the button.
            pressed->setVisible(true);
            holder->setVisible(true);
            if (!holder->getParent()) scene->addChild(holder);
        }
        EXPECT_THAT(takeEvents(), IsEmpty());
        // Plain taps must still work afterwards; otherwise the empty list above could come from
        // widgets that never click.
        tap(centreOf(button));
        tap(centreOf(item));
        EXPECT_THAT(takeEvents(), ElementsAre("button", "item"));
        // The next round puts its widgets at the same spots, so these have to go.
        holder->removeFromParent();
    }
}

TEST_F(Touches, AClockSetBackDoesNotLockAMaskedButton) {
    auto* button = scene->place(Button::create(Size(80, 40)), {.at = kSpot});
    button->setMaskFastDoubleClick(true);
    int clicks = 0;
    button->onClick({button, [&] { ++clicks; }});
    tap(kSpot);
    // Against the old click time the elapsed time is now negative, which must not count as too
    // soon for the next hour.
    jumpClock(-3600);
    tap(kSpot);
    EXPECT_EQ(clicks, 2);
    tap(kSpot);
    EXPECT_EQ(clicks, 2) << "the mask still holds from the click after the change";
}

TEST_F(Touches, AToggleFlipsBeforeItsCallback) {
    int seen = -1;
    // The callback captures the variable that is still being initialized. That works because it
    // reads it only on a tap, after the assignment.
    MenuToggle* toggle = MenuToggle::create({Label::create("on", "", 30), Label::create("off", "", 30)},
                                            {scene.get(), [&] { seen = toggle->getSelectedIndex(); }});
    scene->place(Menu::create({toggle}), {.at = kSpot});
    tapText("on");
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(findText("off"));
}

TEST_F(Touches, AListCoastsSpringsBackAndKeepsOnlyTheCellsInView) {
    int tapped = -1;
    int moves = 0;
    const auto fill = [](Node* cell, int index) {
        cell->place(Label::create(std::to_string(index), "", 20), {.at = cell->centre()});
    };
    // Fifty rows of 100 in a view of 400: four fit, or five when the edges cut them, and the list
    // may keep no more than six cells.
    auto* list =
        scene->place(TableView::create({400, 400}, ScrollView::Direction::Vertical,
                                       {{400, 100}, [] { return 50; }, fill, [&](int index) { tapped = index; }}));
    list->onScroll({list, [&] { ++moves; }});
    const float top = list->minContainerOffset().y;
    tapText("1");
    EXPECT_EQ(tapped, 1);

    drag({200, 100}, {200, 300});
    const float released = list->getContentOffset().y;
    advance(3);
    // The list has to travel more than 50 further after the finger lifts, and the drag must not
    // count as a tap on a cell.
    EXPECT_GT(list->getContentOffset().y, released + 50);
    EXPECT_FALSE(list->cellAtIndex(0));
    EXPECT_LE(list->getContainer()->getChildrenCount(), 6);
    EXPECT_EQ(tapped, 1);

    // Drops the moves made by the drag. The half second that follows then gives 30 calls, one for
    // each frame at 60 a second.
    moves = 0;
    list->setContentOffsetInDuration({0, top}, 0.5f);
    advance(0.5f);
    EXPECT_EQ(moves, 30);
    // Pulls the list beyond its first row. The offset may pass the limit while dragged, but must
    // come back to exactly that limit.
    drag({200, 300}, {200, 100});
    EXPECT_LT(list->getContentOffset().y, top);
    advance(1);
    EXPECT_EQ(list->getContentOffset().y, top);
}

TEST_F(Touches, ATextFieldEditsWholeCharactersAndEndsAtANewLine) {
    auto* field = scene->place(TextField::create("name", "", 20));
    field->setHooks({.mayInsert = [](std::string_view typed) { return typed != "#"; },
                     .keyboardShown = [&](Rect) { events.push_back("shown"); },
                     .keyboardHidden = note("hidden")});
    field->openKeyboard();
    // The hook refuses the #, the backspace takes away 张 with all its bytes, and the newline
    // closes the keyboard without entering the text.
    type("关#羽张\b\n");
    EXPECT_EQ(field->getText(), "关羽");
    EXPECT_THAT(events, ElementsAre("shown", "hidden"));
}

TEST_F(Touches, AMessageBoxTakesEveryTouchEvenWhilePaused) {
    // Even a swallowing listener at -256 comes after the box, so the tap in the corner, outside
    // the buttons, does not reach it.
    listener("game")->listenToTouch(-256);
    Director::get().pause();
    showMessageBox("Pay", "No money is involved.", {{"Yes", note("yes")}, {"No", note("no")}});
    tap({5, 5});
    tapText("Yes");
    EXPECT_THAT(events, ElementsAre("yes"));
    EXPECT_FALSE(findText("Pay"));
}

// The box is gone at the tap that chooses, and a hurried second tap must not reach what lay beneath it. A finger that
// was down already goes on.
TEST_F(Touches, AChoiceTappedInAMessageBoxHoldsNewTouchesBackForAMoment) {
    listener("beneath")->listenToTouch(0);
    touchDown(kSpot, 0);
    showMessageBox("Pay", "No money is involved.", {{"Yes", note("yes")}, {"No", note("no")}});
    const Vec2 yes = centreOf(findText("Yes"));
    // The first tap answers and removes the box. The second, 0.1 s later, falls within the hold
    // and reaches nobody, while finger 0 keeps its touch and still gets its end.
    doubleTap(yes, 0.1f);
    touchUp(0);
    EXPECT_THAT(takeEvents(), ElementsAre("beneath began", "yes", "beneath ended"));
    advance(TouchDispatcher::kHoldAfterAnswer);
    touchDown(yes);
    touchUp();
    EXPECT_THAT(takeEvents(), ElementsAre("beneath began", "beneath ended"));

    showMessageBox("Pay", "No money is involved.", {{"Yes", note("yes")}, {"No", note("no")}});
    touchDown(yes);
    touchUp();
    // The hold began at a time that now lies an hour ahead. It has to lapse rather than last until
    // the clock catches up.
    jumpClock(-3600);
    touchDown(yes);
    touchUp();
    EXPECT_THAT(events, ElementsAre("yes", "beneath began", "beneath ended")) << "a clock set back holds nothing";
}

TEST_F(Touches, TheBackKeyClosesOnlyTheTopmostMessageBox) {
    showMessageBox("First", "Below.", {{"Keep", note("kept first")}, {"Close", note("closed first")}});
    showMessageBox("Second", "Above.", {{"Keep", note("kept second")}, {"Close", note("closed second")}});
    // Back answers with the second of the two choices, and one press reaches one box, so the first
    // stays open.
    pressBack();
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("closed second"));
    EXPECT_TRUE(findText("First"));
    pressBack();
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("closed first"));
    EXPECT_FALSE(findText("First"));
}

}  // namespace
