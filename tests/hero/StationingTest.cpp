/*
 * Puts heroes into camps and follows them on the map, through wounds and cures, and into battle on
 * both sides. Heroes are placed either through the camp's panel or by writing a campId into the
 * server's data before the login. The tests then compare the hero's record with the unit that
 * stands on the map, and after a battle they return home and log in again to see that both sides
 * agree. Times of healing are counted from kStartTime, so moving the clock decides who is still
 * wounded.
 */
#include "HeroJourney.h"
#include "army/CountdownProgress.h"
#include "data/rules/FormulaUtil.h"
#include "hero/camp/HeroSystemPanel.h"
#include "scene/TextLabelLayer.h"
#include "ui/MainUILayer.h"
#include "units/AIFactory.h"
#include "units/buildings/HeroCamp.h"
#include "units/soldiers/SoldierBase.h"

class Stationing : public HeroJourney {
protected:
    static HeroCamp* camp(int index = 0) { return building<HeroCamp>(Code::HeroCamp, index); }
    // Extends the camp's JSON with the moment of healing, counted from kStartTime and not from the
    // moment of the call.
    std::string woundedFor(int seconds) { return inCamp() + fmt::format(R"(,"healEndTime":{})", kStartTime + seconds); }
    void openCamp() {
        tapBuilding(camp());
        tapCommand("btn.setup.hero");
    }
    // The name and level over the selected building, on screen.
    static Rect captionBox() {
        TextLabelLayer* captions = scene().m_textLabelLayer;
        return around(captions->getChildByTag(TextLabelLayer::kNameTag)->worldBox(),
                      captions->getChildByTag(TextLabelLayer::kLevelTag)->worldBox());
    }
    // The bar with the time written over it, on screen.
    Rect boxOf(CountdownProgress* countdown) {
        return around(countdown->worldBox(), find<StrokeLabel>(countdown)->worldBox());
    }
    // The smallest box that holds both. For boxes at (0, 0) and (5, 8), each 10 by 10, it starts
    // at (0, 0) and is 15 wide and 18 high.
    static Rect around(const Rect& one, const Rect& other) {
        const float left = std::min(one.x, other.x);
        const float bottom = std::min(one.y, other.y);
        return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
    }
    static int heroesOnMap() {
        return static_cast<int>(std::ranges::count_if(troops().getChildrenSoldier(), Const::isHero, &BaseAI::getCode));
    }
};

TEST_F(Stationing, AHeroReplacesAnotherPatrolsAndCanBeTakenOut) {
    logInWith({hero(kLiaoHua), hero(kGanNing), hero(kZhouCang, inCamp(1))});
    const int power = player().m_fightingPower;
    openCamp();
    EXPECT_TRUE(findText(tr("hero.shangzhentishi.png")));
    saveShot("hero-camp-empty");
    // This hero is stationed in the other camp, and pressing the cell here must not move him.
    press(cellOf(kZhouCang));
    EXPECT_EQ(camp()->getHeroDtoData(), nullptr);

    press(cellOf(kLiaoHua));
    // The second hero takes the place of the first, whose campId returns to 0. On the map are now
    // this one and the hero of the other camp, and the power grows by the new hero's value alone.
    press(cellOf(kGanNing));
    saveShot("hero-camp");
    EXPECT_EQ(owned(kLiaoHua).campId, 0u);
    EXPECT_EQ(heroesOnMap(), 2);
    EXPECT_EQ(player().m_fightingPower, power + HeroUtil::getPowerValue(owned(kGanNing)));

    tapPicture("camp_button_left.png");
    advance(0.6f);
    ASSERT_EQ(find<HeroSystemPanel>()->getHeroCampRef(), camp(1));
    // In a hero's own camp the same press takes him out.
    press(cellOf(kZhouCang));
    EXPECT_EQ(heroesOnMap(), 1);
    closePanel();

    SoldierBase* unit = camp()->getHeroUnit();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->m_stats.moveRadius, camp()->getModel().attackRange);
    await("the patrol", [unit] { return unit->getPosition().distanceTo(camp()->getPosition()) > 60; });
    saveShot("hero-patrol");
    expectSameHeroesAfterLogin();
}

