/*
 * Puts single controls on an empty scene and works them with simulated touches, without a server
 * or a login. The buttons made by the fixture share one touch mutex and raise one click counter,
 * so a test reads the total over all its controls. Time passes only through advance, hold and
 * drag, which lets the tests state exact numbers of repeats and positions at rest. The bars are
 * checked by the picture or text they show after a value was set.
 */
#include "data/Vars.h"
#include "net/Database.h"
#include "pub/Bar.h"
#include "pub/ContinuousControlButton.h"
#include "pub/GameScrollView.h"
#include "pub/ScrollProcessBar.h"
#include "pub/SimpleMenu.h"
#include "pub/SimpleProcessBar.h"
#include "pub/SimpleX9ProcessBar.h"
#include "support/driver/Driver.h"
#include "ui/TabBar.h"
#include "ui/Ui.h"

namespace {

class Widgets : public Driver {
protected:
    Widgets() {
        Vars::getInstance();  // loads the texts
        Director::get().replaceScene(stage);
        frames();
    }

    // The callback keeps a pointer to the fixture, so it must not be called after the fixture is
    // gone.
    Callback counting() {
        return Callback::unbound([this] { ++clicks; });
    }

    SimpleButton* buttonAt(Vec2 position) {
        return stage->place(ui::textButton("A", counting(), {.mutex = &mutex, .silent = true}), {.at = position});
    }

    ContinuousControlButton* repeatButtonAt(Vec2 position) {
        auto* button = stage->place(ContinuousControlButton::create(), {.at = position});
        button->setContentSize({80, 80});
        button->setTouchMutex(&mutex);
        button->setScheduleTarget(counting());
        return button;
    }

    // Turning touches off cancels those under way. They are turned on again at once, so that the
    // next touch arrives.
    void cancelTouches() {
        Director::get().setTouchEnabled(false);
        Director::get().setTouchEnabled(true);
    }

    // Members are destroyed in reverse order, so the mutex and the counter go before the scene.
    // The controls point to both and therefore have to leave the scene first.
    void TearDown() override { stage->removeAllChildren(); }

