#include "guide/Newcomer.h"
#include "units/Building.h"
#include "units/soldiers/SoldierBase.h"

namespace {

class DrawOrder : public Newcomer {
protected:
    static SoldierBase* firstHero() {
        const auto& soldiers = troops().allSoldiers();
        const auto found =
            std::ranges::find_if(soldiers, [](const SoldierBase* unit) { return Const::isHero(unit->getCode()); });
        return found == soldiers.end() ? nullptr : *found;
    }

    // The order in which the scene draws the units, as it visits them.
    static bool isDrawnBefore(const Node* unit, const Node* other) {
        const auto order = troops().getChildren();
        return std::ranges::find(order, unit) < std::ranges::find(order, other);
    }
};

// Xu Chu's patrol around his camp takes him along the edge of the Town Hall's platform, in front of it and behind it.
TEST_F(DrawOrder, TheGuidesHeroWalkingBehindTheTownHallIsDrawnBehindItsRoof) {
    logIn(kNewcomer);
    playToTask(GuideTask::kBuildMine);
    SoldierBase* hero = firstHero();
    ASSERT_TRUE(hero);
    const Building* hall = building(Code::TownHall);

    constexpr int kFrames = 90 * 60;
    int framesBehind = 0, framesInFront = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames(1);
        // Depths are whole numbers, so two that lie within a point of each other may come in either order.
        const float behindBy = hero->getPositionY() - hall->getPositionY();
        if (std::abs(behindBy) < 2 || !hero->getBody()->worldBox().intersects(hall->getBody()->worldBox())) continue;
        const bool behind = behindBy > 0;
        ++(behind ? framesBehind : framesInFront);
        ASSERT_EQ(isDrawnBefore(hero, hall), behind)
            << "at " << hero->getPositionX() << ", " << hero->getPositionY() << " after " << frame << " frames";
    }
    EXPECT_GT(framesBehind, 0);
    EXPECT_GT(framesInFront, 0);
}

}  // namespace
