/*
 * Plays the arena and the ranking lists through the game's own screens, with a server whose saved
 * player the tests can patch, command and query. The fixture's helpers open the arena, tap heroes
 * in and out of the line-up and measure where the duel's heroes stand. The tests read results from
 * the client's own data and then log in again, so that a change the server did not keep shows up
 * as a difference. Log in before opening the arena, and open it before reading the line-up or the
 * opponents.
 */
#include "data/rules/Arena.h"
#include "modes/CPTIntroductions.h"
#include "modes/Competition.h"
#include "modes/DetailPanel.h"
#include "modes/GloryDescribe.h"
#include "modes/RankItem.h"
#include "modes/RankListPanel.h"
#include "modes/RankUtil.h"
#include "modes/SetHeroPanel.h"
#include "pub/SimpleProcessBar.h"
#include "scene/BattleLoading.h"
#include "support/game/RaidJourney.h"
#include "ui/Ui.h"
#include "units/soldiers/SoldierBase.h"

namespace {

class ArenaJourney : public RaidJourney {
protected:
    void press(std::string_view key) {
        tapKey(key);
        advance(0.8f);
    }

    // Waits for the challenge button rather than a fixed time, as callers read the opponents and
    // the line-up straight afterwards.
    void openArena() {
        tapHud(HudTag::kArena);
        await("the opponents", [this] { return findText(tr("competition.challenge")) != nullptr; });
    }

    // The order of the codes matters: callers compare whole vectors, so the same heroes in another
    // order count as a different line-up.
    static std::vector<int> lineUp() {
        std::vector<int> codes;
        for (const _HeroDtoData& hero : database().competitionHeros) codes.push_back(hero.code);
        return codes;
    }

    // A placed hero's portrait is drawn before the one in the list below.
    void tapPortrait(int code, bool placed) {
        const std::string picture = fmt::format("logo-normal-{}.png", code);
        const auto portraits =
            findAll([&](Node* node) { return node->pictureName() == picture; }, find<SetHeroPanel>());
        // A failed assertion here leaves this helper alone; the calling test runs on.
        ASSERT_FALSE(portraits.empty());
        const auto byHeight = [](const Node* node) { return centreOf(node).y; };
        // Height grows upwards, so the highest match is the placed portrait and the lowest is the
        // one in the list. With a single match both choices tap the same portrait.
        tap(placed ? std::ranges::max(portraits, {}, byHeight) : std::ranges::min(portraits, {}, byHeight));
        advance(0.6f);
    }

