/*
 * Plays through the activity centre and the shop: cards, packs, sign-in, meals, mail, coupons and
 * feedback. The tests work as a player would, by tapping texts on the screen, and set up rare
 * cases by patching the server's player before login or by moving the clock. A second press on a
 * claim that is spent should change nothing, so many tests press twice and compare the sums. Most
 * end with expectSameAfterLogin, which logs in afresh to see that the client's picture agrees with
 * what the server kept.
 */
#include <fstream>

#include "data/rules/Activities.h"
#include "data/tables/Infos.h"
#include "hero/HeroUtil.h"
#include "net/NetPromptBox.h"
#include "net/wire/MessageIds.h"
#include "pub/Tags.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "social/CustomerServicePanel.h"
#include "social/MessageMainPanel.h"
#include "social/ShopMainDisplay.h"
#include "social/activities/EmailCell.h"
#include "social/shop/ShopDetailLayer.h"
#include "support/game/Journey.h"
#include "ui/ValidateBox.h"
#include "units/AIUtil.h"
#include "units/Building.h"

namespace {

// The clock starts on a Wednesday at 10:00.
class ActivityCentre : public Journey {
protected:
    // Starts from a bare town whatever was open before: the panels are closed and given time to
    // go, because the button for the centre lies in the town's own display.
    void open(std::string_view key) {
        Navigator::closeAll();
        advance(0.6f);
        tapHud(HudTag::kFirstCharge);
        press(key);
    }
    void press(std::string_view key) { pressText(tr(key)); }
    // Time passes before the tap, so that a panel still on its way has arrived, and after it, so
    // that the result can be looked at.
    void pressText(std::string_view text) {
        advance(0.6f);
        tapText(text);
        advance(0.6f);
    }
    void pay() {
        // The payment dialog belongs to the platform and has its own texts, so the button is
        // looked for in English first and in Chinese otherwise.
        pressText(findText("Buy for free") ? "Buy for free" : "确认购买");
        // The day's total tells that the payment arrived. It stays above zero afterwards, so this
        // wait works for the first payment of a day and would return at once for a second.
        await("the payment", [] { return player().m_dayRechargeValue > 0; });
        advance(1);
    }
    bool shows(std::string_view key) { return findText(tr(key)) != nullptr; }

    // Signs in on Wednesday, the day the tests begin on, from the sign-in page, which stays open.
    void signWednesday() {
        logIn();
        open("btn.MRFL");
        press("everydayRewar.week.3");
        confirm();  // the food does not fit
        // A failed check leaves just this helper, which is why its callers ask for a fatal failure
        // before they go on.
        ASSERT_EQ(player().m_signCount, 1);
    }

