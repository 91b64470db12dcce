/*
 * Drives the hero panels by taps, holds and drags, and checks what raising a hero does to its
 * record, to the souls and items the client holds, and to the gold. The tests log in with heroes
 * and items written as JSON, or as kVeteran, and then find buttons by text, key, picture or item
 * code. Those lookups work on what is on screen, so the right tab or window has to be open before
 * them. The client's state is read right after a step, and many tests end by logging in again to
 * see that the server holds the same heroes.
 */
#include "HeroJourney.h"
#include "engine/services/Settings.h"
#include "hero/FragmentAdvice.h"
#include "hero/HeroInfoWidget.h"
#include "hero/ItemSlot.h"
#include "hero/ShowHeroCompositionStars.h"
#include "hero/manager/HeroExpAdd.h"
#include "hero/skill/HeroUpgradeSkillPanel.h"
#include "hero/souls/HeroFragInfoBox.h"
#include "hero/souls/HeroFragItem.h"
#include "hero/souls/UpgradeHeroPanel.h"
#include "modes/GameStages.h"
#include "pub/Util.h"
#include "social/AchievementPanel.h"
#include "social/NewBuildingShowLayer.h"
#include "social/NewGuideTouchHandle.h"
#include "social/ShopMainDisplay.h"
#include "ui/ShowUtil.h"
#include "units/buildings/Juyitang.h"

class Raising : public HeroJourney {
protected:
    // Collects the nodes that are an ItemSlot with this code and returns the first. The
    // dynamic_cast in the filter makes the static_cast below valid. With no such slot on screen,
    // at(0) throws, so the test fails here and not on a null pointer.
    ItemSlot* slot(int code) {
        const auto slots = findAll([code](Node* node) {
            const auto* each = dynamic_cast<ItemSlot*>(node);
            return each && each->code() == code;
        });
        return static_cast<ItemSlot*>(slots.at(0));
    }
    HeroFragItem* card(int code) { return find<HeroFragView>()->getItem(code); }
    // The button is found by the 380 written on it, so this works only while UpgradeHeroPanel is
    // open and shows that number.
    void payForStar() { press(findText("380", find<UpgradeHeroPanel>())); }
};

TEST_F(Raising, PillsStopAtTheTownHallsCapAndGiveWhatThePreviewSays) {
    logInWith({hero(kLiaoHua, inCamp()), hero(kGanNing)}, R"("24100":2,"24102":200)");
    openTab(HeroPanel::Manager);
    saveShot("hero-manager");
    tapPicture("expAdd.png");
    advance(0.6f);
    // Nothing has been put in yet, so pressing the button only brings up the message.
    pressKey("heroExpAdd.use");
    EXPECT_TRUE(findText(tr("heroExpAdd.expPills.nothing")));
    advance(6);

    // Two small pills are owned, so the third tap cannot add one: the count stays at 2/2 and the
    // used-up message appears.
    for (int taps = 0; taps < 3; ++taps) tap(slot(Code::SmallExpPill));
    EXPECT_TRUE(findText("2/2"));
    EXPECT_TRUE(findText(tr("heroExpAdd.usedUp.0")));
    // The large pill is put in and taken out again, which leaves only the two small ones to be
    // used.
    tap(slot(Code::LargeExpPill));
    tap(findPicture("com_stop.png", slot(Code::LargeExpPill)));
    // The same growth rule is asked directly: from level 1 with 0 experience, 200 more from the
    // two small pills, under the town hall's cap. The panel shows the gain, not the level reached,
    // hence promised - 1 for a hero who starts at level 1.
    const int promised = HeroGrowth::afterPills({1, 0}, 200, kTownHallLevel).level;
    EXPECT_TRUE(findText(fmt::format("+{}", promised - 1), find<HeroExpAdd>()));
    advance(6);
    saveShot("hero-pills");
    pressKey("heroExpAdd.use");
    EXPECT_EQ(owned(kLiaoHua).level, promised);
    advance(1);
    saveShot("hero-pills-level-up");
    advance(4);

    // Holding keeps adding large pills until the cap message comes. The hero then stands at
    // exactly 30 with large pills left over, which shows that the cap ended the adding and not an
    // empty stock.
    hold(centreOf(slot(Code::LargeExpPill)), 15);
    EXPECT_TRUE(findText(tr("heroExp.current.max")));
    pressKey("heroExpAdd.use");
    EXPECT_EQ(owned(kLiaoHua).level, 30);
    EXPECT_GT(database().itemCount(Code::LargeExpPill), 0);
    closePanel();
    EXPECT_TRUE(findText("Lv30", cellOf(kLiaoHua)));
    // At the cap the same picture no longer opens the pill panel.
    tapPicture("expAdd.png");
    EXPECT_FALSE(find<HeroExpAdd>());
    expectSameHeroesAfterLogin();
}