    // Each hero of the duel stands inside the window, its level bar clear of the caption and, once the battle
    // runs, of the clock.
    void expectHeroesInView() {
        const Rect window({}, winSize());
        // The caption comes first because the assertion below looks at the front element. The
        // clock joins only when it is on screen, so the same helper serves before and during the
        // fight.
        std::vector<Node*> above{findText(tr("hero.pk.tip"))};
        if (Node* clock = findTextContaining(tr("fight.end.DJS"))) above.push_back(clock);
        ASSERT_TRUE(above.front()) << shownTexts();
        const auto heroes = findAll([](Node* node) {
            const auto* unit = dynamic_cast<SoldierBase*>(node);
            return unit && unit->isHeroic();
        });
        // Both sides are counted, hence twice the team size. A missing hero would otherwise pass
        // unnoticed, since the loop checks just those it is given.
        ASSERT_EQ(std::ssize(heroes), 2 * Arena::kTeamSize);
        for (const Node* node : heroes) {
            const auto* hero = static_cast<const SoldierBase*>(node);
            // The zero point of the hero's own space is taken as its feet and turned into window
            // coordinates.
            const Vec2 feet = hero->convertToWorldSpace({});
            const Rect bar = hero->getHpBar()->worldBox();
            EXPECT_TRUE(window.contains(feet)) << "feet at " << feet.x << ", " << feet.y;
            // Two opposite corners are enough to show that an upright rectangle lies inside
            // another.
            EXPECT_TRUE(window.contains(bar.origin()) && window.contains({bar.right(), bar.top()}))
                << "bar at " << bar.x << ", " << bar.y;
            for (const Node* text : above) {
                EXPECT_FALSE(bar.intersects(text->worldBox())) << "bar at " << bar.x << ", " << bar.y;
            }
        }
    }
};

TEST_F(ArenaJourney, ALineUpIsKeptOnlyWhenSaved) {
    logIn(kVeteran);
    openArena();
    saveShot("arena");
    std::vector<int> team = lineUp();
    ASSERT_EQ(std::ssize(team), Arena::kTeamSize);

    press("competition.adjust");
    tapPortrait(team[0], true);
    saveShot("arena-line-up");
    tapPicture("com_back.png");
    advance(0.6f);
    confirm("arena-line-up-unsaved");
    // The hero was taken out on the panel, but leaving without saving must bring the old team back
    // unchanged.
    EXPECT_EQ(lineUp(), team);

    press("competition.adjust");
    tapPortrait(team[0], true);
    // A hero put back joins at the end, so a team of A, B, C becomes B, C, A. The rotation by one
    // below builds that same order.
    tapPortrait(team[0], false);
    press("setHero.save");
    std::ranges::rotate(team, team.begin() + 1);
    EXPECT_EQ(lineUp(), team);
    logInAgain();
    openArena();
    EXPECT_EQ(lineUp(), team);
}

TEST_F(ArenaJourney, AShortLineUpIsSavedOnlyAfterAWarning) {
    logIn(kVeteran);
    openArena();
    std::vector<int> team = lineUp();
    press("competition.adjust");
    tapPortrait(team[0], true);
    press("setHero.save");
    confirm("arena-line-up-short");
    // The first hero was taken out and nobody took the place, so the others move up in their old
    // order.
    team.erase(team.begin());
    EXPECT_EQ(lineUp(), team);
    logInAgain();
    openArena();
    EXPECT_EQ(lineUp(), team);
}

TEST_F(ArenaJourney, AFightCountsStartsACoolDownAndTheCoolDownCanBeBought) {
    logIn(kVeteran);
    openArena();
    tap(findText(database().competitionPlayers.front().name));
    advance(0.8f);
    ASSERT_TRUE(Navigator::find<DetailPanel>());
    saveShot("arena-opponent");
    // A tap near the window's corner, outside the opponent's panel, closes it and leaves the arena
    // open beneath.
    tap({20, 20});
    advance(0.8f);
    ASSERT_TRUE(Navigator::find<Competition>());

    press("competition.challenge");
    waitForBattlefield();
    advance(1);
    expectHeroesInView();
    advance(5);
    // Makes sure the clock is up, so that the second look at the heroes' bars measures them
    // against it too.
    ASSERT_TRUE(findTextContaining(tr("fight.end.DJS")));
    expectHeroesInView();
    saveShot("arena-fight");
    waitForResult();
    saveShot("arena-result");
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::EndArenaFight)), 1);
    goHome();
    advance(1);
    // The way home may already have reopened the arena; it is opened here just when it has not.
    if (!Navigator::find<Competition>()) openArena();
    EXPECT_TRUE(findText("4/5"));
    saveShot("arena-cool-down");
    press("competition.challenge");
    EXPECT_TRUE(findText(tr("competition.pvpHasCD")));

    const int gold = player().m_gold;
    // The tap lands 46 scaled units below the caption's centre, where the button is, because the
    // caption itself is not the target.
    tap(centreOf(findText(tr("competition.resetNow"))) - Vec2(0, 46 * ui::scale()));
    advance(1);
    EXPECT_LT(player().m_gold, gold);
    EXPECT_TRUE(findText(tr("competition.nextBatch")));
    expectSameAfterLogin();
    EXPECT_EQ(player().m_competitionCD, 0);
    // Buying off the cool-down must not give back the challenge that was spent.
    EXPECT_EQ(player().m_competitionCount, 1);
}

