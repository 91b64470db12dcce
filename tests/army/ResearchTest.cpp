/*
 * Plays research in the lab from the player's side: paying on a card, leaving and returning,
 * buying a locked level, hurrying and being guided. Each test enters the town and opens the lab
 * before it presses tiles. Levels, food, yuanbao and power are checked against the unit tables,
 * and most tests end by logging in again to see that the server agrees.
 */
#include "army/ArmyTown.h"
#include "army/LabInfoPanel.h"
#include "army/LabQuickJumpBox.h"
#include "data/rules/FormulaUtil.h"
#include "pub/Util.h"
#include "social/NewGuideTouchHandle.h"

namespace {

class Research : public ArmyTown {
protected:
    static int level(int code) { return Util::getLevelBySoldierSpellCode(code); }
    // The text contains the present level, so this finds the message only once the new level has
    // been reached.
    Node* congratulation(int code) { return findText(tr("lab.up.tips", Util::aiCode2Name(code), level(code))); }

    void pressPriceOnCard(int code) {
        // Finds the button by the price written on it, so the card must be open and show the price
        // at the player's present level.
        press(findText(std::to_string(Lab::playerRow(code).research.amount), find<LabInfoPanel>()));
    }
    void start(int code) {
        press(tile(code));
        pressPriceOnCard(code);
    }
};

TEST_F(Research, ThePlayerLeavesAndReturnsToTheNewLevel) {
    enter();
    EXPECT_TRUE(findText(tr("lab.toResearch"), &lab()));
    open(Code::Lab);
    saveShot("army_lab");
    press(tile(Code::Knifer));
    saveShot("army_research_card");
    pressPriceOnCard(Code::Knifer);
    EXPECT_FALSE(find<LabInfoPanel>());
    // The price of going from level 1 to 2 stands in the row of level 1, the level being left.
    EXPECT_EQ(player().m_food, kFood - unitRow(Code::Knifer, 1).research.amount);
    advance(1);
    saveShot("army_lab_busy");
    // The first login finds the research still running; the one after it must find it finished.
    expectSameQueuesAfterLogin();

    logInAgain(1);
    EXPECT_EQ(level(Code::Knifer), 2);
    EXPECT_FALSE(lab().m_researching);
}

TEST_F(Research, OneThatEndsUnseenIsCelebratedOnceAtTheNextVisit) {
    enter();
    const int power = player().m_fightingPower;
    open(Code::Lab);
    start(Code::Knifer);
    // The window is shut before the research ends, so the message has to wait for the next
    // opening. The second opening must no longer show it.
    closeWindow();
    await("the research", [] { return level(Code::Knifer) == 2; });
    EXPECT_EQ(player().m_fightingPower,
              power + unitRow(Code::Knifer, 2).combatPower - unitRow(Code::Knifer, 1).combatPower);
    open(Code::Lab);
    EXPECT_TRUE(congratulation(Code::Knifer));
    advance(0.3f);
    saveShot("army_lab_done");
    advance(6);
    closeWindow();
    open(Code::Lab);
    EXPECT_FALSE(congratulation(Code::Knifer));
    expectSameQueuesAfterLogin();
}

TEST_F(Research, ALockedLevelIsBoughtResearchedAndFinishedAtOnce) {
    enter();
    open(Code::Lab);
    press(findPicture("com_info.png", tile(Code::Shooter)));
    // Paying for research on a level that is still locked brings only a hint; the unlocking is
    // sold in another box, which a press on the tile opens.
    pressPriceOnCard(Code::Shooter);
    EXPECT_TRUE(findText(tr("lab.pleaseFirstLock")));
    tapPicture("com_back.png");

    press(tile(Code::Shooter));
    saveShot("army_lab_unlock");
    const int unlockPrice = unitRow(Code::Shooter, 2).unlock.amount;
    press(findText(std::to_string(unlockPrice), find<LabQuickJumpBox>()));
    advance(4.5f);
    start(Code::Shooter);
    ASSERT_TRUE(lab().m_researching);

    // With one research running, a second is refused, and its card must be closed to reach the
    // finish button.
    start(Code::Knifer);
    EXPECT_TRUE(findText(tr("lab.upgrading.tips")));
    tapPicture("com_back.png");
    // Taken right before the press, because the price follows from the time left, which keeps
    // falling.
    const int hurryPrice = FormulaUtil::time2Yuanbao(lab().m_researchLeftTime);
    press(finishButton());
    EXPECT_TRUE(congratulation(Code::Shooter));
    EXPECT_EQ(level(Code::Shooter), 2);
    EXPECT_EQ(player().m_gold, kYuanbao - unlockPrice - hurryPrice);
    expectSameQueuesAfterLogin();
}

TEST_F(Research, TheGuideArrowStandsOverItsItemUntilATouch) {
    enter();
    open(Code::Lab);
    // The last item of the list, whose tile the arrow must stand over to within 5 units across.
    const int last = lab().m_researchList.back().first;
    window()->guide(last);
    ASSERT_TRUE(find<NewGuideTouchHandle>());
    EXPECT_NEAR(centreOf(find<NewGuideTouchHandle>()).x, centreOf(tile(last)).x, 5);
    saveShot("army_lab_guided");
    press(tile(last));
    EXPECT_FALSE(find<NewGuideTouchHandle>());
}

TEST_F(Research, ACardLeftOpenDoesNotSellAFinishedLevelAgain) {
    enter(R"({"lab":{"unlocked":{"31000":3}}})");
    open(Code::Lab);
    drag(centreOf(tile(Code::ShockMachine)), centreOf(tile(Code::Knifer)));
    EXPECT_FALSE(find<LabQuickJumpBox>()) << "a drag is no tap";
    advance(2);
    start(Code::RockSpell);
    // Opens the card again while its own research runs, and leaves it open as the clock passes the
    // end by 5 seconds. The card must then close by itself.
    press(tile(Code::RockSpell));
    saveShot("army_research_spell_card");
    skipSeconds(lab().m_researchLeftTime + 5);
    EXPECT_EQ(level(Code::RockSpell), 2);
    EXPECT_FALSE(find<LabInfoPanel>()) << "this lab can take it no further";
    expectSameQueuesAfterLogin();
}

}  // namespace
