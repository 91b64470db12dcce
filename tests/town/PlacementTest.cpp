/*
 * Drives building placement through simulated taps and drags, and holds what the client shows
 * against what the local server keeps. Each test logs in to a staged town, acts, lets frames or
 * seconds pass where the client needs them, and then checks cells, selection, stores or power.
 * Many finish with expectSameAfterLogin, so that a change known to one side alone does not go
 * unnoticed. The wall tests share a fixture that selects three walls as one line before the line
 * is dragged or turned.
 */
#include "StagedTown.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/ShopMainDisplay.h"
#include "ui/ValidateBox.h"
#include "units/buildings/Wall.h"

namespace {

using Placing = StagedTown;

TEST_F(Placing, TheFactoryMakesEveryBuildingOfTheTablesAtItsSize) {
    logInWith({});
    AIFactory* factory = AIFactory::getInstance();
    for (const auto& [key, model] : infos().buildingsInfo->rows()) {
        const Building* made = factory->createBuilding(model.code, model.lv);
        ASSERT_TRUE(made) << key;
        EXPECT_EQ(made->getCode(), model.code);
        EXPECT_EQ(made->getSize(), model.width) << key;
        EXPECT_EQ(made->getLv(), model.lv) << key;
    }
    // The requested level is not always the level made: this code gives level 1 when asked for 7.
    // An unknown code gives null, so callers have to check the result.
    EXPECT_EQ(factory->createBuilding(Code::JetFire, 7)->getLv(), 1);
    EXPECT_FALSE(factory->createBuilding(99999));
}

TEST_F(Placing, OneBuildingIsSelectedAtATimeAndASecondTapLetsGo) {
    logInWith({{Code::Barrack, {18, 20}}, {Code::SilverStorage, {22, 20}}});
    tapCell({18, 20});
    EXPECT_TRUE(at({18, 20})->isSelected());
    saveShot("building-selected");
    tapCell({22, 20});
    EXPECT_FALSE(at({18, 20})->isSelected());
    EXPECT_EQ(Util::getBuildingSelected(), at({22, 20}));
    tapCell({22, 20});
    EXPECT_FALSE(Util::getBuildingSelected(true));
}

TEST_F(Placing, ABuildingDroppedOnAnotherReturnsToWhereTheServerHasIt) {
    logInWith({{Code::Barrack, {18, 20}}, {Code::SilverStorage, {22, 20}}});
    Building* barrack = at({18, 20});
    tapCell({18, 20});
    // This drop is on free ground and becomes the place to return to. The next one ends a column
    // away from the storage and overlaps it, so the later tap on empty ground puts the barracks
    // back on row 17, not on its first row 20.
    dragCell({18, 20}, {18, 17});
    dragCell({18, 17}, {21, 20});
    EXPECT_TRUE(barrack->getOptUI()->showsInvalidPlace());
    EXPECT_EQ(building(Code::SilverStorage)->getCell(), (CPosition{22, 20}));
    saveShot("building-misplaced");

    tapCell({17, 23});
    EXPECT_EQ(barrack->getCell(), (CPosition{18, 17}));
    EXPECT_FALSE(barrack->getOptUI()->isVisible());
    expectSameAfterLogin();
}

TEST_F(Placing, ABuildingLeftOffItsPlaceByAnInterruptedDragIsSentWhenTappedThere) {
    logInWith({{Code::Barrack, {18, 20}}});
    Building* barrack = at({18, 20});
    tapCell({18, 20});
    // A box that opens in the middle of a drag keeps the drop from being handled.
    touchDown(pointOf({18, 20}));
    frames();
    touchMove(pointOf({18, 17}));
    frames();
    Navigator::show(ValidateBox::create("", "", ValidateBox::Mode::OneButton, {}));
    touchUp();
    Navigator::closeAll();
    advance(1);
    ASSERT_EQ(barrack->getCell(), (CPosition{18, 17}));

    // The barracks already stands on row 17 here, but its drop was never handled. This tap has to
    // send the move, or the server would still have row 20 at the next login.
    tapCell({18, 17});
    EXPECT_EQ(barrack->getCell(), (CPosition{18, 17}));
    expectSameAfterLogin();
}

TEST_F(Placing, AConfirmedBuildingIsPaidForBuiltAndKnownToTheServer) {
    logInWith({{Code::Barrack, {20, 20}}, {Code::SilverMine, {30, 30}}});
    const int power = player().m_fightingPower;
    Building* mine = startPlacing(Code::SilverMine);
    EXPECT_TRUE(mine->isPlaceabledPosition(mine->getCell()));
    saveShot("building-placing");
    tapPicture("ok.png");
    settle();
    EXPECT_EQ(player().m_food, 500 - row(Code::SilverMine, 1).buildCost);
    // Level 0 marks a building site. The food is charged on confirming and the only worker is
    // taken; the worker is free again, and the power of level 1 counted, once the mine is
    // finished.
    EXPECT_EQ(mine->getLv(), 0);
    EXPECT_FALSE(mine->isSelected());
    EXPECT_EQ(Util::freeWorkers(), 0);
    advance(2);
    saveShot("building-site");

    await("the mine", [&] { return mine->getLv() == 1; });
    EXPECT_EQ(Util::freeWorkers(), 1);
    EXPECT_EQ(player().m_fightingPower, power + row(Code::SilverMine, 1).combatPower);
    expectSameAfterLogin();
}

TEST_F(Placing, ADeclinedPaymentLeavesNoBuildingAndNoPower) {
    logInWith({}, 0, 0);
    const int power = player().m_fightingPower;
    startPlacing(Code::HeroCamp);
    tapPicture("ok.png");
    await("the offer", [&] { return find<ValidateBox>() != nullptr; });
    advance(1);
    // Closing the offer declines it. The camp has to go, and the building lock has to be released
    // with it.
    tap(find<ValidateBox>()->getCloseButton());
    advance(1);
    EXPECT_TRUE(troops().getBuildingsByCode(Code::HeroCamp).empty());
    EXPECT_EQ(player().m_fightingPower, power);
    EXPECT_FALSE(vars().isBuildingLocked());
}

TEST_F(Placing, ABuildingBoughtJustAfterATapIsInHandAndLeavesWhenCancelled) {
    logInWith({{Code::Barrack, {18, 20}}});
    // No time is advanced between this tap and the purchase, so selecting the barracks must not
    // take the new storage out of the player's hand.
    tap(pointOf({18, 20}));
    Building* bought = startPlacing(Code::SilverStorage);
    EXPECT_TRUE(bought->isSelected());
    EXPECT_TRUE(bought->isPlacingNew());
    tapPicture("cancel.png");
    EXPECT_TRUE(troops().getBuildingsByCode(Code::SilverStorage).empty());
    expectSameAfterLogin();
}

TEST_F(Placing, ABuildingThatCostsMoreYuanbaoThanThePlayerHasLeavesOnTheWayToTheShop) {
    // Patched before the login, so that the client starts out without yuanbao.
    server.patch(kPlayer, R"({"gold": 0})");
    logInWith({});
    startPlacing(Code::WomanHouse);
    tapPicture("ok.png");
    await("the hint", [&] { return Navigator::find<ValidateBox>() != nullptr; });
    advance(1);
    tap(Navigator::find<ValidateBox>()->getMainButton());
    advance(1);
    EXPECT_TRUE(Navigator::find<ShopMainDisplay>());
    EXPECT_TRUE(troops().getBuildingsByCode(Code::WomanHouse).empty());
    Navigator::closeAll();
    expectSameAfterLogin();
}

TEST_F(Placing, TheTownHallsLimitIsKept) {
    logInWith({});
    startPlacing(Code::TownHall);
    tapPicture("ok.png");
    EXPECT_TRUE(findText(tr("com.continuous.max")));
    // The staged town already has its hall, so a refused second one leaves the count at one.
    EXPECT_EQ(troops().getBuildingsByCode(Code::TownHall).size(), 1u);
}

TEST_F(Placing, ConfirmingAWallOffersTheNextInLine) {
    logInWith({});
    const CPosition first = startPlacing(Code::Wall)->getCell();
    // Each confirmation lays one wall and puts the next in hand. After three rounds a fourth is
    // still pending, and cancelling it leaves exactly three.
    for (int laid = 0; laid < 3; ++laid) {
        tapPicture("ok.png");
        advance(1.2f);
    }
    saveShot("walls-laying");
    tapPicture("cancel.png");
    ASSERT_EQ(troops().getBuildingsByCode(Code::Wall).size(), 3u);
    EXPECT_EQ(at(first)->getImageName(), "11002-1.png");
    ASSERT_TRUE(at({first.column + 2, first.row}));
    EXPECT_EQ(at({first.column + 2, first.row})->getImageName(), "11002-1_left.png");
    expectSameAfterLogin();
}

// Three walls along a row, selected as a line by the middle one.
class WallLine : public StagedTown {
protected:
    // For a middle of {20, 20} the walls stand on columns 19, 20 and 21 of row 20, added after the
    // other lots. The view moves there before the tap. The function has to return void, because
    // ASSERT_TRUE leaves it with a plain return.
    void selectLineAround(CPosition middle, std::vector<Lot> others = {}) {
        for (int step : {-1, 0, 1}) others.push_back({Code::Wall, {middle.column + step, middle.row}});
        logInWith(others);
        lookAt(middle.column, middle.row);
        tapCell(middle);
        m_middle = dynamic_cast<Wall*>(at(middle));
        ASSERT_TRUE(m_middle->selectBatch());
    }

