/*
 * Checks how long nodes live and what becomes of callbacks aimed at them. Nodes that nothing holds
 * go at the end of a frame, so the tests watch them through Weak, call frames() to let a frame
 * pass and look again; handlers note what ran in the shared events list.
 */
#include <thread>

#include "Stage.h"

namespace {

using Lifetime = Stage;

TEST_F(Lifetime, ANodeLastsUntilTheEndOfTheFrameInWhichNothingHoldsIt) {
    const Weak<Node> loose = Node::create();
    const Weak<Node> child = scene->place(Node::create());
    const Weak<Node> grandchild = child->place(Node::create());
    Ref<Node> held = Node::create();
    const Weak<Node> watched = held.get();
    frames();
    EXPECT_FALSE(loose);

    child->removeFromParent();
    // Removal alone destroys nothing; the subtree stays until the frame ends.
    EXPECT_TRUE(child && grandchild && watched);
    held = nullptr;
    frames();
    // A Weak that went by the address alone would seem alive again here.
    for (int i = 0; i < 100; ++i) scene->addChild(Node::create());  // some reuse the addresses
    EXPECT_FALSE(child || grandchild || watched);
}

TEST_F(Lifetime, AHandlerMayRemoveItsOwnWindowAndCarryOn) {
    Node* window = scene->place(Node::create());
    auto* button = window->place(Button::create(Size(100, 100)), {.at = {200, 200}});
    button->onClick({window, [&](Node* sender) {
                         window->removeFromParent();
                         events.push_back(sender->getParent() == window ? "carried on" : "torn down");
                     }});
    tap(button);
    // Taps the place and not the button, which is gone with its window.
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre("carried on"));
}

TEST_F(Lifetime, PostedCallsRunInOrderNextFrameAndOnlyOnLiveTargets) {
    const Ref<Node> inNoScene = Node::create();
    const Callback orphaned(Node::create(), note("orphaned"));
    frames();
    const auto typed = Callback::taking<std::string>(inNoScene.get(), [&](const std::string& text) {
        events.push_back(text);
        // Posted while the queue runs, so it waits for the following frame.
        post(note("posted by " + text));
    });
    std::thread([&] {
        typed.post(nullptr, std::string("first"));
        orphaned.post();
        // An int does not match the std::string that the callback takes, so it is dropped.
        typed.post(nullptr, 7);
        post(note("last"));
    }).join();
    EXPECT_THAT(events, IsEmpty());
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("first", "last"));
    frames();
    EXPECT_THAT(events, ElementsAre("posted by first"));
}

TEST_F(Lifetime, ObserversGetTheirOwnObjectUntilTheyStopOrDie) {
    const auto observe = [&](std::string own) {
        Node* node = scene->place(Node::create());
        const auto heard = [&](const std::string& text) { events.push_back(text); };
        // The observer's own object arrives when a post brings none; one given with the post takes
        // its place.
        Notifications::observe("paid", Callback::taking<std::string>(node, heard), own);
        return node;
    };
    observe("stays");
    Notifications::stopObserving(observe("stops"), "paid");
    observe("dies")->removeFromParent();
    frames();
    Notifications::post("paid");
    Notifications::post("paid", std::string("given"));
    Notifications::post("other");
    EXPECT_THAT(events, ElementsAre("stays", "given"));
}

}  // namespace
