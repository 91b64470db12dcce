/*
 * Plays a newcomer through the guide's second battle and compares the result screen with the
 * player's data, both while play goes on and after a new login. One test follows the hero's level
 * and experience; the other enters the battle again and expects the same snapshot as before it.
 */
#include "guide/Newcomer.h"
#include "net/Database.h"
#include "scene/BarrackResultLayer.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"

// The guide's second battle is the first that a hero fights in.
TEST_F(Newcomer, TheHeroKeepsTheLevelThatTheGuidesBattleShowed) {
    logIn(kNewcomer);
    playToTask(GuideTask::kSecondBattle);
    const BarrackResultLayer* screen = nullptr;
    playUntil("the result of the second battle", [&] {
        screen = find<BarrackResultLayer>();
        return screen && screen->getBackButton();
    });
    saveShot("guide-battle-result");
    ASSERT_EQ(screen->outcome().heroes.size(), 1u);
    // A copy, because play goes on past the screen that owns the outcome while the lambda below
    // still reads the code.
    const heroWarResult shown = screen->outcome().heroes.front();
    EXPECT_GT(shown.exp, 0);
    EXPECT_TRUE(findText(fmt::format("Lv{}", shown.level)));
    const auto progressOfTheHero = [&] {
        const _HeroDtoData* hero = AIUtil::findHeroDto(shown.code, true, false);
        // A hero not found reads as 0, 0, so the level check fails instead of a null pointer being
        // read.
        return hero ? std::pair{hero->level, hero->exp} : std::pair{0, 0};
    };
    const auto learnt = progressOfTheHero();
    EXPECT_EQ(learnt.first, shown.level);

    playToTask(GuideTask::kUpgradeTownHall);
    EXPECT_EQ(progressOfTheHero(), learnt);
    logInAgain();
    EXPECT_EQ(progressOfTheHero(), learnt);
}

// Each of the guide's battles pays once: won again, it shows nothing won, as the server pays nothing.
TEST_F(Newcomer, AGuideBattleWonAgainShowsNothingWon) {
    constexpr int kSecondStage = 71002;
    logIn(kNewcomer);
    playToTask(GuideTask::kUpgradeTownHall);
    settle();
    // Taken once the guide is past this battle, so its one payment is already counted and a second
    // would show as a difference.
    const std::vector<std::string> before = snapshot();

    // As if the guide led the player into its battle once more.
    vars().m_currentTask = GuideTask::kSecondBattle;
    vars().m_currentStep = 0;
    AIFactory::getInstance()->swift2war(WarType::Campaign, kSecondStage);
    const BarrackResultLayer* screen = nullptr;
    playUntil("the result", [&] {
        screen = find<BarrackResultLayer>();
        return screen && screen->getBackButton();
    });
    // A hero took part and stars were won, so the empty lists below mean an unpaid victory, not a
    // defeat or a battle without heroes.
    EXPECT_EQ(troops().m_attackHeroes.size(), 1u);
    saveShot("guide-battle-won-again");
    const BarrackResultLayer::Outcome& shown = screen->outcome();
    EXPECT_GT(shown.stars, 0);
    EXPECT_EQ(std::tuple(shown.silver, shown.food), std::tuple(0, 0));
    EXPECT_TRUE(shown.drops.empty());
    EXPECT_TRUE(shown.heroes.empty());
    goHome();
    settle();
    EXPECT_EQ(snapshot(), before);
    expectSameAfterLogin();
}