    // The tests compare the whole vector, so the order counts: the walls are expected in the order
    // in which selectLineAround added them.
    static std::vector<CPosition> cells() {
        std::vector<CPosition> found;
        for (const Building* wall : troops().getBuildingsByCode(Code::Wall)) found.push_back(wall->getCell());
        return found;
    }

    Wall* m_middle = nullptr;
};

TEST_F(WallLine, IsDraggedAsOneEvenAlongItself) {
    selectLineAround({20, 20});
    saveShot("walls-line");
    // Two of the three target cells, columns 20 and 21, are held by the line itself. Its own walls
    // must not count as obstacles.
    dragCell({20, 20}, {21, 20});
    EXPECT_EQ(cells(), (std::vector<CPosition>{{20, 20}, {21, 20}, {22, 20}}));
    EXPECT_TRUE(vars().m_unions.empty());
    expectSameAfterLogin();
}

TEST_F(WallLine, SnapsBackOnlyAsFarAsItsLastTurn) {
    selectLineAround({20, 20}, {{Code::Barrack, {24, 20}}});
    // Turning keeps the middle in place: {19, 20} becomes {20, 19} and {21, 20} becomes {20, 21}.
    // This valid turn is the state that the failed drag next to the barracks must restore, not the
    // original row.
    m_middle->rotatBatch();
    const std::vector<CPosition> turned{{20, 19}, {20, 20}, {20, 21}};
    EXPECT_EQ(cells(), turned);
    dragCell({20, 20}, {23, 20});
    tapCell({17, 23});
    EXPECT_EQ(cells(), turned);
    expectSameAfterLogin();
}

TEST_F(WallLine, TurnedOntoABuildingIsNotSent) {
    selectLineAround({20, 20}, {{Code::Barrack, {20, 22}}});
    const auto before = cells();
    m_middle->rotatBatch();
    EXPECT_TRUE(m_middle->getOptUI()->showsInvalidPlace());
    // The line stays turned in its invalid place for a while, which gives a delayed send the
    // chance to show. Only the tap elsewhere puts it back and ends the selection.
    skipSeconds(6);
    tapCell({24, 18});
    EXPECT_EQ(cells(), before);
    EXPECT_FALSE(Util::getBuildingSelected(true));
    expectSameAfterLogin();
}

TEST_F(WallLine, TurnedOffTheGridIsNotSent) {
    selectLineAround({20, 1});
    m_middle->rotatBatch();
    EXPECT_TRUE(m_middle->getOptUI()->showsInvalidPlace());
    // Turned about row 1, the line would reach from row 0 to row 2. The server's own records are
    // read here, since the client still shows the refused turn.
    for (const Building* wall : troops().getBuildingsByCode(Code::Wall)) {
        EXPECT_EQ(database().findBuilding(wall->getUid())->row, 1);
    }
}

}  // namespace
