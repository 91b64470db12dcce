/*
 * Checks how ResourceUsingForm takes a price, offers to cover a shortfall with yuanbao, or
 * refuses. The fixture logs in first, so each case sets the stock directly on the player and then
 * calls the service with callbacks bound to a buyer node. The callbacks only count, and comparing
 * the counts with the stock shows whether a price was taken exactly when the buyer was told so.
 */
#include "data/rules/FormulaUtil.h"
#include "pub/Util.h"
#include "social/ShopMainDisplay.h"
#include "support/game/Journey.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "ui/ValidateBox.h"

namespace {

class Spending : public Journey {
protected:
    void SetUp() override { logIn(); }

    // Gives the service's immediate answer, but returns a second later, so that a callback due in
    // a later frame has been counted.
    bool spend(int type, int amount) {
        const bool atOnce = service.useResource(type, amount, {buyer.get(), [this] { ++paid; }},
                                                {buyer.get(), [this] { ++cancelled; }});
        advance(1);
        return atOnce;
    }

    void pressMainButton() {
        auto* box = Navigator::find<ValidateBox>();
        ASSERT_TRUE(box);
        tap(box->getMainButton());
        advance(1);
    }

    static int silverCapacity() { return Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver); }

    ResourceUsingForm& service = *ResourceUsingForm::getInstance();
    Ref<Node> buyer = Node::create();
    int paid = 0;
    int cancelled = 0;
};

TEST_F(Spending, AnExactStockPaysAtOnceEvenForABuyerThatThenLeaves) {
    EXPECT_TRUE(service.useResource(ResourceType::Silver, player().m_silver, {buyer.get(), [this] { ++paid; }}));
    EXPECT_EQ(player().m_silver, 0);
    // The silver is gone, yet the callback waits for a later frame. The buyer is dropped in
    // between, and a payment already made must still be reported.
    EXPECT_EQ(paid, 0);
    buyer = nullptr;
    Object::collectUnused();
    frames(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(Spending, GainsStopAtTheStoragesCapacity) {
    // Added to any stock above zero, this would overflow an int, so the limit has to hold for such
    // a gain too.
    service.addResource(ResourceType::Silver, std::numeric_limits<int>::max());
    EXPECT_EQ(player().m_silver, silverCapacity());
}

TEST_F(Spending, AShortfallIsBoughtForYuanbaoAndUsesUpTheStock) {
    player().m_food = 300;
    const int yuanbao = player().m_gold;
    // Only the missing 600 of 900 are priced; the 300 in stock are used up as well.
    const int price = FormulaUtil::resouce2Yuanbao(600);
    EXPECT_FALSE(spend(ResourceType::Food, 900));
    EXPECT_TRUE(findText(tr("shop.buyfood", price, 600))) << shownTexts();
    saveShot("shortfall");
    pressMainButton();
    EXPECT_EQ(std::tuple(player().m_food, player().m_gold, paid, cancelled), std::tuple(0, yuanbao - price, 1, 0));
    // A new login shows that the server took the same price.
    logInAgain();
    EXPECT_EQ(player().m_gold, yuanbao - price);
}

TEST_F(Spending, ClosingTheOfferCancelsAndTakesNothing) {
    player().m_silver = 100;
    spend(ResourceType::Silver, 150);
    tapPicture("com_close.png");
    advance(1);
    // The 100 silver must still be whole: the stock is not touched while the offer is open.
    EXPECT_EQ(std::tuple(player().m_silver, paid, cancelled), std::tuple(100, 0, 1));
}

TEST_F(Spending, NothingIsPaidForABuyerThatHasGone) {
    player().m_silver = 100;
    const int yuanbao = player().m_gold;
    spend(ResourceType::Silver, 150);
    // Unlike the case of the exact stock, the buyer leaves before anything is paid, so accepting
    // the offer must take neither silver nor yuanbao.
    buyer = nullptr;
    frames(2);
    pressMainButton();
    EXPECT_EQ(std::tuple(player().m_silver, player().m_gold, paid), std::tuple(100, yuanbao, 0));
    EXPECT_TRUE(Navigator::panels().empty());
}

TEST_F(Spending, APriceAboveTheCapacityIsNotOffered) {
    // One more than the storages can hold, so buying the rest could not help; the cancel comes
    // without a button being pressed.
    spend(ResourceType::Silver, silverCapacity() + 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(findText(tr("storage.not.enough.silver"))) << shownTexts();
    saveShot("storage-too-small");
}

TEST_F(Spending, TooFewYuanbaoLeadToTheShop) {
    player().m_gold = 0;
    player().m_silver = 0;
    // Two ways to the same end: yuanbao are the price itself, or they are needed to buy the
    // missing silver.
    for (const int type : {ResourceType::Yuanbao, ResourceType::Silver}) {
        spend(type, 50);
        saveShot(fmt::format("too-few-yuanbao-{}", type));
        pressMainButton();
        EXPECT_TRUE(Navigator::find<ShopMainDisplay>());
        Navigator::closeAll();
        advance(1);
    }
    EXPECT_EQ(paid, 0);
}

TEST_F(Spending, AYuanbaoPriceIsTakenOnlyAfterItIsConfirmed) {
    player().m_gold = 30;
    noteEntered({"加速", "立即完成？"});
    service.useYuanbaoWithConfirm("加速", "立即完成？", 20, {buyer.get(), [this] { ++paid; }});
    advance(1);
    EXPECT_EQ(player().m_gold, 30);
    pressMainButton();
    EXPECT_EQ(std::tuple(player().m_gold, paid), std::tuple(10, 1));
}

TEST_F(Spending, MissingGloryAndIdleWorkersOpenNoDialog) {
    EXPECT_FALSE(spend(ResourceType::Worker, 1));
    EXPECT_FALSE(spend(ResourceType::Glory, player().m_glory + 1));
    EXPECT_TRUE(findText(tr("glory.not.enough")));
    EXPECT_TRUE(Navigator::panels().empty());
    // A false answer need not mean that an offer is open; here neither callback runs.
    EXPECT_EQ(paid + cancelled, 0);
}

}  // namespace
