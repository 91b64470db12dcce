/*
 * Plays through the side shops, the bag and the VIP windows by taps, against a server that the
 * tests prepare with patches and commands. The usual path is to patch the player, log in, open a
 * ShopHeroPanel, then buy or refresh through the helpers of Shops, which read coins, items and
 * gold from the client before and after. Where a journey calls expectSameAfterLogin, its result
 * must also survive a new login. One plain test checks the silver price by itself, without a game.
 */
#include <filesystem>

#include "data/rules/SideShops.h"
#include "data/tables/Infos.h"
#include "hero/HeroPanel.h"
#include "modes/GameStages.h"
#include "pub/Util.h"
#include "social/PacketDescribe.h"
#include "social/RechargePanel.h"
#include "social/ShopHeroPanel.h"
#include "social/ShopMainDisplay.h"
#include "social/VipDescribe.h"
#include "social/VipPanel.h"
#include "social/shop/ShopHeroItem.h"
#include "support/game/Journey.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"

namespace {

// The helpers hold expectations of their own, so a test that merely calls buyFirstCard or
// paidForRefresh already checks the payment or the restocked card.
class Shops : public Journey {
protected:
    // The wait comes first, so that a shop just opened or restocked has settled before its nodes
    // are searched. The card is known by its tag 0, not by its place in the tree, and at(0) throws
    // when no shop is open.
    ShopHeroItem* firstCard() {
        advance(0.7f);
        return dynamic_cast<ShopHeroItem*>(
            findAll([](Node* node) { return dynamic_cast<ShopHeroItem*>(node) && node->getTag() == 0; }).at(0));
    }

    // A shot is named for the shop, since every shop's journey passes here.
    void buyFirstCard(const std::string& shot = {}) {
        ShopHeroItem* card = firstCard();
        // What the player holds is read before the tap, in the currency that the card itself
        // names, since the shops take different coins. The same card is asked again afterwards, so
        // a purchase must mark it sold in place.
        const int coins = ShopHeroPanel::getCoinNum(card->getResType());
        const int held = database().itemCount(card->getCode());
        tap(card);
        confirm(shot);
        EXPECT_TRUE(card->getBuyState());
        EXPECT_EQ(ShopHeroPanel::getCoinNum(card->getResType()), coins - card->getCost());
        EXPECT_EQ(database().itemCount(card->getCode()), held + card->getNum());
    }

    // Returns the gold that one refresh cost, as the difference in the client's gold around it.
    // The amount is left to the caller, because it depends on how many refreshes came before.
    int paidForRefresh(const std::string& shot = {}) {
        const int before = player().m_gold;
        advance(0.7f);
        tapKey("shop.hero.refresh");
        confirm(shot);
        EXPECT_FALSE(firstCard()->getBuyState());
        return before - player().m_gold;
    }

