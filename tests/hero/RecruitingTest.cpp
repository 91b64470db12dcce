/*
 * Recruits heroes through the recruit page and checks prices, free uses, prizes and the time the
 * screen stays locked. A press sends a request, the prizes arrive in newHeroDtoDatas, and the
 * cards are shown while the screen is locked; after that an advisor may speak and has to leave
 * before the next step. The price text on a button is checked along with the player's gold or
 * silver and the number of requests the server received. Free uses depend on the clock, which the
 * tests move forward instead of waiting.
 */
#include "HeroJourney.h"
#include "hero/HeroInfoWidget.h"
#include "hero/recruit/RecruitButton.h"
#include "hero/recruit/RecruitCard.h"
#include "hero/recruit/RecruitHeros.h"
#include "hero/recruit/SoulBox.h"
#include "pub/Util.h"
#include "social/NewBuildingShowLayer.h"

class Recruiting : public HeroJourney {
protected:
    RecruitButton* button(int kind) { return find<RecruitHeros>()->getButton(kind); }
    // Returns once the screen is unlocked, that is, after the prizes have been shown. A test that
    // looks at the lock itself has to press the button directly.
    void recruit(int kind) {
        press(button(kind));
        await("the prizes", [] { return !isLocked(); });
    }
    int recruitsSent() { return server.requestCount(static_cast<int>(Request::Recruit)); }
    // The advisor speaks after the first prizes.
    void letHerFinish() {
        await("the advisor to leave", [this] { return !find<NewBuildingShowLayer>(); });
    }
};

TEST_F(Recruiting, FreeUsesCountDownAndReturn) {
    logInWith({});
    openTab(HeroPanel::Recruit);
    advance(5);
    saveShot("hero-recruit");
    // This new player has no soul box button, so the lookup gives null; kVeteran's page has one.
    EXPECT_EQ(button(RecruitKind::SoulBox), nullptr);

    recruit(RecruitKind::Premium);
    EXPECT_EQ(database().heroDtoDatas.size(), 1u);
    EXPECT_EQ(player().m_gold, 5000);
    // The label is filled with an empty time, so the search matches the wording whatever the
    // countdown says.
    EXPECT_TRUE(findTextContaining(tr("recruitHeros.freeTimeLabel", ""), button(RecruitKind::Premium)));
    EXPECT_TRUE(find<NewBuildingShowLayer>());
    letHerFinish();
    saveShot("hero-recruit-one");

    recruit(RecruitKind::Silver);
    // Only a lower bound, since the free draw costs nothing but its prize may itself be silver.
    EXPECT_GE(player().m_silver, 20000);
    EXPECT_TRUE(findText("1000", button(RecruitKind::Silver)));
    skipSeconds(HeroGrowth::kSilverRecruitWait);
    // One of the five free uses of the day is spent, so 4 are left once the wait is over. During
    // the wait the button asks 1000.
    EXPECT_TRUE(findText(tr("recruitHeros.recruitCount", 4)));
    expectSameHeroesAfterLogin();

    openTab(HeroPanel::Recruit);
    ASSERT_FALSE(button(RecruitKind::Premium)->isFree());
    jumpClock(HeroGrowth::kPremiumRecruitWait);
    await("the free use",
          [this] { return findText(tr("recruitHeros.free"), button(RecruitKind::Premium)) != nullptr; });
    // The long jump also brings the daily silver uses back to the full 5.
    EXPECT_TRUE(findText(tr("recruitHeros.recruitCount", 5)));
}

