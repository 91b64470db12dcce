#include "army/ArmyTown.h"
#include "pub/CommponentGen.h"

namespace {

using FinishNowLook = ArmyTown;

bool drawnGrey(const Node* node) {
    for (; node; node = node->getParent()) {
        if (node->isGrey()) return true;
    }
    return false;
}

// A queue that the camps cannot hold greys the barracks' finish now as every greyed button is: its yuanbao tinted, not
// turned into a grey ingot of silver. Once the queue fits, the button is as it was.
TEST_F(FinishNowLook, AQueueTooLargeForTheCampsGreysTheButtonAndTintsItsYuanbao) {
    enter();
    open(Code::Barrack);
    press(tile(Code::ShockMachine));
    auto* button = static_cast<Button*>(finishButton());
    const auto amountColour = [button] { return button->getChildByTag(ButtonTag::kLabel)->getColor(); };
    const Node* yuanbao = button->getChildByTag(ButtonTag::kIcon);
    const Color payable = amountColour();

    for (int more = 0; more < 4; ++more) press(tile(Code::ShockMachine));
    saveShot("barracks-finish-grey");
    ASSERT_EQ(finishButton(), button);
    EXPECT_TRUE(CommponentGen::buttonStatus(button));
    EXPECT_FALSE(drawnGrey(yuanbao));
    EXPECT_EQ(yuanbao->getColor(), (Color{155, 155, 155}));

    press(queueIcon(0));
    EXPECT_FALSE(CommponentGen::buttonStatus(button));
    EXPECT_EQ(yuanbao->getColor(), kWhite);
    EXPECT_EQ(amountColour(), payable);
}

}  // namespace
