/*
 * Opens panels, dialogs, toasts and other overlays above the town and checks who gets a touch and
 * when the map is given back. Navigator shows the windows, and while one is open the scene has a
 * delegate, buildings are locked and a mask lies over the map; expectMapIsFree reads these three
 * signs together. Many tests turn on timing, because a box may already be leaving when a second
 * tap arrives. Callbacks count or record their calls, so a double or lost answer shows up.
 */
#include "engine/widgets/MessageBox.h"
#include "net/NotificationLayer.h"
#include "pub/NumberScroll.h"
#include "scene/MenuLayer.h"
#include "scene/TopLayer.h"
#include "support/game/Journey.h"
#include "ui/InfoWiget.h"
#include "ui/NetLoading.h"
#include "ui/PromptBox.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"
#include "ui/Warning.h"

namespace {

// The smallest real panel. It counts the calls of doItAfterAction, so a test can tell that the
// opening action ended, and ended once.
struct Window : MenuBase {
    bool init(Size size) { return addWindow(size, "窗"); }
    void doItAfterAction() override { ++settled; }

    int settled = 0;
};

class Panels : public Journey {
protected:
    void SetUp() override {
        noteEntered({"窗", "问", "是否继续？", "是否购买？", "买", "不买", "甲", "乙", "说明", "A"});
        logIn();
    }

    // With clearOthers the panels already open are closed first; without it the new one lies on
    // top. The second's wait lets the opening action finish, so the window returned can be tapped
    // at once.
    Window* open(bool clearOthers, Size size = {500, 400}) {
        auto* window = make<Window>(size);
        Navigator::show(window, clearOthers);
        advance(1);
        return window;
    }

    // The three signs have to change together: a mask without a lock, or a lock without a panel,
    // would leave the town stuck or open to stray taps. Waits a second first, as closing takes
    // time.
    void expectMapIsFree(bool free) {
        advance(1);
        EXPECT_EQ(scene().hasDelegate(), free);
        EXPECT_EQ(vars().isBuildingLocked(), !free);
        EXPECT_EQ(scene().m_menuLayer->getChildByTag(MenuTag::kMask) == nullptr, free);
    }