// Starts with souls for three heroes: 25 for the one already owned, 12 for one who can be
// composed, and 4 for a third. The hall announces the possible star before any panel is opened.
TEST_F(Raising, SoulsComposeAHeroAndAddAStar) {
    logInWith({hero(kLiaoHua, inCamp())}, R"("25001":25,"25002":12,"25003":4)");
    EXPECT_TRUE(findText(tr("juyitang.up.star"), building(Code::Juyitang)));
    tapBuilding(building(Code::Juyitang));
    saveShot("hero-hall");
    tapCommand("btn.open.heromanager");
    ASSERT_EQ(HeroPanel::existing()->getOpenTab(), HeroPanel::Souls);
    saveShot("hero-souls");

    press(card(kZhouCang));
    confirm();
    advance(0.6f);
    saveShot("hero-composed");
    pressKey("hero.result.ok");
    EXPECT_EQ(owned(kZhouCang).star, 1);
    // Composing takes 10 souls: 12 - 10 = 2.
    EXPECT_EQ(database().itemCount(kZhouCang), 2);

    pressKey("herofrag.item.starup");
    saveShot("hero-star-up");
    payForStar();
    saveShot("hero-starred");
    pressKey("hero.result.ok");
    EXPECT_EQ(owned(kLiaoHua).star, 2);
    // The second star takes 20 souls: 25 - 20 = 5. Five are too few for another star, so the
    // card's status falls back to Nothing and the tip over the hall goes away.
    EXPECT_EQ(database().itemCount(kLiaoHua), 5);
    EXPECT_EQ(card(kLiaoHua)->getData().status, SoulStatus::Nothing);
    EXPECT_FALSE(building(Code::Juyitang)->getChildByTag(Juyitang::kTipTag));
    expectSameHeroesAfterLogin();
}

// Gives the souls to the client alone, so the client offers the action and the server refuses it.
// The owned hero takes the star path and the other the composing path. Each round logs in afresh,
// so the first refusal cannot colour the second.
TEST_F(Raising, ARefusedStarOrCompositionKeepsTheSoulsAndCelebratesNothing) {
    for (const int code : {kLiaoHua, kZhouCang}) {
        logInWith({hero(kLiaoHua)});
        database().addItem(code, 20);  // which the server knows nothing of
        openTab(HeroPanel::Souls);
        press(card(code));
        code == kLiaoHua ? payForStar() : confirm();
        advance(1);
        EXPECT_EQ(database().itemCount(code), 20);
        EXPECT_FALSE(find<ShowHeroCompositionStars>());
    }
    // One request of each kind shows that the server was really asked. Without this, a press that
    // did nothing would also leave the 20 souls in place and pass.
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::UpgradeHeroStar)), 1);
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::ComposeHero)), 1);
}

TEST_F(Raising, MaterialsRaiseTheSkillOfTheHeroChosenLast) {
    logInWith({hero(kGanNing), hero(kLiaoHua, inCamp())}, R"("25045":3,"25046":1)");
    openTab(HeroPanel::Skill);
    pressKey("hero.skill.start.upgrade");
    EXPECT_TRUE(findText(tr("hero.skill.add.material")));
    // The material is put in while the other hero is still chosen. Choosing kLiaoHua afterwards
    // keeps it in place, and the experience goes to the hero chosen when the upgrade starts.
    tap(slot(Code::SmallMaterial));
    press(cellOf(kLiaoHua));
    pressKey("hero.skill.start.upgrade");
    EXPECT_EQ(owned(kLiaoHua).skillExp, 20);
    // One small material gives 20 experience, which is not enough for a level, so there is nothing
    // to celebrate.
    EXPECT_FALSE(find<ShowHeroCompositionStars>());

    advance(2);
    // The short hold puts in the two small materials that are left, worth 40. With the earlier 20
    // that makes 60: the second level takes 40 and 20 remain, as checked below.
    hold(centreOf(slot(Code::SmallMaterial)), 0.35f);
    advance(0.5f);
    saveShot("hero-skill");
    pressKey("hero.skill.start.upgrade");
    saveShot("hero-skill-up");
    pressKey("hero.result.ok");
    EXPECT_EQ(owned(kLiaoHua).skillLevel, 2);
    EXPECT_EQ(owned(kLiaoHua).skillExp, 20);
    EXPECT_EQ(owned(kGanNing).skillExp, 0);
    tapPicture("com_back.png");
    EXPECT_EQ(HeroPanel::existing()->getOpenTab(), HeroPanel::Manager);
    expectSameHeroesAfterLogin();
}