    // Opens the question about a day, moves the clock while it stands open, and then agrees to it.
    // The client must notice the change by itself: no claim and no late sign may reach the server,
    // no gold may go and no error may show.
    void answerAfterMidnight(int day, std::string_view question, int hoursLater) {
        logIn();
        const int gold = player().m_gold;
        open("btn.MRFL");
        press(fmt::format("everydayRewar.week.{}", day));
        ASSERT_TRUE(shows(question)) << shownTexts();
        jumpClock(hoursLater * 3600);
        confirm();
        settle();
        EXPECT_FALSE(find<NetPromptBox>()) << shownTexts();
        EXPECT_EQ(server.requestCount(static_cast<int>(Request::ClaimReward)), 0);
        EXPECT_EQ(server.requestCount(static_cast<int>(Request::ReSign)), 0);
        EXPECT_EQ(player().m_gold, gold);
        // The page must have moved on to the new day and offer its reward.
        EXPECT_TRUE(shows("everydayReward.claim")) << shownTexts();
        expectSameAfterLogin({"building 14"});  // obstacles grow back meanwhile
    }
};

TEST_F(ActivityCentre, AMonthCardPaysOnceOnEachDay) {
    logIn();
    const int before = player().m_gold;
    open("btn.YUEKA");
    press("yueka.purchase");  // the gold card is drawn last
    press("btn.confirm");
    pay();
    saveShot("activities-month-cards");
    press("yueka.recieve");
    press("yueka.recieve");
    // The purchase brings 980 and the day's claim 150. The second press adds nothing.
    EXPECT_EQ(player().m_gold, before + 980 + 150);
    press("yueka.purchase");
    EXPECT_TRUE(shows("yueka.purchase.again"));

    press("btn.dayRecharge");
    saveShot("activities-recharge");
    press("dayRecharge.claim");
    press("dayRecharge.claim");  // the next tier is out of reach
    // The first press brings the ten items of the reached tier, while the second leaves the next
    // tier's item at zero.
    EXPECT_EQ(database().itemCount(24100), 10);
    EXPECT_EQ(database().itemCount(24101), 0);
    expectSameAfterLogin();

    logInAgain(24);
    open("btn.YUEKA");
    press("yueka.recieve");
    // A day later the 980 is not paid again, but a second 150 is: 980 + 300 in all.
    EXPECT_EQ(player().m_gold, before + 980 + 2 * 150);
    expectSameAfterLogin();
}

// Beside a gift that may be claimed stands the tier that comes next, not a price that seems to be asked for it.
TEST_F(ActivityCentre, TheDailyTopUpsBannerNamesTheNextTier) {
    // With nothing bought the next tier is 100, and with 980 it is 1000. At 5000 no tier is left,
    // so the banner names the top one itself.
    const struct {
        int bought;
        const char* key;
        int tier;
    } cases[] = {{0, "dayRecharge.next", 100}, {980, "dayRecharge.next", 1000}, {5000, "dayRecharge.top", 5000}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bought);
        // The amount is set before the login, because the client learns it there. Each row logs in
        // anew.
        server.patch(kPlayer, fmt::format(R"({{"goldBoughtToday": {}}})", row.bought));
        logIn();
        Navigator::closeAll();
        tapHud(HudTag::kFirstCharge);
        advance(0.6f);
        saveShot(fmt::format("activities-recharge-{}", row.bought));
        EXPECT_TRUE(shows(row.key));
        EXPECT_TRUE(findPicture(fmt::format("dayIncharge_{}.png", row.tier)));
    }
}

TEST_F(ActivityCentre, ACardFromTheShopRemindsOnceOnEachOfItsLastDays) {
    const Activities::MonthCard& card = Activities::kMonthCards.front();
    // Opens the page and tells whether it asks for renewal with this many days left. A question
    // that shows is closed again, so the next call starts clean.
    const auto reminds = [&](int daysLeft) {
        open("btn.YUEKA");
        if (!findText(tr("yueka.xufei.tishi1", card.price, daysLeft))) return false;
        saveShot("activities-renewal");
        press("btn.cancel");
        return true;
    };
    logIn();
    buyFromShop(card.code);
    saveShot("shop-month-card");
    confirm();
    pay();
    EXPECT_TRUE(shows("shop.purchase.secceed"));
    // After 26 days and 4 hours three days are left, and 24 hours more leave two. Each of these
    // days reminds once, so the second look on the same day finds nothing.
    logInAgain(26 * 24 + 4);
    EXPECT_TRUE(reminds(3));
    EXPECT_FALSE(reminds(3));
    logInAgain(24);
    EXPECT_TRUE(reminds(2));
}

TEST_F(ActivityCentre, ThePeerlessPackWaitsForRoomInTheHeroHall) {
    logIn();
    open("btn.LIBAO");
    // Fills the hall in the client's own list only. The server knows nothing of these heroes, so
    // the warning has to come from the client.
    database().heroDtoDatas.resize(static_cast<size_t>(AIUtil::getJuYiTangCapacity()));
    press("title.10127");
    press("btn.confirm");
    EXPECT_TRUE(shows("libao.juyitang.capacity"));
}