TEST_F(Stationing, ACureCostsItsTimeAndIsRefundedWhenItComesTooLate) {
    logInWith({hero(kLiaoHua, woundedFor(3000)),
               hero(kGanNing, fmt::format(R"({},"healEndTime":{})", inCamp(1), kStartTime + 60))});
    tapBuilding(camp(1));
    tapCommand("btn.treat.hero");
    // The hero recovers while the question is still open. Confirming it then costs no gold and
    // sends no request.
    skipSeconds(60);
    confirm();
    EXPECT_EQ(player().m_gold, 5000);
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::CureHero)), 0);

    openCamp();
    saveShot("hero-camp-wounded");
    closePanel();
    advance(1);
    saveShot("hero-wounded");
    // The price depends on the seconds left, so it is worked out just before the cure and not from
    // the 3000 at the start.
    const int price = FormulaUtil::time2Yuanbao(camp()->secondsToHeal());
    tapCommand("btn.treat.hero");
    confirm();
    EXPECT_EQ(player().m_gold, 5000 - price);
    EXPECT_FALSE(camp()->getHeroUnit()->getChildByTag(SoldierBase::kStunMarkTag));
    EXPECT_FALSE(command("btn.treat.hero"));
    expectSameHeroesAfterLogin();
    EXPECT_EQ(owned(kLiaoHua).healEndTime, 0);
}

TEST_F(Stationing, TheRecoveryCountdownStandsOnTheHeroAndTheSelectedCampsCaptionStepsOverItWhileItShows) {
    constexpr int kHeroHeight = 100;
    logInWith({hero(kLiaoHua, woundedFor(52))});
    SoldierBase* unit = camp()->getHeroUnit();
    ASSERT_TRUE(unit);
    auto* countdown = find<CountdownProgress>(unit);
    ASSERT_TRUE(countdown) << "no countdown on the recovering hero";
    EXPECT_EQ(countdown->getPosition(), Vec2(0, kHeroHeight));
    lookAt(camp()->getCell().column, camp()->getCell().row);
    saveShot("hero-recovering");

    tapBuilding(camp(1));
    // The camp without a hero gives the caption's normal height, to compare with once the
    // countdown has gone.
    const Vec2 usualRise = captionBox().centre() - centreOf(camp(1));
    tapBuilding(camp());
    saveShot("hero-recovering-selected");
    EXPECT_FALSE(captionBox().intersects(boxOf(countdown))) << "the caption covers the countdown";
    // Selecting a camp must not draw it over its own hero.
    EXPECT_GT(unit->getZOrder(), camp()->getZOrder()) << "the selected camp covers its hero and the countdown";

    // One second past the 52 of recovery. The camp is still selected, so the caption has to come
    // down by itself, without another tap.
    skipSeconds(53);
    EXPECT_FALSE(find<CountdownProgress>(unit));
    ASSERT_TRUE(camp()->isSelected());
    EXPECT_NEAR((captionBox().centre() - centreOf(camp())).y, usualRise.y, 0.01f) << "the caption stays raised";
}

TEST_F(Stationing, TheCampTabOfATownWithoutCampsHasNoPage) {
    logIn();
    advance(1.5f);
    openTab(HeroPanel::Station);
    EXPECT_EQ(HeroPanel::existing()->getOpenTab(), HeroPanel::NoTab);
    EXPECT_TRUE(findText(tr("hero.manage.no.camp")));
}

TEST_F(Stationing, TheBeaconTowerKeepsWhatTheStoragesCannotTake) {
    stage({});
    // This patch is a list of operations, and the path ending in "-" appends the tower to the
    // buildings. It has to be in place before the login that loads the town.
    server.patch(kPlayer, R"([{"op":"replace","path":"/food","value":800},{"op":"add","path":"/buildings/-","value":
        {"id":1007,"code":13006,"level":1,"column":30,"row":12,"silver":300,"food":500}}])");
    logIn();
    advance(1.5f);
    tapBuilding(building(Code::Fenghuotai));
    saveShot("hero-beacon");
    tapCommand("btn.res.havest");
    // The food store takes 200 of the 500, from 800 up to 1000, and the other 300 stay in the
    // tower. All 300 silver fit: 20000 + 300.
    EXPECT_EQ(player().m_food, 1000);
    EXPECT_EQ(player().m_silver, 20300);
    EXPECT_EQ(building(Code::Fenghuotai)->getDto().foodStorage, 300);
    expectSameAfterLogin();
}