    static constexpr Vec2 kOutside{200, 320};
};

TEST_F(Panels, TheMapComesBackWhenTheLastPanelCloses) {
    auto* lower = open(true);
    EXPECT_EQ(lower->settled, 1);
    // Only the upper panel has its close button pressed, so the lower one must go on holding the
    // map.
    tap(findPicture("com_close.png", open(false, {300, 200})));
    expectMapIsFree(false);
    // A touch on the panel itself is not one outside it and closes nothing.
    tap(lower);
    expectMapIsFree(false);
    tap(kOutside);
    expectMapIsFree(true);

    open(true);
    open(false);
    // One touch outside takes down both panels, the lower as well as the one on top.
    tap(kOutside);
    expectMapIsFree(true);
}

TEST_F(Panels, APanelShownAgainSurvivesTheClearingWithItsTimers) {
    // Weak pointers turn null when their window is destroyed, so survival can be asked without
    // touching freed memory.
    const Weak<Window> window = open(true);
    const Weak<Window> other = open(false);
    int ticks = 0;
    window->schedule("tick", {.interval = 0.5f, .repeats = 0}, [&] { ++ticks; });
    window->close();
    // Shown again before any frame has run since the close. The window must not be swept away with
    // the others, and its pending timer must still fire, once, as repeats is 0.
    Navigator::show(window);
    expectMapIsFree(false);
    EXPECT_FALSE(other);
    ASSERT_TRUE(window && window->isRunning());
    EXPECT_EQ(ticks, 1);
}

TEST_F(Panels, APanelLargerThanTheWindowIsFitted) {
    // Too high for the window, the panel is scaled down until its height just fits, and it stays
    // centred.
    const Rect shown = open(true, {960, 1280})->worldBox();
    EXPECT_NEAR(shown.height, winSize().height, 0.5);
    EXPECT_NEAR(shown.centre().x, winSize().width / 2, 0.5);
}

TEST_F(Panels, TheSecondTapOfADoubleTapIsSwallowed) {
    int clicks = 0;
    auto* window = open(true);
    auto* button = window->place(ui::textButton("A", {window, [&] { ++clicks; }}), {.at = window->centre()});
    tap(button);
    tap(button);
    EXPECT_EQ(clicks, 1);
    // Outlasts the time in which a second tap counts as part of a double tap.
    advance(0.6f);
    tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Panels, ADialogAnswersOnceAndIgnoresOutsideTouches) {
    std::vector<int> answers;
    const auto record = Callback::taking<int>(&scene(), [&](int answer) { answers.push_back(answer); });
    for (const char* key : {"btn.confirm", "btn.cancel"}) {
        Navigator::show(ValidateBox::create("问", "是否继续？", record));
        advance(1);
        // A question cannot be dismissed by touching beside it, so this must neither close the
        // dialog nor record an answer.
        tap(kOutside);
        advance(1);
        // The place is noted beforehand, because after the first press the caption may no longer
        // be found.
        const Vec2 button = centreOf(findText(tr(key)));
        // Both presses arrive without a frame between them, before the dialog could be seen to
        // close, and still only one answer may come.
        for (int i = 0; i < 2; ++i) {
            touchDown(button);
            touchUp();
        }
        expectMapIsFree(true);
    }
    // Confirming hands over 1 and cancelling 0, with exactly one entry for each dialog.
    EXPECT_EQ(answers, (std::vector{1, 0}));
}

// Each kind of box is gone, or on its way, at the tap that answers it; a hurried second tap must not reach the window
// that lay beneath it.
TEST_F(Panels, ATapThatAnswersABoxKeepsTheNextTapFromWhatLayBeneath) {
    // One way to answer one kind of box. The button is looked up by a function, since it exists
    // only after show has run, and answers says how often the callback is due: 0 where closing the
    // box gives no answer.
    struct Box {
        const char* kind;
        std::function<void(Callback answered)> show;
        std::function<Node*()> button;
        int answers;
    };
    const auto question = [](Callback answered) {
        Navigator::show(ValidateBox::create("问", "是否继续？", std::move(answered)), false);
    };
    const auto price = [](Callback answered) {
        Navigator::show(ValidateBox::createWithResourceValidateBox("问", "是否购买？", ResourceType::Yuanbao, 10,
                                                                   std::move(answered)),
                        false);
    };
    const auto prompt = [](Callback answered) {
        // Both buttons get the same callback, so an answer is counted whichever is pressed.
        Navigator::show(PromptBox::create("问", "是否购买？", "买", "不买", answered, answered), false);
    };
    const std::vector<Box> boxes = {
        {"question, confirmed", question, [this] { return findText(tr("btn.confirm")); }, 1},
        {"question, cancelled", question, [this] { return findText(tr("btn.cancel")); }, 1},
        {"price", price, [] { return Navigator::find<ValidateBox>()->getMainButton(); }, 1},
        {"price, closed", price, [] { return Navigator::find<ValidateBox>()->getCloseButton(); }, 0},
        {"prompt", prompt, [this] { return findText("不买"); }, 1},
        {"prompt, closed",
         [](Callback answered) { Navigator::show(PromptBox::create("问", "是否购买？", "买", answered), false); },
         [this] { return findPicture("com_close.png", Navigator::find<PromptBox>()); }, 0},
        {"session prompt", [](Callback) { NotificationLayer::getInstance()->settingNotSavedPrompt(); },
         [this] { return findText(tr("btn.confirm")); }, 0},
        {"system box",
         [](Callback answered) {
             showMessageBox("问", "是否购买？", {{"买", [answered] { answered(); }}, {"不买", {}}});
         },
         [this] { return findText("买"); }, 1},
    };
    int clicks = 0;
    auto* window = open(true, {900, 600});
    // The button nearly fills its window, so a second tap that slips past the box lands on it
    // wherever the box's own button was.
    Node* beneath =
        window->place(ui::textButton("A", {window, [&] { ++clicks; }}, {.size = {880, 580}}), {.at = window->centre()});
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.kind);
        clicks = 0;
        int answers = 0;
        box.show({&scene(), [&] { ++answers; }});
        advance(1);
        Node* button = box.button();
        ASSERT_TRUE(button);
        // The second tap follows within the double-tap time, when the box may already be gone.
        doubleTap(centreOf(button), 0.3f);
        advance(1);
        EXPECT_EQ(answers, box.answers);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(Navigator::hasValidateBoxing() || findText("是否购买？") || findText(tr("device.full.settings")));
    }
    // Proves that the button does react, without which the zeros above would mean nothing.
    tap(beneath);
    EXPECT_EQ(clicks, 1) << "a tap after the moment";
}