TEST_F(ActivityCentre, ALimitedActivityLeadsToWhereItIsDone) {
    logIn();
    open("message.limittimeActivies");
    // The activity's title is taken from the language file, with the given words for a file that
    // lacks it.
    pressText(Conf::language().getProp("activity.41021.name", "大兴土木"));
    press("btn.jumpNet");
    // The jump must close the whole centre and leave the town hall selected, ready for the work
    // the activity asks for.
    EXPECT_TRUE(Navigator::panels().empty());
    EXPECT_EQ(Util::getBuildingSelected(true), building(Code::TownHall));
}

TEST_F(ActivityCentre, APackBringsItsHeroAndIsSoldOnce) {
    logIn();
    const int before = player().m_gold;
    open("btn.LIBAO");
    saveShot("activities-packs");
    press("title.10125");
    press("btn.confirm");
    pay();
    EXPECT_EQ(player().m_gold, before + 500);
    // The player starts without heroes, so the one in the list is the pack's.
    EXPECT_EQ(database().heroDtoDatas.size(), 1u);
    expectSameAfterLogin();

    // The shop sells the same packs, and must know of one bought in the activity centre.
    buyFromShop(Activities::kElitePack);
    EXPECT_TRUE(shows("libao.have.purchase"));
    saveShot("activities-shop");
}

TEST_F(ActivityCentre, APackBoughtFromItsShopCardArrivesAndStaysSold) {
    constexpr int kLegendHero = 25012;
    logIn();
    const int gold = player().m_gold;
    const int vipExp = player().m_vipExp;
    const int quantity = static_cast<int>(infos().shopInfo->getShopModelData(Activities::kLegendPack).quantity);
    // Looked up anew on each call, since the shop is closed and opened again between the checks.
    // The shop has to be open when this is called.
    const auto card = [] {
        return Navigator::find<ShopMainDisplay>()->getShopDetailLayer()->getItemByCode(Activities::kLegendPack);
    };
    const auto cardIsGrey = [&] { return !findAll([](const Node* node) { return node->isGrey(); }, card()).empty(); };
    buyFromShop(Activities::kLegendPack);
    EXPECT_FALSE(cardIsGrey());
    confirm();
    pay();
    // The pack pays out twice the quantity that its shop entry states.
    await("the pack's yuanbao", [&] { return player().m_gold == gold + 2 * quantity; });
    settle();
    saveShot("shop-pack-bought");
    EXPECT_TRUE(cardIsGrey());
    EXPECT_NE(HeroUtil::getHeroDto(kLegendHero), nullptr);
    EXPECT_EQ(database().rechargeInfo.legendGiftCount, 1);
    EXPECT_GT(player().m_vipExp, vipExp);

    Navigator::closeAll();
    advance(1);
    buyFromShop(Activities::kLegendPack);
    EXPECT_TRUE(shows("libao.have.purchase"));
    EXPECT_TRUE(cardIsGrey());
    // A sold pack is refused at once, before a question to confirm the purchase appears.
    EXPECT_EQ(find<ValidateBox>(), nullptr);
    expectSameAfterLogin();

    // After a fresh login the card's state can come only from what the server remembers.
    buyFromShop(Activities::kLegendPack);
    EXPECT_TRUE(cardIsGrey());
    EXPECT_EQ(database().rechargeInfo.legendGiftCount, 1);
    EXPECT_EQ(player().m_gold, gold + 2 * quantity);
}

