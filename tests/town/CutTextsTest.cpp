#include "data/rules/Grid.h"
#include "scene/AllWarLayer.h"
#include "support/game/Journey.h"
#include "ui/MainUILayer.h"

namespace {

using testing::UnorderedElementsAre;

// The screenshots' list of cut texts knows that the town map is dragged and that the notices roll through their bar.
class CutTexts : public Journey {
protected:
    CutTexts() { shootIntoOwnFolder(); }

    static Label* number(Node* holder, std::string_view digits, Vec2 at) {
        return holder->place(Label::create(digits, "", 20), {.at = at});
    }
};

TEST_F(CutTexts, OnlyWhatNoDragOrRollShowsWholeIsCut) {
    logIn();
    // The map's left end at the window's.
    AllWarLayer* world = scene().m_allWarLayer;
    world->setPosition({Grid::kMapWidth / 2.0f * world->getScale(), world->getPositionY()});
    number(world, "111", world->convertToNodeSpace({winSize().width, winSize().height / 2}));
    number(world, "222", {-Grid::kMapWidth / 2.0f, 0});

    Node* notices = scene().mainUI()->noticeFrame();
    notices->getParent()->setVisible(true);
    number(notices, "333", {notices->width(), notices->height() / 2});
    number(notices, std::string(200, '4'), notices->centre());

    saveShot("cut-town-texts");
    EXPECT_THAT(listedAs("cut"), UnorderedElementsAre("222", std::string(200, '4')));
}

}  // namespace
