/*
 * Runs the guides that lead a player to a building and checks which building ends up selected, or
 * which hint and window appear in its place. Every test starts from a fresh login and goes through
 * one helper, which runs a guide, lets the game play on and reads the selection.
 */
#include "pub/Util.h"
#include "social/ShopMainDisplay.h"
#include "support/game/Journey.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/Building.h"

namespace {

class BuildingGuides : public Journey {
protected:
    void SetUp() override { logIn(); }

    int codeSelectedBy(const std::function<void()>& guide) {
        guide();
        // The selection is read after three seconds of play, so that the guide can finish; 0
        // stands for no selection.
        advance(3);
        const auto* selected = Util::getBuildingSelected(true);
        return selected ? selected->getCode() : 0;
    }
};

TEST_F(BuildingGuides, TheBuildingAskedForIsSelected) {
    EXPECT_EQ(codeSelectedBy([] { ShowUtil::unitSelectedGuide(Code::Juyitang); }), Code::Juyitang);
    // With code 0 the guide chooses the building itself, by the kind given or by the default kind.
    EXPECT_TRUE(
        Const::isObstaclesBuilding(codeSelectedBy([] { ShowUtil::unitSelectedGuide(0, GuideKind::ClearObstacle); })));
    EXPECT_TRUE(Const::isCanAtkBuilding(codeSelectedBy([] { ShowUtil::unitSelectedGuide(0); })));
}

TEST_F(BuildingGuides, ABuildingThatTheTownLacksLeadsToTheShop) {
    EXPECT_EQ(codeSelectedBy([] { ShowUtil::unitSelectedGuide(0, GuideKind::Research); }), 0);
    EXPECT_TRUE(findText(tr("task.nobuilding.tobuild.one", Util::aiCode2Name(Code::Lab)))) << shownTexts();
    EXPECT_TRUE(Navigator::find<ShopMainDisplay>());
}

TEST_F(BuildingGuides, FinishNowCopesWithNoWorkAndWithAnObstaclesFewCommands) {
    EXPECT_EQ(codeSelectedBy([] { ShowUtil::finishedAtOnceGuide(); }), 0);
    EXPECT_TRUE(findText(tr("task.nobuilding.upgrading")));

    // The same guide found no work above. An upgrade time on the obstacles gives it some, and it
    // must then select one of them.
    for (auto* candidate : troops().getChildrenBuilding()) {
        if (Const::isObstaclesBuilding(candidate->getCode())) candidate->setUpgradeFinishedTime(600);
    }
    EXPECT_TRUE(Const::isObstaclesBuilding(codeSelectedBy([] { ShowUtil::finishedAtOnceGuide(); })));
}

}  // namespace