TEST_F(ActivityCentre, SigningThreeDaysAtRisingPricesEarnsTheBonusAndMondayStartsAfresh) {
    logIn();
    const int before = player().m_gold;
    open("btn.MRFL");
    saveShot("activities-sign-in");
    // The clock stands on a Wednesday, so Thursday cannot be claimed yet.
    press("everydayRewar.week.4");
    EXPECT_TRUE(shows("messagePanel.notime2Reward"));
    tap(findText(tr("everydayRewar.week.3")));
    confirm("activities-sign-in-full");  // the food does not fit
    press("everydayRewar.week.2");
    confirm("activities-sign-in-late");
    // Two days are signed by now, one short of the bonus, so the first try is refused. The same
    // press works after the third.
    pressText(tr("everydayReward.bonus", 3));
    EXPECT_TRUE(shows("messagePanel.cannot2Reward"));
    press("everydayRewar.week.1");
    confirm();  // nor does the silver
    // Monday asks two questions, the price of a missed day and the silver that will not fit, and
    // each needs its own answer.
    confirm();
    pressText(tr("everydayReward.bonus", 3));
    // The first missed day costs 20 and the second 40. A reward of 20 comes in as well, so the
    // player ends 40 below the start.
    EXPECT_EQ(player().m_gold, before - 20 + 20 - 40);
    EXPECT_EQ(database().itemCount(25006), 5);
    expectSameAfterLogin();
    EXPECT_EQ(player().m_signCount, 3);

    // Five days from Wednesday lead to Monday, where the signs, the late signs and the claimed
    // rewards begin again.
    logInAgain(5 * 24);
    EXPECT_EQ(player().m_signCount + player().m_reSignCount, 0);
    EXPECT_FALSE(database().signRewards.front().claimed);
}

// A question about a day, left open over midnight, signs in no day that the server no longer gives: the page moves
// on to the new day.
TEST_F(ActivityCentre, TodaysQuestionAnsweredAfterMidnightSignsInNothing) {
    // Fifteen hours after 10:00 it is 01:00 on Thursday, so the question about Wednesday is out of
    // date.
    answerAfterMidnight(3, "fullRes.food.title", 15);
}

TEST_F(ActivityCentre, AMissedDaysPriceAgreedToOnANewWeeksMondaySignsInNothing) {
    // Tuesday's price was agreed to, but on the following Monday that Tuesday belongs to a closed
    // week and may not be charged.
    answerAfterMidnight(2, "messagePanel.signUp.title", 5 * 24);
}

// A week later the weekday is the same, but the week's signs and counts start afresh.
TEST_F(ActivityCentre, APageLeftOpenIntoTheNextWeekShowsThatWeek) {
    signWednesday();
    if (HasFatalFailure()) return;
    const int gold = player().m_gold;
    press("everydayRewar.week.2");
    ASSERT_TRUE(shows("messagePanel.signUp.title")) << shownTexts();
    // A check of the weekday alone would see no change here, so the page has to compare the week
    // as well.
    jumpClock(7 * 24 * 3600);
    confirm();
    settle();
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::ReSign)), 0);
    EXPECT_EQ(player().m_gold, gold);
    EXPECT_EQ(player().m_signCount, 0);
    EXPECT_TRUE(shows("everydayReward.claim")) << shownTexts();
    EXPECT_TRUE(findText(tr("everydayReward.getRewardCount", 0))) << shownTexts();
    expectSameAfterLogin({"building 14"});  // obstacles grow back meanwhile
}

// The signs came at login; a week later, in the same session, they are last week's.
TEST_F(ActivityCentre, APageFirstOpenedInALaterWeekShowsThatWeek) {
    signWednesday();
    if (HasFatalFailure()) return;
    closePanel();
    // No login happens in between, so the client still holds the old signs and must drop them by
    // the clock when the page opens.
    jumpClock(7 * 24 * 3600);
    open("btn.MRFL");
    EXPECT_EQ(player().m_signCount, 0);
    EXPECT_TRUE(shows("everydayReward.claim")) << shownTexts();
    EXPECT_TRUE(findText(tr("everydayReward.getRewardCount", 0))) << shownTexts();
}

