#include "Stage.h"
#include "engine/widgets/ScrollView.h"

namespace {

using testing::UnorderedElementsAre;

class ShotReport : public Stage {
protected:
    ShotReport() { shootIntoOwnFolder(); }

    Label* text(Node* holder, std::string_view words, Vec2 at) {
        return holder->place(Label::create(words, "", 20), {.at = at});
    }
    ScrollView* list(Size view, ScrollView::Direction direction, Size content, Vec2 at) {
        return scene->place(ScrollView::create(view, direction, Node::create(content)), {.at = at});
    }
};

TEST_F(ShotReport, ListsATextCutWhereNoScrollingShowsItWhole) {
    const Size window = winSize();
    text(scene, "whole", window.centre());
    text(scene, "past the window", {window.width, window.height / 2});
    // Wholly outside, it is away rather than cut.
    text(scene, "off the window", {window.width + 200, window.height / 2});

    // 200 wide over content 600 wide, at its start.
    auto* across = list({200, 60}, ScrollView::Direction::Horizontal, {600, 60}, {100, 100});
    text(across->getContainer(), "further on", {450, 30});
    text(across->getContainer(), "past the list's start", {0, 30});
    text(across->getContainer(), "above the list", {100, 60});

    // 100 high over content 300 high, at its top, and drawn twice as large.
    auto* down = list({150, 100}, ScrollView::Direction::Vertical, {150, 300}, {400, 100});
    down->setScale(2);
    text(down->getContainer(), "lower", {75, 20});
    text(down->getContainer(), "past the side", {150, 150});

    auto* still = scene->place(Node::create({200, 60}), {.at = {100, 400}, .anchor = Anchor::BottomLeft});
    still->setClipping(true);
    text(still, "past a frame", {200, 30});
    text(still, "inside", {100, 30});
    // Its box is wider than the frame, its letters are not.
    still->place(Label::create("boxed", "", 20, {400, 0}, Align::Left), {.at = {200, 30}});

    saveShot("cut-texts");
    EXPECT_THAT(listedAs("cut"), UnorderedElementsAre("past the window", "past the list's start", "above the list",
                                                      "past the side", "past a frame"));
}

}  // namespace