TEST_F(Panels, APromptRunsTheCallbackOfTheButtonPressed) {
    std::string heard;
    for (const char* caption : {"买", "不买"}) {
        Navigator::show(PromptBox::create("问", "是否购买？", "买", "不买", {&scene(), [&] { heard += "yes "; }},
                                          {&scene(), [&] { heard += "no "; }}));
        EXPECT_TRUE(Navigator::hasValidateBoxing());
        tapText(caption);
        expectMapIsFree(true);
    }
    // The order and the single entries show that each button ran its own callback, once.
    EXPECT_EQ(heard, "yes no ");
}

TEST_F(Panels, TheWaitingSignUnlocksTheScreenHoweverItGoes) {
    // The sign goes in three ways: closed by call, timed out a little over ten seconds after it
    // appeared, or cleared by a panel that opens.
    const std::function<void()> endings[] = {ShowUtil::closeNetLoading, [this] { advance(9.6f); },
                                             [this] { open(true); }};
    for (const auto& end : endings) {
        ShowUtil::showNetLoading();
        // Shown twice on purpose: a single ending has to remove the sign and its lock completely.
        ShowUtil::showNetLoading();
        tap(Vec2(20, 320));
        advance(0.5f);
        EXPECT_TRUE(scene().m_menuLayer->isLocked());
        end();
        advance(0.5f);
        EXPECT_FALSE(scene().m_menuLayer->isLocked());
        EXPECT_FALSE(Navigator::find<NetLoading>());
    }
}

TEST_F(Panels, ToastsStackAndAQuickRepeatIsDropped) {
    const auto toasts = [this] { return findAll([](Node* node) { return dynamic_cast<Warning*>(node); }).size(); };
    // Toasts left from the login would spoil the count.
    TopLayer::get()->removeAllWarns();
    const std::string words[] = {tr("building.allready.finish"), tr("heroExp.max"), tr("cant.send.soldier")};
    // The last text comes twice in a row, and the repeat is dropped: four calls, three toasts.
    for (const std::string& said : {words[0], words[1], words[2], words[2]}) ui::toast(said);
    EXPECT_EQ(toasts(), 3u);
    // The newest stands at seven tenths of the window's height, and each older one a step higher.
    const float step = 36 * ui::scale();
    for (int age = 0; age < 3; ++age) {
        EXPECT_NEAR(centreOf(findText(words[2 - age])).y, winSize().height * 0.7f + age * step, 0.5f) << age;
    }
    saveShot("toasts-stacked");
    advance(1.1f);
    // After 1.1 seconds the same words count as new and are shown again.
    ui::toast(words[2]);
    EXPECT_EQ(toasts(), 4u);
    advance(6);
    EXPECT_EQ(toasts(), 0u);
}

TEST_F(Panels, ATapRemovesTheBubbleAndSkipsOnlyASkippableCinematic) {
    auto* top = TopLayer::get();
    // The first round leaves its mask up, since the tap may not end it; the second round then
    // replaces it with one that the tap does end. The bubble goes in both.
    for (const bool skippable : {false, true}) {
        top->showInfoWiget("说明", scene().m_menuLayer, {300, 300});
        top->movieMask(true, skippable);
        advance(1);
        tap(kOutside);
        advance(1);
        EXPECT_FALSE(find<InfoWiget>());
        EXPECT_EQ(top->isMaskingMovie(), !skippable);
    }
}

TEST_F(Panels, ACounterRollsToItsTargetAndLeavesItsIconAtRest) {
    auto* label = scene().place(ui::digits(10));
    auto* icon = scene().place(CommponentGen::newSilverIcon(), {.scale = 0.5f});
    const Ref<NumberScroll> counter = NumberScroll::create(label, icon);
    counter->setValue(61);
    advance(0.3f);
    // A value strictly between start and target shows that the number rolls and does not jump.
    EXPECT_THAT(std::stoi(label->getText()), testing::AllOf(testing::Gt(10), testing::Lt(61)));
    advance(2);
    EXPECT_EQ(label->getText(), "61");
    // The icon returns to the scale it was given, 0.5, and not to a full 1.
    EXPECT_EQ(icon->getScale(), 0.5f);
    counter->setValue(60);
    advance(0.2f);
    EXPECT_EQ(label->getText(), "60");

    // A number from the server may be anything.
    for (const int far : {std::numeric_limits<int>::min() + 10, std::numeric_limits<int>::max()}) {
        // From 60 down to the lowest value plus 10 is a distance of 2'147'483'698, more than an
        // int holds, and the way up to the maximum is nearly twice that. The roll must still end
        // on the exact target.
        counter->setValue(far, 1);
        advance(2);
        EXPECT_EQ(label->getText(), std::to_string(far));
    }
}

}  // namespace