    // Taps an item by its picture, then its use button, and leaves the window that opens to the
    // caller. The picture's stem names the second shot: packet_25045.png gives bag-packet_25045.
    void useFromBag(std::string_view picture) {
        tapHud(HudTag::kBag);
        saveShot("bag");
        tapPicture(picture);
        advance(0.7f);
        saveShot(fmt::format("bag-{}", std::filesystem::path(picture).stem().string()));
        tapKey("packet.use");
        advance(0.7f);
    }
};

class EachShop : public Shops, public testing::WithParamInterface<int> {};

// The three shops share one run of prices: 20, 20, 40 and, after the new login, 40 again. A login
// that forgot the count would ask 20 there.
TEST_P(EachShop, SellsOnceUntilRefreshedAtRisingPrices) {
    server.patch(kVeteran, R"({"gold": 5000, "arenaCoins": 2000, "gloryCoins": 2000})");
    server.command("blackMarket veteran");
    logIn(kVeteran);
    Navigator::show(ShopHeroPanel::create(GetParam()));
    buyFirstCard(fmt::format("side-shop-buy-{}", GetParam()));
    saveShot(fmt::format("side-shop-{}", GetParam()));
    EXPECT_EQ(paidForRefresh(fmt::format("side-shop-restock-{}", GetParam())), 20);
    EXPECT_EQ(paidForRefresh(), 20);
    EXPECT_EQ(paidForRefresh(), 40);
    // Leaves the card sold, so that the new login can show that the sold state was kept.
    buyFirstCard();
    const std::pair coins(player().m_heroCoin, player().m_gloryCoin);
    closePanel();

    expectSameAfterLogin();
    EXPECT_EQ(std::pair(player().m_heroCoin, player().m_gloryCoin), coins);
    Navigator::show(ShopHeroPanel::create(GetParam()));
    EXPECT_TRUE(firstCard()->getBuyState());
    EXPECT_EQ(paidForRefresh(), 40);
}

INSTANTIATE_TEST_SUITE_P(Side, EachShop,
                         testing::Values(ShopHeroPanel::kHeroShop, ShopHeroPanel::kGloryShop,
                                         ShopHeroPanel::kBlackMarket));

TEST_F(Shops, RestockForFreeAtNineInTheEvening) {
    // Enough for two purchases but not for the third one at the end, which must be refused.
    server.patch(kPlayer, R"({"arenaCoins": 600})");
    logIn();
    ShowUtil::showShopHeroPanel();
    buyFirstCard();
    for (int i = 0; i < 2; ++i) paidForRefresh();
    buyFirstCard();
    closePanel();
    // Comes back shortly before the restocking, so that the open panel sees it happen: the card
    // must still be sold just after this login.
    logInAgain(10.98);
    ShowUtil::showShopHeroPanel();
    EXPECT_TRUE(firstCard()->getBuyState());
    await(
        "the restocking",
        [this] { return !find<ShopHeroItem>()->getBuyState() && database().shopHeroBuyStates.empty(); }, 90);
    // After the two refreshes above a third would cost 40, so 20 shows that the restocking also
    // starts the prices afresh.
    EXPECT_EQ(paidForRefresh(), 20);

    tap(firstCard());
    confirm();
    EXPECT_TRUE(findText(tr("shop.buy.frag.no.enough")));
    EXPECT_FALSE(firstCard()->getBuyState());
    closePanel();
    expectSameAfterLogin();
}

TEST_F(Shops, TheBlackMarketClosesItselfWhenItsTimeIsUp) {
    server.command("blackMarket player");
    logIn();
    // Comes back just before the market's end, so that the panel is open when the time runs out.
    // Nothing is tapped after that: the panel has to close by itself.
    logInAgain(0.98);
    scene().mainUI()->jumpToBackMarket();
    ASSERT_TRUE(firstCard());
    await(
        "the market to close", [] { return !Navigator::find<ShopHeroPanel>(); }, 90);
    EXPECT_TRUE(database().backMarketItems.empty());
}

TEST_F(Shops, BothSidesAgreeOnTheRefreshPriceFromOneBlackMarketToTheNext) {
    server.patch(kPlayer, R"({"gold": 500})");
    logIn();
    // Opens another market for the same player. settle() stands between the command and the panel,
    // so that the panel is created from the new goods.
    const auto visitNewMarket = [this] {
        server.command("blackMarket player");
        settle();
        Navigator::show(ShopHeroPanel::create(ShopHeroPanel::kBlackMarket));
    };
    visitNewMarket();
    for (int i = 0; i < 2; ++i) paidForRefresh();
    visitNewMarket();
    // The first market used up both refreshes at 20, so the second one starts at 40: the count
    // goes with the player, not with the market.
    EXPECT_EQ(paidForRefresh(), 40);
    closePanel();
    expectSameAfterLogin();

    logInAgain(24);
    visitNewMarket();
    EXPECT_EQ(paidForRefresh(), 20);
}

TEST(BlackMarket, PricesInSilverWhatTheStoragesCanHold) {
    // In small stores the price follows the capacity, coins * capacity / 500: 400 coins at 1,000
    // give 800. In large ones it stops at 50 silver a coin, so 200 coins cost 10,000 at 421,000.
    // In the last row 400 * 2,000,000,000 would not fit a 32-bit int.
    const struct {
        int coins, capacity, silver;
    } cases[] = {{200, 2'500, 1'000},    {400, 2'500, 2'000},    {400, 1'000, 800},
                 {200, 421'000, 10'000}, {400, 421'000, 20'000}, {400, 2'000'000'000, 20'000}};
    for (const auto& row : cases) {
        EXPECT_EQ(SideShops::marketSilverPrice(row.coins, row.capacity), row.silver)
            << row.coins << ", " << row.capacity;
    }
}

// A young town, whose storages hold a few thousand silver, can pay for every pill and scroll that the market offers.
TEST_F(Shops, AYoungTownCanPayForTheBlackMarketsSilverGoods) {
    logIn();
    const int capacity = Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver);
    // Below this capacity the full price of 200 coins, 10,000 silver, could not be paid, so the
    // check of the costs has something to prove.
    ASSERT_LT(capacity, 10'000);
    const auto silverGoods = [] {
        return std::ranges::count(database().backMarketItems, int{ResourceType::Silver}, &_BackMarketItem::currency);
    };
    // Which goods a market offers is drawn by lot.
    for (int market = 0; market < 30 && silverGoods() == 0; ++market) {
        server.command("blackMarket player");
        settle();
    }
    // Without this the loop over the goods would pass on a market that has nothing for silver.
    ASSERT_GT(silverGoods(), 0);
    for (const _BackMarketItem& item : database().backMarketItems) {
        if (item.currency == ResourceType::Silver) EXPECT_LE(item.cost, capacity) << item.code;
    }
    scene().mainUI()->jumpToBackMarket();
    advance(0.7f);
    saveShot("black-market-young-town");
}

TEST_F(Shops, TheBagLeadsToWhereEachThingIsUsed) {
    server.patch(kVeteran, R"({"arenaCoins": 7, "gloryCoins": 8, "campaign": {"sweepTickets": 3},
        "items": {"25045": 2, "24100": 4, "199": 1, "25008": 900, "25012": 950}})");
    logIn(kVeteran);
    std::vector<int> souls;
    for (const PacketEntry& entry : Packet::entries()) {
        if (entry.kind == PacketKind::Souls) souls.push_back(entry.count);
    }
    // The larger pile leads, although 25008 has the lower code and is patched first. Both counts
    // are high because other souls of the veteran must not come before them.
    EXPECT_EQ(souls.at(0), 950);
    EXPECT_EQ(souls.at(1), 900);

    const std::pair<const char*, int> heroTabs[] = {{"packet_25045.png", HeroPanel::Skill},
                                                    {"exp_24100.png", HeroPanel::Manager},
                                                    {"card_199.png", HeroPanel::Recruit},
                                                    {"frag_25008.png", HeroPanel::Souls}};
    for (const auto& [picture, tab] : heroTabs) {
        useFromBag(picture);
        ASSERT_TRUE(Navigator::find<HeroPanel>()) << picture;
        EXPECT_EQ(Navigator::find<HeroPanel>()->getOpenTab(), tab);
        closePanel();
    }
    for (const auto& [picture, type] :
         {std::pair{"jjcCoin.png", ShopHeroPanel::kHeroShop}, {"gloryCoin.png", ShopHeroPanel::kGloryShop}}) {
        useFromBag(picture);
        ASSERT_TRUE(Navigator::find<ShopHeroPanel>()) << picture;
        EXPECT_EQ(Navigator::find<ShopHeroPanel>()->getShopType(), type);
        closePanel();
    }
    useFromBag("packet_wipe.png");
    EXPECT_TRUE(Navigator::find<GameStages>());
}

TEST_F(Shops, TheVipPanelsShowTheWayToTheNextLevel) {
    server.patch(kVeteran, R"({"vipExp": 14880})");
    logIn(kVeteran);
    tapHud(HudTag::kVip);
    saveShot("vip");
    EXPECT_TRUE(findText("14880/15000"));
    EXPECT_TRUE(findPicture("vip_vip9.png") && findPicture("vip_sign1.png") && findPicture("vip_sign0.png"));
    tapKey("vip.btn.vipDescribe");
    advance(0.7f);
    saveShot("vip-privileges");
    EXPECT_TRUE(Navigator::find<VipDescribe>());
    tapPicture("com_back.png");
    EXPECT_TRUE(Navigator::find<VipPanel>());

    Navigator::show(RechargePanel::create());
    advance(0.7f);
    saveShot("vip-offer");
    // The panel shows what is missing, 15000 - 14880 = 120. The search is limited to this panel,
    // so a 120 elsewhere on the screen does not count.
    EXPECT_TRUE(findText("120", Navigator::find<RechargePanel>()));
    tapKey("rechargePanel.button");
    EXPECT_TRUE(Navigator::find<ShopMainDisplay>());
}

}  // namespace
