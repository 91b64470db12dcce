/*
 * Checks two stamina rules through a logged-in client: which window answers a wish to buy more,
 * and whether the client's own refill sum agrees with the figure the server sends.
 */
#include "data/rules/Stamina.h"
#include "data/tables/Infos.h"
#include "modes/BuyPhysicalPower.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/RechargePanel.h"
#include "support/game/Journey.h"

namespace {

using RuleHelpers = Journey;

TEST_F(RuleHelpers, StaminaIsOfferedUntilTheAllowanceAndThenOnlyARechargeOrARefusal) {
    logIn();
    const int topVip = Conf::language().getPropInt("vip.maxLv");
    const int allowance = infos().vipInfo->getVipEffectValue(topVip, VipEffect::StaminaPurchases);
    ASSERT_GT(allowance, 1);
    // Windows from the previous call are closed first, or find could meet an old one and pass
    // wrongly.
    const auto offerAfter = [&](int vipLevel, int bought) {
        Navigator::closeAll();
        advance(1);
        player().m_vipLevel = vipLevel;
        player().m_physicalPowerBought = bought;
        Util::buyPlayerSPP();
        advance(1);
    };

    offerAfter(topVip, allowance - 1);
    EXPECT_NE(find<BuyPhysicalPower>(), nullptr);
    offerAfter(0, infos().vipInfo->getVipEffectValue(0, VipEffect::StaminaPurchases));
    EXPECT_NE(find<RechargePanel>(), nullptr) << "a higher VIP level buys more";
    // Reaching the allowance exactly still brings the recharge panel, even at the top level; the
    // refusal comes one purchase later.
    offerAfter(topVip, allowance);
    EXPECT_NE(find<RechargePanel>(), nullptr);
    EXPECT_EQ(findText(tr("pve.maxBuy")), nullptr);
    offerAfter(topVip, allowance + 1);
    EXPECT_EQ(find<RechargePanel>(), nullptr);
    EXPECT_EQ(find<BuyPhysicalPower>(), nullptr);
    EXPECT_NE(findText(tr("pve.maxBuy")), nullptr);
}

TEST_F(RuleHelpers, TheClientRefillsStaminaAsTheServerDoes) {
    logIn();
    const int secondsPerPoint = 60 * infos().vrlConst->getConstValue("perPhysicalAdd");
    // The last second is taken off because a whole number of points still to come counts as one
    // fewer: with five left SharedStateTest expects 114, not 115.
    server.patch(kPlayer,
                 fmt::format(R"({{"stamina": 50, "staminaFullTime": {}}})", server.now() + 70 * secondsPerPoint - 1));
    int before = 0;
    for (const double hours : {0.0, 1.57, 2.75, 3.0}) {
        logInAgain(hours);
        const int sent = player().m_physicalPower;
        // The refill is worked out again from the full time and must leave the server's figure as
        // it was.
        Util::setPlayerSPP();
        EXPECT_EQ(player().m_physicalPower, sent) << hours;
        EXPECT_GT(sent, before);
        before = sent;
    }
    EXPECT_EQ(before, Stamina::kMax);
    EXPECT_EQ(player().m_physicalPowerTime, 0);
}

}  // namespace