TEST_F(Raising, ARolledTalentCountsOnlyOnceItIsKept) {
    logInWith({hero(kLiaoHua, inCamp())});
    openTab(HeroPanel::Manager);
    press(findPicture("talent-7.png"));
    saveShot("hero-talent");
    // A copy of the whole record, so the comparison after the cancel covers every field that its
    // equality looks at, not just the talent.
    const _HeroDtoData before = owned(kLiaoHua);
    pressKey("hero.talent.refresh");
    saveShot("hero-talent-offer");
    pressKey("btn.cancel");
    EXPECT_EQ(owned(kLiaoHua), before);

    // Starts at 1 because the cancelled roll was paid for as well. The loop keeps each offer until
    // the talent's level changes; the limit of 30 stops an unlucky run from going on without end.
    int rolls = 1;
    for (; owned(kLiaoHua).talentLevel == 1 && rolls < 30; ++rolls) {
        pressKey("hero.talent.refresh");
        confirm();
        advance(0.6f);
    }
    EXPECT_GT(owned(kLiaoHua).talentLevel, 1);
    EXPECT_TRUE(findPicture(fmt::format("talent-{}.png", owned(kLiaoHua).talentType)));
    // Each roll costs 50, kept or not. If the third kept roll changes the level, rolls is 4 and
    // the gold is 5000 - 200 = 4800.
    EXPECT_EQ(player().m_gold, 5000 - 50 * rolls);
    expectSameHeroesAfterLogin();
}

TEST_F(Raising, ADestinyWakesWhileBothHeroesAreStationed) {
    // Logs in anew for each place of the partner and returns the colour of the destiny's line. A
    // missing line gives kBlack, so the first comparison fails instead of a null node being read.
    const auto colorWith = [this](const std::string& partnersPlace) {
        logInWith({hero(kZhouCang, inCamp(0)), hero(kGuanPing, partnersPlace)});
        openTab(HeroPanel::Manager);
        press(findPicture("com_hero_tianming.png"));
        const Node* line = findTextContaining(tr("destiny.3.name"));
        return line ? line->getColor() : kBlack;
    };
    EXPECT_EQ(colorWith(""), Color(113, 110, 109));
    EXPECT_EQ(colorWith(inCamp(1)), heroUi::kInk);
    saveShot("hero-destiny");
}

TEST_F(Raising, ASoulLeadsToTheStageThatDropsIt) {
    logIn(kVeteran);
    advance(1.5f);
    const auto& stage = infos().pveCheckpointsInfo->getPveCheckpointsData(PveCheckpointsInfo::kFirstSpecialStage);
    const int code = std::stoi(stage.herofragments.at(0).code);
    // With the souls of this hero removed from the client, pressing the card opens the box that
    // names the stages.
    database().fragmentsLists.erase(code);
    openTab(HeroPanel::Souls);
    const Vec2 middle = winSize().centre();
    // Scrolls in steps of 100 until the card's centre is less than 200 from the middle of the
    // screen, where a press can reach it. The card is looked up again on each round and tested for
    // null before its position is read.
    for (int drags = 0; drags < 60; ++drags) {
        if (card(code) && std::abs(centreOf(card(code)).y - middle.y) < 200) break;
        drag(middle - Vec2(0, 50), middle + Vec2(0, 50), 1);
        advance(1);
    }
    press(card(code));
    ASSERT_TRUE(find<HeroFragInfoBox>());
    saveShot("hero-sources");

    press(findPicture(fmt::format("frag_{}.png", code)));
    saveShot("hero-detail");
    // A tap in the corner must leave both the hero's details and the box beneath them open.
    // closePanel then removes the details, so that the stage's name in the box can be pressed.
    tap(Vec2(20, 20));
    advance(0.6f);
    EXPECT_TRUE(find<HeroInfoWidget>() && find<HeroFragInfoBox>());
    closePanel();

    press(findText(stageName(stage)));
    EXPECT_TRUE(find<GameStages>());
    advance(1);
    EXPECT_TRUE(findTextContaining(stageName(stage)));
    saveShot("hero-stage");
}

TEST_F(Raising, AStagesSoulAdviceNamesTheHeroInThePlayersLanguage) {
    Settings::setInt("local", 2);
    logIn(kVeteran);
    advance(1.5f);
    const auto& stage = infos().pveCheckpointsInfo->getPveCheckpointsData(PveCheckpointsInfo::kFirstSpecialStage);
    const int code = std::stoi(stage.herofragments.at(0).code);
    const std::string advice = needFragDesc(code);
    // The name in the base data is the Chinese one. The advice has to hold the translated name and
    // must not hold this one.
    const std::string chinese = infos().heroInfo->getAllBaseHeroModelData().at(code).name;
    EXPECT_THAT(advice, testing::HasSubstr(Util::aiCode2Name(code)));
    EXPECT_THAT(advice, testing::Not(testing::HasSubstr(chinese)));
}