    Ref<Scene> stage = Scene::create();
    SimpleTouchMutex mutex;
    int clicks = 0;
};

TEST_F(Widgets, ControlsThatShareAMutexArePressedOneAtATime) {
    auto* first = buttonAt({200, 200});
    auto* second = buttonAt({500, 200});
    auto* item = MenuItem::create(Node::create({80, 80}), nullptr, counting());
    item->setPosition({800, 200});
    stage->place(SimpleMenu::create({item}))->setTouchMutex(&mutex);

    touchDown(centreOf(first));
    // Finger 0 still holds the first button while finger 1 tries the other two controls, and
    // neither may click.
    for (Node* other : std::initializer_list<Node*>{second, item}) {
        touchDown(centreOf(other), 1);
        touchUp(1);
    }
    EXPECT_EQ(clicks, 0);
    touchUp();
    tap(second);
    tap(item);
    // One click from letting go of the first button, and one from each tap once the mutex is free.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Widgets, ACancelledTouchReleasesTheMutexAndFiresNothing) {
    for (Node* button : std::initializer_list<Node*>{buttonAt({200, 200}), repeatButtonAt({500, 200})}) {
        touchDown(centreOf(button));
        ASSERT_TRUE(mutex.isTouchClicking());
        cancelTouches();
        // Long enough for a button that is still held to repeat, so a timer left running would
        // show in the count.
        advance(1);
        touchUp();
        EXPECT_FALSE(mutex.isTouchClicking());
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(Widgets, HoldingRepeatsAndATapFiresOnce) {
    auto* button = repeatButtonAt({200, 200});
    hold(centreOf(button), 1.05f);
    // The hold of 1.05 seconds fires three times. The short one adds a single click, and the
    // second of waiting after it shows that nothing repeats once the finger is up.
    EXPECT_EQ(clicks, 3);
    hold(centreOf(button), 0.1f);
    advance(1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(Widgets, DraggingAListDoesNotClickTheButtonUnderTheFinger) {
    auto* list = stage->place(ScrollView::create({200, 300}, ScrollView::Direction::Vertical), {.at = {100, 100}});
    std::vector<Node*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(ui::textButton(std::to_string(i), counting(), {.inList = true}));
    ui::fillList(list, rows);
    // The list reaches from 100 to 400, and the first row begins 4 below its top.
    EXPECT_FLOAT_EQ(rows[0]->worldBox().top(), 396);

    tap(rows[2]);
    EXPECT_EQ(clicks, 1);
    drag(centreOf(rows[2]), centreOf(rows[2]) + Vec2(0, 90), 1);
    // The finger moved up by 90 and the row followed from 396 past 440, so the drag did scroll the
    // list while the count stayed at 1.
    EXPECT_GT(rows[0]->worldBox().top(), 440);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, APriceIsRedOnlyWhenThePlayerCannotPayIt) {
    playerDto().m_silver = 999;
    const auto colorOf = [](int price, int type) {
        return CommponentGen::newResControlButton(164, 66, price, type)->getChildByTag(ButtonTag::kLabel)->getColor();
    };
    EXPECT_EQ(colorOf(1000, ResourceType::Silver), kRed);
    // Having exactly the price is enough.
    EXPECT_NE(colorOf(999, ResourceType::Silver), kRed);
    // Real money is not paid from the silver, so the player's 999 do not matter.
    EXPECT_NE(colorOf(1000, CommponentGen::kRealMoney), kRed);
}

TEST_F(Widgets, ColourOverlaysComeOffOneAtATime) {
    auto* button = buttonAt({200, 200});
    CommponentGen::changeGray(button);
    CommponentGen::change2Yellow(button);
    CommponentGen::changeNormal(button);
    // The grey and the yellow overlay lie on top of each other. The first changeNormal removes
    // one, and the button still counts as coloured until the second.
    EXPECT_TRUE(CommponentGen::buttonStatus(button));
    CommponentGen::changeNormal(button);
    EXPECT_FALSE(CommponentGen::buttonStatus(button));
}

TEST_F(Widgets, ANineSliceBarKeepsItsCapsAndItsSide) {
    auto* bar = stage->place(SimpleX9ProcessBar::create({.fromRight = true}, 0, 0));
    bar->setSize(400, 45);
    const struct {
        int value, maximum;
        // On a bar of 400, 25 of 100 gives 100. One of 1000 would be 0.4 but is widened to 22,
        // which leaves room for the caps. Too much is cut to 400, and a negative value or a
        // maximum of 0 gives nothing.
        float width;
    } cases[] = {{0, 100, 0}, {5, 0, 0}, {-5, 100, 0}, {1, 1000, 22}, {25, 100, 100}, {200, 100, 400}};
    for (const auto& [value, maximum, width] : cases) {
        bar->setValue(value, maximum);
        const auto* fill = findPicture("com_jindutiao2.png", bar);
        // An empty bar may have no fill picture at all, which counts as width 0.
        EXPECT_FLOAT_EQ(fill ? fill->width() : 0, width) << value << "/" << maximum;
        EXPECT_TRUE(!fill || fill->boundingBox().right() == 400);
    }
}

TEST_F(Widgets, ABarWithoutAMaximumIsEmpty) {
    auto* squeezed = SimpleProcessBar::create("xbow_bar_bg.png", "xbow_bar.png", 5, 0);
    // With a maximum of 0 there is no ratio to compute, so the fill must be set to 0 outright.
    EXPECT_EQ(squeezed->getChildByTag(SimpleProcessBar::kFillTag)->getScaleX(), 0);
    auto* framed =
        stage->place(Bar::BarWithImageAndText(5, 0, Bar::From::Left, "xbow_bar.png", "xbow_bar_bg.png", true, ""));
    EXPECT_EQ(find<ProgressTimer>(framed)->getPercentage(), 0);
}

TEST_F(Widgets, ALadderBarRollsThroughItsStagesBothWays) {
    auto* bar = stage->place(ScrollProcessBar::create(150, {100, 200, 300}));
    // The bar rolls towards its new value, so two seconds pass before text and percentage are
    // read.
    const auto expectAtRest = [&](std::string_view shown, float percent) {
        advance(2);
        EXPECT_TRUE(findText(shown)) << shownTexts();
        EXPECT_NEAR(find<ProgressTimer>()->getPercentage(), percent, 0.1);
    };
    // The stages hold 100, 200 and 300. A total of 150 fills the first and leaves 50 of 200, and
    // 310 leaves 10 of 300.
    expectAtRest("50/200", 25);
    bar->addProcess(160);
    expectAtRest("10/300", 3.3f);
    bar->addProcess(-230);
    expectAtRest("80/100", 80);
    bar->setProcess(100);
    // A total of exactly 100 already belongs to the second stage, as 0 of 200.
    expectAtRest("0/200", 0);
    bar->addProcess(9999);
    expectAtRest(tr("hero.reach.to.toplavel"), 100);
}

TEST_F(Widgets, ADragTurnsOnePageAtMostAndTellsOfEachNewPage) {
    // Notes each page the view reports when it comes to rest.
    struct Pages : GameScrollViewDelegate {
        void scrollViewScrollEnd(int index) override { rests.push_back(index); }
        std::vector<int> rests;
    } pages;
    auto* view = stage->place(GameScrollView::create({400, 200}), {.at = {600, 100}});
    view->createContainer(&pages, 3, {400, 200});
    const auto pageAfterDragging = [&](float distance) {
        drag({980, 200}, {980 + distance, 200});
        advance(1);
        return view->getCurPage();
    };
    // A drag of 60 is too short and springs back. One of 900, more than two pages wide, still
    // turns only one.
    EXPECT_EQ(pageAfterDragging(-60), 0);
    EXPECT_EQ(pageAfterDragging(-900), 1);
    EXPECT_EQ(pageAfterDragging(-120), 2);
    // Page 2 is the last of the three, so there is nowhere to go and nothing is reported.
    EXPECT_EQ(pageAfterDragging(-300), 2);
    EXPECT_EQ(pageAfterDragging(120), 1);
    EXPECT_EQ(pages.rests, (std::vector{1, 2, 1}));
}

TEST_F(Widgets, TabsReportOnlyAChangeOfChoice) {
    std::vector<int> choices;
    auto* tabs = stage->place(TabBar::create({"一", "二"}, [&](int index) { choices.push_back(index); }));
    // The first tab is chosen from the start, so tapping it reports nothing, and neither does the
    // second tap on the other.
    for (const int index : {0, 1, 1, 0}) tap(tabs->tab(index));
    EXPECT_EQ(choices, (std::vector{1, 0}));
}

}  // namespace