TEST_F(Stationing, AHeroJustStationedMarchesOnTheNextRaid) {
    logInWith({hero(kGanNing, "", 30)});
    openCamp();
    press(cellOf(kGanNing));
    closePanel();
    server.arrangeOpponent(kPlayer, "computer1");
    // The raid starts without a new login, so the hero marches on the strength of the stationing
    // just made.
    AIFactory::getInstance()->swift2war(WarType::Raid, "");
    waitForBattlefield();
    const CPosition landing = freeCellTowards({20, 0});
    deploy(kGanNing, landing.column, landing.row);
    await(
        "the first ruin", [] { return troops().m_destruction > 0; }, 90);
    saveShot("hero-raid");
    waitForResult();
    goHome();
    EXPECT_TRUE(camp()->getHeroUnit());
    expectSameHeroesAfterLogin();
}

TEST_F(Stationing, TheStationedHeroComesOutAgainstAnInvasionAndFights) {
    stage({hero(kGanNing, inCamp(), 20)});
    server.setLevel(kPlayer, Code::TownHall, 4);
    // The invasion is due at the server's present time, so its button is there to tap after the
    // login.
    server.patch(kPlayer, fmt::format(R"({{"campaign": {{"invasionTime": {}}}}})", server.now()));
    logIn();
    advance(1.5f);
    tap(scene().mainUI()->getButton(HudTag::kInvasion));
    advance(1.5f);
    tapKey("evilInvade.fight");
    waitForBattlefield();

    auto* defender = dynamic_cast<SoldierBase*>(troops().getAnAiByCode(kGanNing, Side::Defender));
    ASSERT_TRUE(defender) << "no stationed hero on the battlefield";
    // The target is asked for on every call, because it can be null or change as the fight goes
    // on. Only an attacker who has lost health counts.
    const auto hurtInvader = [defender] {
        const BaseAI* target = defender->getTarget();
        return target && target->getSide() == Side::Attacker && target->getHp() < target->getMaxHp();
    };
    await("the hero's first blow at an invader", hurtInvader, 120);
    saveShot("hero-defends-invasion");
    EXPECT_GT(defender->getAngry(), 0);
    waitForResult();
    goHome();
    EXPECT_TRUE(camp()->getHeroUnit());
    expectSameHeroesAfterLogin();
}

TEST_F(Stationing, TheHeroStationedInAnotherTownDefendsItAgainstARaid) {
    constexpr const char* kVictim = "victim";
    server.generateTown(kVictim, 3);
    server.finishGuide(kVictim);
    // The camp is built first, because its id goes into the hero's record below.
    const uint64_t campId = server.addBuilding(kVictim, Code::HeroCamp, 1, 20, 31);
    server.patch(kVictim, fmt::format(R"({{"heroes": [{}]}})",
                                      hero(kGuanPing, fmt::format(R"("id":99000001,"campId":{})", campId), 20)));
    stage({});
    server.patch(kPlayer, R"({"troops": {"21000": 30}})");
    logIn();
    server.arrangeOpponent(kPlayer, kVictim);
    AIFactory::getInstance()->swift2war(WarType::Raid, "");
    waitForBattlefield();

    // Looked up before any troops land, so the hero has to stand in the town from the start of the
    // raid.
    auto* defender = dynamic_cast<SoldierBase*>(troops().getAnAiByCode(kGuanPing, Side::Defender));
    ASSERT_TRUE(defender) << "no stationed hero in the raided town";
    const CPosition landing = freeCellTowards({20, 40});
    deploy(Code::Knifer, landing.column, landing.row, 10);
    await(
        "the hero's first blow at a raider",
        [defender] {
            const BaseAI* target = defender->getTarget();
            return target && target->getSide() == Side::Attacker && target->getHp() < target->getMaxHp();
        },
        120);
    saveShot("hero-defends-raid");
    waitForResult();
    goHome();
    expectSameAfterLogin();
}
