#include <cstdlib>

#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Pictures go to a folder of the test's own, with the list of the texts that they show unfit.
class ShotReport : public Stage {
protected:
    ShotReport() { setenv("WT_SHOTS", folder().c_str(), 1); }
    ~ShotReport() override { unsetenv("WT_SHOTS"); }

    std::filesystem::path folder() const { return tempDir() / "shots"; }

    // The texts that the list gives as cut.
    std::vector<std::string> cut() const {
        std::vector<std::string> texts;
        const auto list = Files::read(folder() / "small-labels.txt");
        if (!list) return texts;
        for (size_t start = 0; start < list->size();) {
            const size_t end = list->find('\n', start);
            const std::string line = list->substr(start, end - start);
            if (line.starts_with("cut\t")) texts.push_back(line.substr(line.rfind('\t') + 1));
            start = end + 1;
        }
        return texts;
    }

    Label* text(Node* holder, std::string_view words, Vec2 at) {
        return holder->place(Label::create(words, "", 20), {.at = at});
    }
};

TEST_F(ShotReport, ListsATextCutWhereNoScrollingShowsItWhole) {
    const Size window = winSize();
    text(scene, "whole in the window", window.centre());
    text(scene, "past the window", {window.width, window.height / 2});

    // A list 200 wide over content 600 wide, scrolled to its start.
    auto* list = scene->place(ScrollView::create({200, 60}, ScrollView::Direction::Horizontal, Node::create({600, 60})),
                              {.at = {100, 100}});
    text(list->getContainer(), "further on", {450, 30});
    text(list->getContainer(), "past the list's start", {0, 30});
    text(list->getContainer(), "above the list", {100, 60});

    auto* still = scene->place(Node::create({200, 60}), {.at = {100, 300}, .anchor = Anchor::BottomLeft});
    still->setClipping(true);
    text(still, "past a frame that holds still", {200, 30});
    text(still, "inside a frame", {100, 30});

    saveShot("cut-texts");
    EXPECT_THAT(cut(), testing::UnorderedElementsAre("past the window", "past the list's start", "above the list",
                                                     "past a frame that holds still"));
}

}  // namespace