TEST_F(ActivityCentre, AMealIsEatenOnceAndOnlyInItsHours) {
    logIn();
    // Two and a half hours after 10:00 it is 12:30, inside the hours of lunch.
    logInAgain(2.5);
    const int before = player().m_physicalPower;
    open("btn.HAVEMEAL");
    saveShot("activities-meals");
    press("havemeal.eat");
    press("havemeal.eat");
    // One meal gives 60, and the second press gives nothing more.
    EXPECT_EQ(player().m_physicalPower, before + 60);

    logInAgain(7.49);  // dinner closes in under a minute
    open("btn.HAVEMEAL");
    ASSERT_TRUE(findPicture("dinner-state-1.png"));
    // 7.49 hours after 12:30 it is 19:59:24, and 45 seconds more pass 20:00. The page still shows
    // dinner as open, so the press itself must check the time.
    jumpClock(45);
    press("havemeal.eat");
    EXPECT_EQ(player().m_physicalPower, before + 60);
    // The single request is lunch's. The late dinner is refused without asking the server.
    EXPECT_EQ(server.requestCount(20011), 1);
}

TEST_F(ActivityCentre, MailWarnsOfOverflowAndOnlyCountedMailLowersTheCount) {
    noteEntered("pills");
    server.command(R"(mail player {"text": "pills", "itemCode": 24100, "itemCount": 3})");
    // Leaves so little room for silver that the other letter's gift cannot fit.
    server.patch(kPlayer, R"({"silver": 999999})");
    logIn();
    const int before = player().m_gold;
    open("message.limittimeActivies");
    saveShot("activities-limited");
    press("message.notice");
    saveShot("activities-notice");
    press("message.email");
    saveShot("activities-mail");
    press("btn.confirm");
    EXPECT_EQ(database().itemCount(24100), 3);
    // Taking the pills leaves the count at 1: that letter was never part of it, and the one still
    // waiting is.
    EXPECT_EQ(database().m_unreadMessageCount, 1);

    press("btn.getReward");
    advance(2);
    EXPECT_TRUE(shows("fullRes.silver.fullTitle"));
    // The gift is handed out only after the player agrees to the overflow, and then the count
    // falls to 0.
    confirm("activities-mail-full");
    advance(2);
    EXPECT_EQ(player().m_gold, before + 100);
    EXPECT_EQ(database().m_unreadMessageCount, 0);
    EXPECT_FALSE(find<EmailCell>());
    expectSameAfterLogin();
    EXPECT_EQ(database().m_unreadMessageCount, 0);
}

// The server sends a box too large for one frame in parts.
TEST_F(ActivityCentre, AMailboxLargerThanAFrameIsListedAndCountedWhole) {
    constexpr int kLetters = 1200, kPillGift = 2;
    std::string letters;
    // Writes the letters as one list, with a comma before each but the first. The doubled braces
    // come out as single ones.
    for (int id = 1; id <= kLetters; ++id) {
        letters += fmt::format(R"({}{{"id": {}, "type": {}, "giftId": {}, "title": "mail.gift.title",
            "text": "mail.coupon.text"}})",
                               id == 1 ? "" : ",", id, +MailType::Gift, kPillGift);
    }
    // The ids run from 1 to 1200, so the last serial is set to 1200 to agree with them.
    server.patch(kPlayer, fmt::format(R"({{"mail": [{}], "lastSerial": {}}})", letters, kLetters));
    logIn();
    // The list must hold the letters of all the parts, not just those of the last one to arrive.
    EXPECT_EQ(database().systemMessages.size(), size_t{kLetters});
    EXPECT_EQ(database().m_unreadMessageCount, kLetters);
    open("message.email");
    saveShot("activities-mail-many");
    const int pills = database().itemCount(24100);
    tap(findText(tr("btn.getReward"), findAll([](Node* node) { return dynamic_cast<EmailCell*>(node); }).front()));
    EXPECT_EQ(database().itemCount(24100), pills + 10);
    EXPECT_EQ(database().m_unreadMessageCount, kLetters - 1);
    expectSameAfterLogin();
    // One claimed letter leaves 1199, and the fresh login shows that the server removed it too.
    EXPECT_EQ(database().systemMessages.size(), size_t{kLetters - 1});
}