TEST_F(Recruiting, SilverDoublesItsPriceUntilOnlyVipsMayPay) {
    // All five free uses count as spent, so the first draw already has to be paid.
    server.patch(kPlayer, R"({"recruiting":{"freeSilverToday":5}})");
    logInWith({});
    openTab(HeroPanel::Recruit);
    // The three draws cost 1000 + 2000 + 4000 = 7000, well within the starting 20000. It is
    // therefore not a lack of silver that stops the fourth press, and the count of 3 shows that
    // this press sent nothing.
    for (const char* price : {"1000", "2000", "4000"}) {
        ASSERT_TRUE(findText(price, button(RecruitKind::Silver))) << price;
        recruit(RecruitKind::Silver);
        letHerFinish();
    }
    press(button(RecruitKind::Silver));
    EXPECT_TRUE(findText(tr("recruitHeros.vip1CanSilverRecruit.title")));
    EXPECT_EQ(recruitsSent(), 3);
    expectSameHeroesAfterLogin();
}

TEST_F(Recruiting, AGrandRecruitTakesATicketFirstAndLocksUntilTheNinthCard) {
    logInWith({hero(kLiaoHua)}, R"("1688":1)");
    openTab(HeroPanel::Recruit);
    saveShot("hero-recruit-ticket");
    // Pressed directly, because recruit() would wait for the unlocking that is examined here. All
    // nine prizes are in the client at once, though the cards appear one after another.
    press(button(RecruitKind::Grand));
    ASSERT_EQ(database().newHeroDtoDatas.size(), 9u);
    saveShot("hero-recruit-nine");
    advance(7);
    EXPECT_TRUE(isLocked());
    saveShot("hero-recruit-ninth");
    advance(1.5f);
    EXPECT_FALSE(isLocked());
    // The ticket paid, so the gold is untouched. The next grand recruit has no ticket and costs
    // 1688, which leaves 3312.
    EXPECT_EQ(player().m_gold, 5000);
    letHerFinish();

    recruit(RecruitKind::Grand);
    EXPECT_EQ(player().m_gold, 5000 - 1688);
    expectSameHeroesAfterLogin();
}

TEST_F(Recruiting, AFullHallSendsThePlayerToUpgradeIt) {
    std::vector<std::string> heroes;
    // Seven different codes in a row, since a hero is owned only once. That fills the hall far
    // enough for a grand recruit to be turned away before any request is sent.
    for (int code = kLiaoHua; code < kLiaoHua + 7; ++code) heroes.push_back(hero(code));
    logInWith(heroes);
    openTab(HeroPanel::Recruit);
    press(button(RecruitKind::Grand));
    EXPECT_FALSE(find<HeroPanel>());
    EXPECT_TRUE(findText(tr("juyitang.space.full")));
    EXPECT_EQ(recruitsSent(), 0);
}

TEST_F(Recruiting, TheSoulBoxGivesWhatItShowsAndNeedsNoOffer) {
    logIn(kVeteran);
    advance(1.5f);
    // Without the offers the silver button has nothing to send. The soul box still works, because
    // its heroes come from soulBoxHeros.
    database().recruitHerosDatas.clear();
    openTab(HeroPanel::Recruit);
    press(button(RecruitKind::Silver));
    EXPECT_EQ(recruitsSent(), 0);

    press(button(RecruitKind::SoulBox));
    saveShot("hero-soul-box");
    const int ofWeek = database().soulBoxHeros.at(0);
    // Counted before the purchase, so that the check below looks only at what the box added.
    const int souls = database().itemCount(ofWeek);
    press(findPicture(fmt::format("frag_{}.png", ofWeek)));
    ASSERT_TRUE(find<HeroInfoWidget>());
    closePanel();
    press(findText("399", find<SoulBox>()));
    EXPECT_FALSE(find<SoulBox>());
    EXPECT_EQ(database().newHeroDtoDatas.size(), 5u);
    // At least the promised souls, because another of the five prizes may bring souls of the same
    // hero.
    EXPECT_GE(database().itemCount(ofWeek) - souls, HeroGrowth::soulsOfWeekHero(HeroUtil::baseRow(ofWeek).quality));
    await("the prizes", [] { return !isLocked(); });
    letHerFinish();
    saveShot("hero-recruit-five");
    expectSameHeroesAfterLogin();
}

