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
    offerAfter(topVip, allowance);
    EXPECT_NE(find<RechargePanel>(), nullptr);
    EXPECT_EQ(findText(tr("pve.maxBuy")), nullptr);
    offerAfter(topVip, allowance + 1);
    EXPECT_EQ(find<RechargePanel>(), nullptr);
    EXPECT_EQ(find<BuyPhysicalPower>(), nullptr);
    EXPECT_NE(findText(tr("pve.maxBuy")), nullptr);
}

}  // namespace
