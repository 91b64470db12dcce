/*
 * Moves, zooms and shakes the town map by fingers, mouse, wheel and SDL events, and checks where
 * it comes to rest and what moves with it. Most tests note the map's position or scale, make a
 * gesture from one fixed window point, and compare afterwards. The others cover what hangs on the
 * map: the selected tower's name and range, the hiding of buildings off screen, the floor's timers
 * and the loading screen. Time matters throughout, since glides, springs and double-tap detection
 * need frames to run their course.
 */
#include <SDL.h>

#include "engine/core/TouchDispatcher.h"
#include "net/UDIDUtil.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/BaseMapLayer.h"
#include "scene/BattleLoading.h"
#include "scene/LogicThread.h"
#include "scene/TextLabelLayer.h"
#include "support/game/Journey.h"
#include "units/AIFactory.h"
#include "units/Building.h"

namespace {

using testing::ElementsAre;

class MapView : public Journey {
protected:
    static AllWarLayer& world() { return *scene().m_allWarLayer; }

    // Two opposite corners are enough, because both the map and the window are upright rectangles.
    // Half a unit inwards keeps rounding at the very edge out of it.
    static bool mapCoversWindow() {
        const Rect map = world().getChildren().front()->worldBox();
        return map.contains({0.5, 0.5}) && map.contains({winSize().width - 0.5, winSize().height - 0.5});
    }

    // A touch screen's.
    static constexpr int kFinger = 0;

    // Leaves the finger down.
    void slide(Vec2 step, int steps, int finger = kFinger) {
        advance(0.6f);  // or it would be swallowed as a double tap
        touchDown(kOpenGround, finger);
        // Each position is reckoned from the starting point, not from the last one: five steps of
        // (20, 0) end 100 to the right. The frame before each move makes it arrive as a movement
        // of its own.
        for (int i = 1; i <= steps; ++i) {
            frames();
            touchMove(kOpenGround + step * static_cast<float>(i), finger);
        }
    }

    // As SDL reports a touch screen's tap: the finger, and a mouse that it makes of the finger.
    void touchScreenTap(Vec2 point) {
        windowEvent(fingerEvent(SDL_FINGERDOWN, kFinger, point));
        // SDL marks a mouse event made from a finger with SDL_TOUCH_MOUSEID. Taken as a second
        // press, it would make two taps of one.
        windowEvent(mouseButtonEvent(SDL_MOUSEBUTTONDOWN, point, SDL_TOUCH_MOUSEID));
        frames(2);
        windowEvent(fingerEvent(SDL_FINGERUP, kFinger, point));
        windowEvent(mouseButtonEvent(SDL_MOUSEBUTTONUP, point, SDL_TOUCH_MOUSEID));
        frames(3);
    }

