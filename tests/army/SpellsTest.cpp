/*
 * Plays the spell forge through the game's own window, pressing tiles, queue icons and dialogs,
 * and checks the forge, the player's stores and the server's record. Most queue tests start from
 * the same three spells and the food left after paying for them. Logging in again at the end
 * compares what the client holds with what the server kept.
 */
#include "army/ArmyTown.h"
#include "army/PveQuickJumpBox.h"
#include "army/SpellInfoPanel.h"
#include "pub/Util.h"
#include "social/NewBuildingShowLayer.h"

namespace {

class Spells : public ArmyTown {
protected:
    using Codes = std::vector<int>;

    // Leaves the rock, healing and rage spells queued in that order with the window open. Queue
    // icons count from 0, so icon 1 is the healing spell.
    void queueThree() {
        enter();
        open(Code::SpellForge);
        for (const int code : {Code::RockSpell, Code::HealSpell, Code::RageSpell}) press(tile(code));
        m_foodLeft = player().m_food;
    }

    int m_foodLeft = 0;
};

TEST_F(Spells, CancellingTheSecondOfThreeRefundsHalf) {
    queueThree();
    // Three spells fill the forge, so this fourth one is turned away with a message.
    press(tile(Code::RockSpell));
    EXPECT_TRUE(findText(tr("spell.promptSpaceIsNotEnough")));
    press(queueIcon(1));
    tapKey("btn.confirm");
    advance(0.6f);
    EXPECT_EQ(forge().m_produceQueue, (Codes{Code::RockSpell, Code::RageSpell}));
    // Measured from the food left after three spells, so it also shows that the refused fourth
    // cost nothing.
    EXPECT_EQ(player().m_food, m_foodLeft + cost(Code::HealSpell) / 2);
    EXPECT_TRUE(findText(tr("spell.spellInfo", 2, 3)));
    expectSameQueuesAfterLogin();

    open(Code::SpellForge);
    // The rock spell had been running before this, so a full training time surely completes it.
    skipSeconds(Spell::playerRow(Code::RockSpell).trainingTime);
    EXPECT_EQ(held(Code::RockSpell), 1);
    saveShot("army_forge");
    press(finishButton());
    EXPECT_EQ(forge().m_trainedSpells, (Queue{{Code::RockSpell, 1}, {Code::RageSpell, 1}}));
    expectSameQueuesAfterLogin();
}

// The refund goes into the granaries like any food, and what they have no room for is lost on both ends.
TEST_F(Spells, ARefundStopsAtTheGranariesCapacity) {
    queueThree();
    const int capacity = Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food);
    // A refund of 1 would just fit the room left below, and the limit would go untested.
    ASSERT_GT(cost(Code::HealSpell) / 2, 1);
    // Leaves room for one unit of food; the login that follows makes the client take over the
    // patched amount.
    server.patch(kPlayer, fmt::format(R"({{"food": {}}})", capacity - 1));
    logInAgain();
    open(Code::SpellForge);
    press(queueIcon(1));
    tapKey("btn.confirm");
    advance(0.6f);
    EXPECT_EQ(forge().m_produceQueue, (Codes{Code::RockSpell, Code::RageSpell}));
    EXPECT_EQ(player().m_food, capacity);
    EXPECT_THAT(server.player(kPlayer), testing::HasSubstr(fmt::format(R"("food":{})", capacity)));
    expectSameAfterLogin();
}

TEST_F(Spells, TheDialogCancelsTheChosenSpellOrNothingWhileProductionRunsOn) {
    queueThree();
    press(queueIcon(1));
    // The dialog stays open while the rock spell ends and the healing spell moves up to the first
    // place. Confirming must still cancel the healing spell, not the rage spell that now stands at
    // icon 1.
    skipSeconds(forge().currentJob()->secondsLeft + 5);
    tapKey("btn.confirm");
    advance(0.6f);
    EXPECT_EQ(forge().m_produceQueue, Codes{Code::RageSpell});

    press(queueIcon(0));
    // This time the chosen spell is finished before the confirmation, so there is nothing left to
    // cancel and no second refund.
    skipSeconds(forge().m_trainLeftTime + 5);
    tapKey("btn.confirm");
    EXPECT_EQ(forge().m_trainedSpells, (Queue{{Code::RockSpell, 1}, {Code::RageSpell, 1}}));
    EXPECT_EQ(player().m_food, m_foodLeft + cost(Code::HealSpell) / 2);
    expectSameQueuesAfterLogin();
}

TEST_F(Spells, ALockedSpellIsBoughtPresentedAndThenMade) {
    enter();
    open(Code::SpellForge);
    press(tile(Code::JumpSpell));
    saveShot("army_spell_unlock");
    // Searched inside the box, since the same number may be shown elsewhere on the screen.
    press(findText(std::to_string(unitRow(Code::JumpSpell, 1).unlock.amount), find<PveQuickJumpBox>()));
    await("the presentation", [this] { return find<NewBuildingShowLayer>() != nullptr; });
    advance(1);
    saveShot("army_spell_presented");
    tapKey("buildingShow.understood");
    advance(1);
    // The tile that offered the purchase before now queues the spell.
    press(tile(Code::JumpSpell));
    EXPECT_EQ(forge().m_produceQueue, Codes{Code::JumpSpell});
    expectSameQueuesAfterLogin();
}

TEST_F(Spells, EverySpellHasACardWithItsOwnFigure) {
    enter();
    open(Code::SpellForge);
    for (const auto& [code, key] : {std::pair{Code::RockSpell, "spellInfoPanel.totalDamage"},
                                    {Code::HealSpell, "spellInfoPanel.totalRecovery"},
                                    {Code::RageSpell, "spellInfoPanel.addDamagePercent"},
                                    {Code::JumpSpell, "spellInfoPanel.duration"}}) {
        press(findPicture("com_info.png", tile(code)));
        EXPECT_TRUE(findText(tr(key), find<SpellInfoPanel>())) << code;
        if (code == Code::HealSpell) EXPECT_TRUE(findText("560")) << "40 pulses of 14";
        if (code == Code::RageSpell) saveShot("army_spell_card");
        // Closes the card so that the next round can press another tile.
        tapPicture("com_back.png");
    }
}

}  // namespace