TEST_F(ActivityCentre, AReachedActivityIsRewardedOnce) {
    // Set before the login, so the activity counts as reached and its reward is waiting in the
    // mail.
    server.setLevel(kPlayer, Code::TownHall, 6);
    logIn();
    const int before = player().m_gold;
    open("message.email");
    tap(findText(tr("btn.getReward"), findAll([](Node* node) { return dynamic_cast<EmailCell*>(node); }).front()));
    EXPECT_EQ(player().m_gold, before + 200);
    expectSameAfterLogin();
    // The letter must still be gone after the fresh login, for with it the reward could be taken
    // again.
    EXPECT_EQ(std::ranges::count(database().systemMessages, +MailType::ActivityReward, &_SystemMessage::type), 0);
}

TEST_F(ActivityCentre, ASpendingGiftBringsTheItemsOfItsOwnTable) {
    noteEntered("thanks");
    // A gift's number has a meaning only together with the letter's type. This pair must bring ten
    // each of two items.
    server.command(R"(mail player {"type": 7, "giftId": 1, "text": "thanks"})");
    logIn();
    open("message.email");
    tap(findText(tr("btn.getReward"), findAll([](Node* node) { return dynamic_cast<EmailCell*>(node); }).front()));
    EXPECT_EQ(database().itemCount(24100), 10);
    EXPECT_EQ(database().itemCount(25045), 10);
    expectSameAfterLogin();
}

TEST_F(ActivityCentre, ACouponWorksOnce) {
    logIn();
    // Enters a code and waits for the given answer. The panel is opened afresh each time, so
    // neither the old input nor the old answer is left standing.
    const auto exchange = [this](std::string_view code, const std::string& answer) {
        open("btn.PRESENT");
        press("present.placeholder");
        type(code);
        saveShot("activities-coupon");
        tapKey("present.exchange");
        await(answer, [&] { return findText(answer) != nullptr; });
        settle();
    };
    // The ampersand must reach the server as part of the code; cut off there, the rest would be a
    // valid one.
    exchange("TAOYUAN&x", tr("gift.tip.-1"));
    exchange("CHIBI", tr("player.townHallLevel.notEnough", 5));
    exchange("taoyuan", tr("present.success"));
    // The same code in capitals counts as used, so the spelling cannot earn a second gift.
    exchange("TAOYUAN", tr("gift.tip.-2"));
    // Four tries leave one letter, the one from the code that succeeded.
    EXPECT_EQ(std::ranges::count(database().systemMessages, +MailType::Gift, &_SystemMessage::type), 1);

    const int before = player().m_gold;
    press("message.email");
    tap(findText(tr("btn.getReward"), findAll([](Node* node) { return dynamic_cast<EmailCell*>(node); }).front()));
    confirm();
    EXPECT_EQ(player().m_gold, before + 200);
    expectSameAfterLogin();
}

TEST_F(ActivityCentre, FeedbackArrivesUnlessItIsBlank) {
    logIn();
    Navigator::show(CustomerServicePanel::create());
    advance(1);
    saveShot("activities-feedback");
    press("customer.input.click");
    type("  \n");
    press("customer.send");
    ASSERT_FALSE(shows("customer.send.secceed"));

    // The blanks typed before are removed first, so that they do not end up in front of the real
    // text.
    press("customer.clear");
    press("customer.input.click");
    type("More walls");
    press("customer.send");
    await("the feedback", [this] {
        std::string line;
        // Just the first line is read. Had the blank text been sent, it would stand there, and the
        // wait would never find the words it looks for.
        std::getline(std::ifstream(server.dataDir() / "feedback.log"), line);
        return line.find("content=More walls") != std::string::npos;
    });
}

}  // namespace
