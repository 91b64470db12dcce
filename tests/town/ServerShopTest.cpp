/*
 * Checks the limits on what yuanbao can buy: shields by town hall level and number, and silver by
 * the size of the store. Refused orders have to leave the gold as it was.
 */
#include "RichTown.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/ResourceType.h"
#include "data/rules/Shields.h"

namespace {

constexpr int kSmallestShieldPrice = 20;

class ServerShop : public RichTown {
protected:
    // Runs after the base has filled the stores, and empties the silver so that the amounts bought
    // can be compared with the capacity alone.
    ServerShop() { server.patch("ann", R"({"silver": 0})"); }
};

TEST_F(ServerShop, ShieldsAreSoldFromTheirTownHallLevelAndFiveADay) {
    server.setLevel("ann", Code::TownHall, 4);
    EXPECT_EQ(client.send(request::BuyShield{1}), ErrorId::NotForSale);
    // A refusal is answered too, with kind 0 in place of a shield.
    EXPECT_EQ(client.latest<reply::ShieldBought>().kind, 0);

    server.setLevel("ann", Code::TownHall, 5);
    for (int bought = 0; bought < Shields::kPerDay; ++bought)
        EXPECT_EQ(client.send(request::BuyShield{1}), ErrorId::None);
    const PlayerDto before = client.player();
    EXPECT_EQ(before.m_guardBuyCount, 0);
    EXPECT_EQ(client.send(request::BuyShield{1}), ErrorId::NotForSale);
    EXPECT_EQ(client.latest<reply::ShieldBought>().kind, 0);
    EXPECT_EQ(client.player().m_gold, before.m_gold);
    EXPECT_EQ(client.player().guradTime, before.guradTime);
    // Five shields at 20 each leave 20,000 - 100 = 19,900.
    EXPECT_EQ(before.m_gold, kRich - Shields::kPerDay * kSmallestShieldPrice);
}

// A shortfall is bought just before the request that spends it, so it may pass the capacity, but never by more than
// the whole store; a pack only fills the store.
TEST_F(ServerShop, BoughtSilverIsBoundedByTheTownsRoom) {
    // The order of the cases matters, as each starts from the silver left by the one before. The
    // first fills the empty store, the second brings it to twice the capacity, and then even one
    // more is refused.
    const struct {
        int fromShop, amount, error;
    } cases[] = {
        {0, silverCapacity(), ErrorId::None},
        {0, silverCapacity(), ErrorId::None},
        {0, 1, ErrorId::BadData},
        {0, silverCapacity() + 1, ErrorId::BadData},
        {1, silverCapacity() + 1, ErrorId::BadData},
        {0, -1, ErrorId::BadData},
    };
    int gold = kRich;
    for (const auto& order : cases) {
        EXPECT_EQ(client.send(request::BuyResource{0, order.fromShop, ResourceType::Silver, order.amount}), order.error)
            << order.fromShop << ", " << order.amount;
        // Only accepted orders are paid for, so the refused ones must leave the gold on this
        // running sum.
        if (order.error == ErrorId::None) gold -= FormulaUtil::resouce2Yuanbao(order.amount);
    }
    EXPECT_EQ(client.player().m_gold, gold);
    EXPECT_EQ(client.player().m_silver, 2 * silverCapacity());
}

}  // namespace