// A silver or food prize goes into the stores as far as they have room: its card shows what they kept, and what was
// lost for want of room.
TEST_F(Recruiting, ASilverOrFoodPrizeShowsWhatTheFullStoresKept) {
    constexpr int kRoom = 40;
    constexpr int kFreeDrawsADay = 5;
    logInWith({hero(kLiaoHua)});
    const int silverCapacity = Util::getTotalStroageAmount(Code::SilverStorage, ResourceType::Silver);
    const int foodCapacity = Util::getTotalStroageAmount(Code::FoodStorage, ResourceType::Food);
    server.patch(kPlayer, fmt::format(R"({{"silver": {}, "food": {}}})", silverCapacity - kRoom, foodCapacity - kRoom));
    // The capacities can be read only from a town that is logged in, so the stores are filled on
    // the server afterwards and a second login brings the new amounts to the client.
    logInAgain();
    openTab(HeroPanel::Recruit);
    // Only some free draws bring silver or food; the others leave the stores as they were.
    _HeroDtoData prize;
    // Only free draws are used: a paid one would take silver out and make more room than kRoom.
    // The wait comes before every draw but the first, and the loop ends at the first prize with a
    // rewardFlag.
    for (int draw = 0; draw < kFreeDrawsADay && prize.rewardFlag == 0; ++draw) {
        if (draw > 0) skipSeconds(HeroGrowth::kSilverRecruitWait);
        recruit(RecruitKind::Silver);
        letHerFinish();
        prize = database().newHeroDtoDatas.at(0);
    }
    ASSERT_NE(prize.rewardFlag, 0) << "no draw brought silver or food";
    saveShot("hero-recruit-stores-full");
    // An odd rewardKind means silver and an even one food.
    const bool silver = prize.rewardKind % 2 != 0;
    // The value is what was kept, not what was drawn. A prize of 100 with room for 40 would show
    // 40 kept and 60 lost.
    EXPECT_EQ(prize.rewardValue, kRoom);
    EXPECT_GT(prize.rewardLost, 0);
    EXPECT_EQ(silver ? player().m_silver : player().m_food, silver ? silverCapacity : foodCapacity);
    RecruitCard* card = find<RecruitCard>();
    EXPECT_TRUE(findText(std::to_string(kRoom), card));
    EXPECT_TRUE(findText(tr("barrackres.storesFull"), card));
    EXPECT_TRUE(findText(std::to_string(prize.rewardLost), card));
    expectSameAfterLogin();
}

TEST_F(Recruiting, StoredPrizesAreShownAgainUnpaidAndLeadToWhereTheyAreUsed) {
    logInWith({hero(kLiaoHua)});
    // Goes to another tab first, so that the recruit page is opened again and builds its cards
    // from the records just put in. Prizes shown this way do not lock the screen.
    const auto openOn = [this](const HeroRecords& prizes) {
        openTab(HeroPanel::Souls);
        database().newHeroDtoDatas = prizes;
        openTab(HeroPanel::Recruit);
        EXPECT_FALSE(isLocked());
    };
    const _HeroDtoData silver{.quality = 1, .rewardFlag = 1, .rewardKind = 1, .rewardValue = 700};
    const _HeroDtoData material{.code = Code::SmallMaterial, .quality = 1, .fragmentCount = 2};
    const _HeroDtoData duplicate{.code = kLiaoHua, .quality = 1, .star = 1};
    openOn({silver, material, duplicate, duplicate, duplicate});
    saveShot("hero-recruit-kinds");

    openOn({silver});
    // Showing the stored 700 silver must not pay it out again.
    EXPECT_EQ(player().m_silver, 20000);
    for (const auto& [prize, tab] : {std::pair{material, HeroPanel::Skill}, {duplicate, HeroPanel::Souls}}) {
        openOn({prize});
        press(findPicture("com_info.png", find<RecruitCard>()));
        EXPECT_EQ(HeroPanel::existing()->getOpenTab(), tab);
        closePanel();
        advance(2);
    }
}
