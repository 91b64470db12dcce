#include "data/rules/GuideAllowance.h"
#include "guide/Newcomer.h"
#include "scene/Navigator.h"

// The guide lends what its steps cost: a spend leaves silver and food at its allowance at least, on the client as on
// the server, whether the stock paid it all or the rest was bought.
TEST_F(Newcomer, ASpendDuringTheGuideLeavesBothEndsTheAllowance) {
    struct Spend {
        int task;
        int food;  // before the spend
    };
    // The hero camp costs 150 food, the silver mine 90.
    constexpr Spend kSpends[] = {{GuideTask::kBuildHeroCamp, 250}, {GuideTask::kBuildMine, 40}};
    logIn(kNewcomer);
    for (const auto& [spendingTask, food] : kSpends) {
        SCOPED_TRACE(fmt::format("task {} with {} food", spendingTask, food));
        playToTask(spendingTask);
        server.patch(kNewcomer, fmt::format(R"({{"food": {}}})", food));
        logInAgain();
        playUntil("the spend", [&] { return task() > spendingTask || Navigator::hasValidateBoxing(); });
        if (Navigator::hasValidateBoxing()) confirm(fmt::format("guide-buys-food-{}", spendingTask));
        playToTask(spendingTask + 1);
        settle();
        EXPECT_EQ(player().m_food, GuideAllowance::kFloor);
        expectSameAfterLogin();
    }
}