    static constexpr Vec2 kOpenGround{300, 200};
};

TEST_F(MapView, AFingerPansInLargeStepsOnlyAndTheMapGlidesOn) {
    logIn();
    const Vec2 start = world().getPosition();
    slide({10, 0}, 5);
    // The finger has gone 50 in all, yet the map stands still: the size of the single step
    // decides, not their sum.
    EXPECT_EQ(world().getPosition(), start);
    EXPECT_FALSE(scene().mapMoving());
    touchUp(kFinger);

    slide({20, 0}, 5);
    EXPECT_NEAR(world().getPositionX(), start.x + 100, 0.01);
    EXPECT_TRUE(scene().mapMoving());
    touchUp(kFinger);
    advance(1.1f);
    // After the release the map runs on for 4 or 6 more steps of the last size, thus 80 or 120
    // beyond the 100 dragged.
    const int glideSteps = UDIDUtil::isMobleScreen() ? 4 : 6;
    EXPECT_NEAR(world().getPositionX(), start.x + 100 + glideSteps * 20, 0.5);
}

TEST_F(MapView, AMouseDragsTheMapHoweverSlowly) {
    logIn();
    const Vec2 start = world().getPosition();
    // Here the whole distance counts: 10 is still a click, while the 60 by 30 below is a drag.
    slide({2, 0}, 5, kMouse);
    EXPECT_EQ(world().getPosition(), start) << "an unsteady click is no drag";
    touchUp(kMouse);

    slide({2, 1}, 30, kMouse);
    // The map ends at the full distance, so the part moved before the drag was recognised is made
    // up for.
    EXPECT_NEAR(world().getPosition().distanceTo(start + Vec2(60, 30)), 0, 0.01);
}

TEST_F(MapView, NoGestureUncoversTheWindow) {
    logIn();
    for (const Vec2 step : {Vec2(400, 400), Vec2(-400, -400)}) {
        slide(step, 10);
        EXPECT_TRUE(mapCoversWindow());
        touchUp(kFinger);
        // The glide after the release is watched as well; the wait must run out without the map
        // ever uncovering a corner.
        EXPECT_FALSE(waitUntil([] { return !mapCoversWindow(); }, 1.2f));
    }
    // Repeated pinches press the scale against its lower limit, where the map is smallest and a
    // gap at the edge would show first.
    for (int i = 0; i < 5; ++i) pinch(kOpenGround, 0.1f);
    EXPECT_LT(world().getScale(), 0.35f);
    EXPECT_TRUE(mapCoversWindow());
}

TEST_F(MapView, ZoomKeepsThePointUnderTheFingersAndSpringsBackFromItsLimit) {
    logIn();
    const float scale = world().getScale();
    // The point is kept in the map's own coordinates, which zooming leaves alone, so it can be
    // turned back into a window position afterwards.
    const Vec2 ground = world().convertToNodeSpace(kOpenGround);
    Director::get().touches().wheel(kOpenGround, 1);
    EXPECT_GT(world().getScale(), scale);
    EXPECT_LT(world().convertToWorldSpace(ground).distanceTo(kOpenGround), 0.1f);

    pinch(kOpenGround, 4);
    // While pinched, the scale may pass its limit; the spring brings it back to m_screenFactor
    // once the fingers are gone.
    EXPECT_GT(world().getScale(), vars().m_screenFactor);
    advance(0.7f);
    EXPECT_FLOAT_EQ(world().getScale(), vars().m_screenFactor);
}

TEST_F(MapView, TheSelectedTowerCarriesItsNameAndRangeUntilTheGroundIsTouched) {
    server.addBuilding(kPlayer, Code::Mortar, 2, 12, 12);
    logIn();
    Building* mortar = building(Code::Mortar);
    tapBuilding(mortar);
    Node* name = findText(Util::aiCode2Name(Code::Mortar), scene().m_textLabelLayer);
    ASSERT_TRUE(name);
    EXPECT_TRUE(findText(tr("building.tip.lv", 2), scene().m_textLabelLayer));
    const Node* circle = scene().m_baseMapLayer->getChildByTag(10);
    EXPECT_TRUE(circle->isVisible());
    // The attack range is the circle's radius, so its box is twice as wide.
    EXPECT_NEAR(circle->boundingBox().width, 2 * mortar->getAttackRange(), 1);
    EXPECT_LT(circle->boundingBox().centre().distanceTo(mortar->getPosition()), 1);
    saveShot("town-selected");

    slide({25, 0}, 3);
    // The name lives in a layer apart from the map and has to be moved along while the finger is
    // still down.
    EXPECT_NEAR(centreOf(name).x, mortar->convertToWorldSpace({}).x, 1);
    touchUp(kFinger);
    advance(1.2f);
    EXPECT_TRUE(mortar->isSelected()) << "panning is no reason to deselect";

    tap(kOpenGround);
    advance(0.5f);
    EXPECT_FALSE(mortar->isSelected());
    EXPECT_EQ(scene().m_textLabelLayer->getChildrenCount(), 0);
    // The circle is hidden and kept, whereas the name and level texts are removed from their
    // layer.
    EXPECT_FALSE(circle->isVisible());
}

TEST_F(MapView, ATouchScreensTapSelectsAndDeselectsAsAClickDoes) {
    server.addBuilding(kPlayer, Code::Mortar, 2, 12, 12);
    logIn();
    Building* mortar = building(Code::Mortar);
    lookAt(12, 12);
    advance(0.6f);
    touchScreenTap(centreOf(mortar));
    // Gives a second, unwanted tap the time to undo the selection before it is checked.
    advance(0.6f);
    EXPECT_TRUE(mortar->isSelected());
    touchScreenTap(kOpenGround);
    advance(0.6f);
    EXPECT_FALSE(mortar->isSelected());
}

TEST_F(MapView, BuildingsOffScreenAreHiddenWhileTheTickIsEnabled) {
    logIn();
    EXPECT_TRUE(building(Code::TownHall)->isVisible());

    LogicThread* tick = LogicThread::getInstance();
    // Hiding is the tick's work: with it off, the hall stays visible although the view has moved
    // away, and one frame after it is on again the hall is gone.
    tick->setEnabled(false);
    lookAt(2, 2);
    EXPECT_FALSE(tick->isBusy());
    EXPECT_TRUE(building(Code::TownHall)->isVisible());
    tick->setEnabled(true);
    frames();
    EXPECT_FALSE(building(Code::TownHall)->isVisible());
}

TEST_F(MapView, AShakeEndsWhereItBeganEvenWhenItIsRenewed) {
    logIn();
    const Vec2 start = world().getPosition();
    world().earthquake(30);
    frames(5);
    EXPECT_NE(world().getPosition(), start);
    // Renewed while the map is displaced. Taking the displaced position as the place to return to
    // would leave the map shifted for good.
    world().earthquake(1000);
    frames(100);
    EXPECT_EQ(world().getPosition(), start);
}

TEST_F(MapView, TimersFireOnceMoreThanTheirCountWhileTheirTargetLives) {
    logIn();
    BaseMapLayer* floor = scene().m_baseMapLayer;
    std::array<int, 4> calls{};
    Node lasting;
    Ref<Node> passing = Node::create();
    // The count gives the repeats after the first call, so 0 calls once and 2 calls three times.
    floor->registerTimer(0.1f, {&lasting, [&] { ++calls[0]; }}, 0, "once");
    floor->registerTimer(0.1f, {&lasting, [&] { ++calls[1]; }}, 2, "thrice");
    floor->registerTimer(0.2f, {&lasting, [&] { ++calls[2]; }}, kForever, "always");
    floor->registerTimer(0.2f, {passing.get(), [&] { ++calls[3]; }});
    advance(0.5f);
    // Dropping the last reference ends the fourth timer at 0.5 seconds, after its calls at 0.2 and
    // 0.4.
    passing = nullptr;
    advance(0.5f);
    // A key that was never registered must leave the target's other timers running.
    floor->unregisterTimer(&lasting, "unknown");
    // Ends at 1.15 seconds, clear of the calls at 1.0 and 1.2, so the endless timer has been
    // called exactly five times.
    advance(0.15f);
    floor->unregisterTimer(&lasting, "always");
    advance(1);
    EXPECT_THAT(calls, ElementsAre(1, 3, 5, 2));
}

TEST_F(MapView, TheLoadingScreenTakesEveryTouchUntilItHasFaded) {
    logIn();
    AIFactory::getInstance()->showLoadingMotion();
    advance(0.3f);
    saveShot("battle-loading");
    // The removal only starts the fade. The drag that follows falls into it and must still be
    // swallowed.
    BattleLoading::current()->removeBattleLoading();
    const Vec2 start = world().getPosition();
    drag(kOpenGround, kOpenGround + Vec2(200, 0), 0.1f);
    EXPECT_EQ(world().getPosition(), start);
    advance(1);
    EXPECT_FALSE(BattleLoading::current());
}

}  // namespace
