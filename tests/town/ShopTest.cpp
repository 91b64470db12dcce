/*
 * Taps through the town's shop and checks both what the screen says and what the player then owns.
 * Where a case needs gold or a day's purchase count, it patches the server's player record first
 * and logs in afterwards, so that the login brings the value in. It then opens a category by hand
 * or goes through buyFromShop, and compares the player, the town or the server's request count
 * with what was there before. The refusal rule for shields is also tested alone, without a town.
 */
#include "StagedTown.h"
#include "pub/Tags.h"
#include "scene/Navigator.h"
#include "social/ShopMainDisplay.h"
#include "social/ShopUtil.h"
#include "social/shop/Shields.h"
#include "social/shop/ShopCatalogue.h"
#include "social/shop/ShopDetailLayer.h"
#include "social/shop/ShopMainMenuItem.h"
#include "social/shop/ShopMenuItem.h"
#include "ui/MainUILayer.h"
#include "ui/ShowUtil.h"
#include "ui/ValidateBox.h"

namespace {

constexpr int kFirstShield = 10600;
// Written out instead of read from the shop's table, so that the gold left after a day's shields
// is compared with a fixed price.
constexpr int kFirstShieldPrice = 20;

class Shop : public StagedTown {
protected:
    // Looked up afresh on each call, and null while the shop is closed; some cases rely on that
    // null.
    ShopMainDisplay* shop() { return find<ShopMainDisplay>(); }
    // The shop must already be showing its categories. A locked category leaves
    // getShopDetailLayer() null, so check that before asking for a card.
    void open(int category) {
        tap(shop()->getShopMainItem(category));
        advance(0.7f);
    }
};

TEST_F(Shop, EveryPageShowsAllItsCardsAndEveryBuildingIsSold) {
    logInWith({{Code::SilverMine, {20, 20}}}, 500, 500, 6);
    tapHud(HudTag::kShop);
    saveShot("shop-categories");
    // Town hall level 6 has to unlock each category here; the assertion stops the test before a
    // null page is used.
    for (int category = 0; category < ShopCatalogue::kCategoryCount; ++category) {
        open(category);
        ASSERT_TRUE(shop()->getShopDetailLayer()) << category;
        saveShot(fmt::format("shop-page-{}", category));
        for (const int code : ShopCatalogue::codesOf(category)) {
            // The card is scrolled to before its centre is measured, because a card further along
            // the page may start out of view.
            shop()->cameraToTheShopItem(code);
            advance(0.3f);
            const Node* card = shop()->getShopDetailLayer()->getItemByCode(code);
            EXPECT_TRUE(card->containsWorldPoint(centreOf(card))) << code;
        }
        saveShot(fmt::format("shop-page-{}-end", category));
        // Back to the categories, where the next turn of the loop taps its item.
        tapPicture("com_back.png");
    }
    // The opposite direction: from the table of what a town hall of level 18 allows to the shop. A
    // building that may be built but belongs to no category is caught here, which the loop over
    // the pages cannot do.
    for (const auto& [code, allowed] : infos().townHallLevelInfo->getTownHallLevelModelData(18)) {
        if (code != Code::TownHall && allowed > 0)
            EXPECT_NE(ShowUtil::getShopTypeByCode(code), ShopCategory::None) << code;
    }
}

TEST_F(Shop, ALockedCategoryAndAnExhaustedCardSayWhy) {
    logInWith({{Code::SilverMine, {20, 20}}}, 500, 500, 1);
    tapHud(HudTag::kShop);
    saveShot("shop-locked");
    // No page opens for the locked category, so the categories stay in front and the next open()
    // needs no tap on the back button.
    open(ShopCategory::Performance);
    EXPECT_FALSE(shop()->getShopDetailLayer());
    EXPECT_TRUE(findText(tr("shop.avalibale.level.limit", infos().vrlConst->getConstValue("perfLevelLimit"))));

    open(ShopCategory::Affairs);
    Node* mine = shop()->getShopDetailLayer()->getItemByCode(Code::SilverMine);
    // One mine stands and level 1 allows one, so both numbers on the card are 1.
    EXPECT_TRUE(findText(tr("shop.build.num", 1, 1), mine));
    tap(mine);
    EXPECT_TRUE(findText(tr("shop.buy.warning")));
    EXPECT_EQ(troops().getBuildingsByCode(Code::SilverMine).size(), 1u);
}

TEST(Shields, TheTownHallIsNamedFirstAndThenTheDaysPurchases) {
    const int level = Shields::townHallLevel();
    // The second row is the one that fixes the order: both reasons apply there, and the town hall
    // must win.
    const struct {
        int townHallLevel, leftToday;
        Shields::Refusal refusal;
    } cases[] = {{level - 1, 5, Shields::Refusal::TownHall},
                 {level - 1, 0, Shields::Refusal::TownHall},
                 {level, 0, Shields::Refusal::NoneLeftToday},
                 {level, 1, Shields::Refusal::None}};
    for (const auto& row : cases) {
        EXPECT_EQ(Shields::refusal(row.townHallLevel, row.leftToday), row.refusal)
            << row.townHallLevel << ", " << row.leftToday;
    }
}

// The shield button of the HUD and the shop's protection category open together, and each says only what is missing.
TEST_F(Shop, ShieldsAreSoldFromOneTownHallLevelAtTheHudAndInTheShop) {
    const int level = Shields::townHallLevel();
    // The row names and the literal level 3 below assume this value, so a change of the rule stops
    // the test here.
    ASSERT_EQ(level, 5);
    const struct {
        const char* name;
        int townHallLevel, boughtToday;
        const char* refusalKey;  // null when shields are sold
    } cases[] = {{"town-hall-3", 3, 0, "guardTime.unavailable.description"},
                 {"town-hall-5-none-left", level, 5, "shop.avalibale.protect.limit"},
                 {"town-hall-5", level, 0, nullptr}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.patch(kPlayer, fmt::format(R"({{"shieldsBoughtToday": {}}})", row.boughtToday));
        logInWith({}, 500, 500, row.townHallLevel);
        // Empty in the row where shields are sold; the checks below branch on that.
        const std::string refusal = row.refusalKey ? tr(row.refusalKey, level) : "";
        tap(scene().mainUI()->getChildByTag(HudTag::kShield)->getChildByTag(HudTag::kBuyButton));
        advance(0.7f);
        saveShot(fmt::format("shield-button-{}", row.name));
        // A sale opens the shop on the shields' page, so one step back leads to the categories. A
        // refusal opens no shop, and it has to be opened from the HUD.
        if (refusal.empty()) {
            ASSERT_TRUE(shop() && shop()->getShopDetailLayer());
            EXPECT_TRUE(shop()->getShopDetailLayer()->getItemByCode(kFirstShield));
            tapPicture("com_back.png");
            advance(0.7f);
        } else {
            EXPECT_FALSE(shop());
            EXPECT_TRUE(findText(refusal));
            // The same words are searched for again after the category is tapped. Were the HUD's
            // message still up, that search would find it and prove nothing about the shop.
            advance(6);
            tapHud(HudTag::kShop);
        }
        open(ShopCategory::Protection);
        saveShot(fmt::format("shop-shields-{}", row.name));
        EXPECT_EQ(shop()->getShopDetailLayer() != nullptr, refusal.empty());
        if (!refusal.empty()) EXPECT_TRUE(findText(refusal));
        Navigator::closeAll();
        advance(1);
    }
}

// The page stays open between purchases, and its card counts each one: the sixth of the day asks nothing and sends
// nothing.
TEST_F(Shop, TheSixthShieldOfTheDayIsRefusedOnTheOpenPage) {
    server.patch(kPlayer, R"({"gold":500})");
    logInWith({}, 0, 0, Shields::townHallLevel());
    buyFromShop(kFirstShield);
    confirm();
    const auto tapShield = [this] { tap(centreOf(shop()->getShopDetailLayer()->getItemByCode(kFirstShield))); };
    // Starts at 1 because buyFromShop has made the first purchase.
    for (int bought = 1; bought < Shields::kPerDay; ++bought) {
        tapShield();
        confirm();
    }
    // All the day's requests must have arrived before the next tap; otherwise a late one could be
    // taken for a sixth.
    await("the fifth shield", [this] { return server.requestCount(20700) == Shields::kPerDay; });
    advance(1);
    tapShield();
    advance(0.5f);
    saveShot("shop-sixth-shield");
    EXPECT_FALSE(find<ValidateBox>());
    EXPECT_TRUE(findText(Shields::words(Shields::Refusal::NoneLeftToday)));
    EXPECT_EQ(server.requestCount(20700), Shields::kPerDay);
    // Five shields at 20 take 100 of the 500.
    EXPECT_EQ(player().m_gold, 500 - Shields::kPerDay * kFirstShieldPrice);
    expectSameAfterLogin();
}

TEST_F(Shop, ATapOnAFlippedCardOnlyTurnsItBack) {
    logInWith({});
    tapHud(HudTag::kShop);
    open(ShopCategory::Affairs);
    Node* mine = shop()->getShopDetailLayer()->getItemByCode(Code::SilverMine);
    // The search is limited to the mine's card, since other cards may carry the same picture.
    tap(findPicture("com_info.png", mine));
    advance(0.7f);
    EXPECT_TRUE(findText(tr("memo.12000")));
    saveShot("shop-flipped");
    tap(mine);
    advance(0.7f);
    EXPECT_FALSE(findText(tr("memo.12000")));
    // The town began with its town hall alone, so a mine found here could only have come from the
    // tap.
    EXPECT_TRUE(troops().getBuildingsByCode(Code::SilverMine).empty());
}

TEST_F(Shop, TooFewYuanbaoBuyNothing) {
    // One less than the shield costs.
    server.patch(kPlayer, R"({"gold":19})");
    logInWith({}, 0, 0, 6);
    buyFromShop(10600);
    confirm();
    EXPECT_TRUE(findText(tr("shop.yuanbao.notenough")));
    saveShot("shop-yuanbao-short");
    EXPECT_EQ(player().guradTime, 0);
    EXPECT_EQ(player().m_gold, 19);
}

// The shortfall's toast asks the question under which yuanbao are sold.
TEST_F(Shop, YuanbaoAreSoldUnderTheQuestionThatAShortfallAsks) {
    logInWith({}, 0, 0, 6);
    buyFromShop(10100);
    // No confirm() comes first: the words must already stand in the question itself.
    EXPECT_TRUE(findText(tr("shop.yuanbao.notenough")));
    saveShot("shop-yuanbao-offer");
}

// The box under the first tap is gone, or going, at once: a hurried second tap must neither pay again nor reach the
// card that lay beneath it and open another purchase.
TEST_F(Shop, ADoubleTapOnABoxPaysOnceAndOpensNothingBeneath) {
    constexpr int kBowl = 10101;
    server.patch(kPlayer, R"({"gold":500})");
    logInWith({}, 0, 0, 6);
    const int bowl = static_cast<int>(infos().shopInfo->getShopModelData(kBowl).quantity);
    const int pillPrice = infos().shopInfo->getShopModelData(Code::SmallExpPill).price;
    // True if a shop card lies under the button's centre. Without this the test could pass just
    // because nothing was there for the second tap to hit.
    const auto overACard = [this](const Node* button) {
        return !findAll([&](Node* node) {
                    return dynamic_cast<ShopMenuItem*>(node) && node->containsWorldPoint(centreOf(button));
                }).empty();
    };
    for (const float gap : {0.1f, 0.3f}) {
        SCOPED_TRACE(gap);
        // Read again in each round, so the second gap is measured from what the first left behind.
        const int bought = player().m_dayRechargeValue;
        buyFromShop(kBowl);
        confirm();
        const char* payCaption = findText("确认购买") ? "确认购买" : "Buy for free";
        const Node* pay = findText(payCaption);
        ASSERT_TRUE(pay && overACard(pay));
        doubleTap(centreOf(pay), gap);
        // This only shows that a payment has arrived. The further second and the exact sum after
        // it would reveal another.
        await("the payment", [&] { return player().m_dayRechargeValue > bought; });
        advance(1);
        EXPECT_EQ(player().m_dayRechargeValue, bought + bowl);
        EXPECT_FALSE(find<ValidateBox>() || findText(payCaption));

        // Taken after the bowl has been paid for, as that purchase raises the gold.
        const int gold = player().m_gold;
        const int pills = database().itemCount(Code::SmallExpPill);
        buyFromShop(Code::SmallExpPill);
        const auto* question = find<ValidateBox>();
        ASSERT_TRUE(question && overACard(question->getMainButton()));
        doubleTap(centreOf(question->getMainButton()), gap);
        advance(1);
        EXPECT_EQ(database().itemCount(Code::SmallExpPill), pills + 1);
        EXPECT_EQ(player().m_gold, gold - pillPrice);
        EXPECT_FALSE(find<ValidateBox>());
    }
    expectSameAfterLogin();
}

TEST_F(Shop, AHerosFragmentNeedFollowsItsStars) {
    logIn(kVeteran);
    _HeroDtoData& hero = database().heroDtoDatas.front();
    // Copied because the reference to the hero dies when the list is cleared below.
    const int code = hero.code;
    const heroModelData model = infos().heroInfo->getHeroModelData(code, 1, 1);
    const HeroSoul& souls = *infos().heroSoul;
    // A hero with 2 stars needs the fragments for the third; at the highest star there is no next
    // one and the need is 0. Without the hero, the need is counted from nothing up to the star the
    // model starts with.
    hero.star = 2;
    EXPECT_EQ(ShopUtil::getMaxFragNum(code), souls.getHerouSoul(model.quality, 3).soulnumber);
    hero.star = souls.getMaxStarLv();
    EXPECT_EQ(ShopUtil::getMaxFragNum(code), 0);
    database().heroDtoDatas.clear();
    EXPECT_EQ(ShopUtil::getMaxFragNum(code), souls.getHeroSoulNeed(model.quality, 0, model.star).soulnumber);
}

}  // namespace