TEST_F(Raising, TheSkillPageOpensOnTheManagersHeroEvenFarDownTheList) {
    logIn(kVeteran);
    advance(1.5f);
    // With six heroes or fewer the last cell might already be in view, and the scrolling would
    // prove nothing.
    ASSERT_GT(database().heroDtoDatas.size(), 6u);
    const int last = database().heroDtoDatas.back().code;
    openTab(HeroPanel::Manager);
    saveShot("hero-manager-veteran");
    const Rect list = find<HeroStrip>()->worldBox();
    // The cell is looked up at each call, while list keeps the box of the manager's strip. After
    // the change of page the same lambda therefore asks whether the skill page shows the cell in
    // that same area.
    const auto isInView = [&] { return cellOf(last) && list.contains(centreOf(cellOf(last))); };
    for (int drags = 0; drags < 20 && !isInView(); ++drags) {
        drag(list.centre() + Vec2(200, 0), list.centre() - Vec2(200, 0));
        advance(1);
    }
    press(cellOf(last));
    saveShot("hero-manager-last");
    pressKey("hero.skill.upgrade");
    ASSERT_TRUE(isInView());
    EXPECT_TRUE(cellOf(last)->isSelected());
    saveShot("hero-skill-veteran");
}

TEST_F(Raising, TheFirstSoulsAreGuidedFromTheHallToTheirTask) {
    logInWith({hero(kLiaoHua)}, R"("25016":10)");
    EXPECT_TRUE(building(Code::Juyitang)->getChildByTag(Juyitang::kGuideArrowTag));
    tapBuilding(building(Code::Juyitang));
    tapCommand("btn.open.heromanager");
    EXPECT_TRUE(find<NewBuildingShowLayer>());
    // The hand that points at the card is looked for only after the advisor has left.
    await("the advisor to leave", [this] { return !find<NewBuildingShowLayer>(); });
    EXPECT_TRUE(find<NewGuideTouchHandle>(card(kGuanPing)));
    saveShot("hero-souls-guided");
    press(card(kGuanPing));
    saveShot("hero-compose-offer");
    confirm();
    pressKey("hero.result.ok");
    EXPECT_TRUE(find<AchievementPanel>());
    EXPECT_FALSE(isLocked());
}

TEST_F(Raising, TheSkillGuideLeadsFromTheMaterialsToTheUpgradeAndStops) {
    logInWith({hero(kLiaoHua)}, R"("25045":3)");
    openTab(HeroPanel::Skill);
    find<HeroUpgradeSkillPanel>()->upgradeGuider();
    EXPECT_TRUE(find<NewGuideTouchHandle>(slot(Code::SmallMaterial)));
    press(slot(Code::SmallMaterial));
    press(slot(Code::SmallMaterial));
    // The guide hangs on the button, while the text found is a label inside it, hence getParent().
    EXPECT_TRUE(find<NewGuideTouchHandle>(findText(tr("hero.skill.start.upgrade"))->getParent()));
    saveShot("hero-skill-guided");
    pressKey("hero.skill.start.upgrade");
    pressKey("hero.result.ok");
    // The guide ended with the upgrade, so putting in another material must not bring it back.
    press(slot(Code::SmallMaterial));
    EXPECT_FALSE(find<NewGuideTouchHandle>());
    pressKey("hero.skill.buy");
    EXPECT_TRUE(find<ShopMainDisplay>());
}

TEST_F(Raising, TheSoulsWindowAndEveryCelebrationGiveTheScreenBack) {
    logInWith({hero(kLiaoHua)});
    player().m_honor = RandWSRYReward::kFirstRank;
    // The prize is a hero who is already owned, which gives the duplicate form of the celebration.
    database().newHeroDtoDatas = {{.code = kLiaoHua, .quality = 1, .star = 1}};
    // The first pair is spelled out so that the list's element type can be deduced; the second is
    // then converted to it.
    for (const auto& [type, shot] : {std::pair{ShowHeroCompositionStars::NewHero, "hero-result-duplicate"},
                                     {ShowHeroCompositionStars::GloryRank, "hero-result-glory"}}) {
        ShowUtil::showHeroCompositionStars(type, 0);
        advance(0.6f);
        EXPECT_TRUE(isLocked());
        saveShot(shot);
        pressKey("hero.result.ok");
        EXPECT_FALSE(isLocked());
    }
    EXPECT_TRUE(database().newHeroDtoDatas.empty());

    Navigator::show(HeroFragPanel::create());
    advance(0.6f);
    saveShot("hero-souls-window");
    closePanel();
    EXPECT_TRUE(Navigator::panels().empty());
}
