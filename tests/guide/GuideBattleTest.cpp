#include "guide/Newcomer.h"
#include "net/Database.h"
#include "scene/BarrackResultLayer.h"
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
    const heroWarResult shown = screen->outcome().heroes.front();
    EXPECT_GT(shown.exp, 0);
    EXPECT_TRUE(findText(fmt::format("Lv{}", shown.level)));
    const auto progressOfTheHero = [&] {
        const _HeroDtoData* hero = AIUtil::findHeroDto(shown.code, true, false);
        return hero ? std::pair{hero->level, hero->exp} : std::pair{0, 0};
    };
    const auto learnt = progressOfTheHero();
    EXPECT_EQ(learnt.first, shown.level);

    playToTask(GuideTask::kUpgradeTownHall);
    EXPECT_EQ(progressOfTheHero(), learnt);
    logInAgain();
    EXPECT_EQ(progressOfTheHero(), learnt);
}