TEST_F(ArenaJourney, LeavingAFightBeforeItBeginsKeepsTheChallengeSpentAndReopensTheArena) {
    logIn(kVeteran);
    openArena();
    press("competition.challenge");
    waitForBattlefield();
    // A deadline of 0 means the fight has not begun. Past that point leaving would be another
    // case, with a different request to the server.
    ASSERT_EQ(troops().m_battleDeadline, 0) << "the fight began at once";
    tapKey("brrackResult.backhome");
    confirm();
    waitUntilHome();
    await("the arena", [] { return Navigator::find<Competition>() != nullptr; });
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::CancelArenaFight)), 1);
    EXPECT_EQ(server.requestCount(static_cast<int>(Request::EndArenaFight)), 0);
    EXPECT_TRUE(findText("4/5"));
    expectSameAfterLogin();
    EXPECT_EQ(player().m_competitionCount, 1);
}

TEST_F(ArenaJourney, SpentChallengesAreBoughtBackAndALostDefenceIsReported) {
    server.patch(kVeteran, R"({"arena": {"challengesToday": 5}})");
    logIn(kVeteran);
    openArena();
    press("competition.challenge");
    EXPECT_TRUE(findText(tr("competition.noChallengeCount")));
    // Zero resets have been bought today, so the button carries the first price.
    tapText(std::to_string(Arena::resetPrice(0)));
    advance(1);
    EXPECT_TRUE(findText("5/5"));

    const int rank = player().m_competitionRank;
    server.command("arenaAttack veteran win");
    press("competition.nextBatch");
    // A larger rank number is a lower place, so the lost defence must raise it.
    EXPECT_GT(player().m_competitionRank, rank);
    press("competition.rules");
    ASSERT_TRUE(Navigator::find<CPTIntroductions>());
    saveShot("arena-rules");
    tapPicture("com_back.png");
    press("pk.record");
    saveShot("arena-reports");
    expectSameAfterLogin();
}

using Rankings = ArenaJourney;

TEST_F(Rankings, EveryListScrollsToItsEndAndARowLeadsToItsTown) {
    logIn(kVeteran);
    tapHud(HudTag::kRanking);
    for (const int tab : {RankTab::Arena, RankTab::Gain, RankTab::War, RankTab::Glory}) {
        SCOPED_TRACE(tab);
        press(fmt::format("RankingListTabSetName.{}", tab));
        const auto& rows = RankUtil::ranking(tab).rows;
        ASSERT_FALSE(rows.empty());
        // Sorted from high to low; neighbours with equal values pass.
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &_RankingDataItem::value));
        saveShot(fmt::format("rankings-{}", tab));
        // One drag for every two rows: a list of 20 gets 10 drags of 250 units.
        for (size_t drags = 0; drags < rows.size() / 2; ++drags) drag({400, 150}, {400, 400});
        advance(2);
        EXPECT_EQ(findAll([](Node* node) { return dynamic_cast<RankItem*>(node); }).size(), rows.size());
    }
    tapPicture("com_info.png");
    advance(0.8f);
    ASSERT_TRUE(Navigator::find<GloryDescribe>());
    saveShot("rankings-glory-rules");
    tapPicture("com_back.png");
    advance(1.5f);

    // Copied, because the name is still needed after the ranking screen has given way to the
    // visited town.
    const std::string leader = RankUtil::ranking(RankTab::Glory).rows.front().name;
    // The search starts at the parent of the leader's name, so the button found is that row's and
    // not another's.
    tap(findPicture("rankList_right_button.png", findText(leader)->getParent()));
    press("Ranking.visit");
    await("the visit", [] { return troops().m_warType == WarType::Visit && !BattleLoading::current(); });
    advance(3);
    saveShot("rankings-visit");
    EXPECT_TRUE(findText(leader));
    tapKey("visit.goHome");
    waitUntilHome();
    expectSameAfterLogin();
}

}  // namespace
