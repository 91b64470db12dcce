#include "data/rules/GuideAllowance.h"
#include "data/tables/Infos.h"
#include "guide/Newcomer.h"
#include "pub/Util.h"
#include "scene/BarrackResultLayer.h"
#include "scene/Navigator.h"

namespace {

constexpr int kFirstStage = 71001;

// Where the first stock to fill its storages did so, or nothing.
std::string fullStock() {
    for (const int type : {ResourceType::Silver, ResourceType::Food}) {
        const bool silver = type == ResourceType::Silver;
        const int held = silver ? playerDto().m_silver : playerDto().m_food;
        const int room = Util::getTotalStroageAmount(silver ? Code::SilverStorage : Code::FoodStorage, type);
        if (held >= room) {
            return fmt::format("{} {} of {} in task {}, step {}", silver ? "silver" : "food", held, room,
                               Vars::getInstance()->m_currentTask, Vars::getInstance()->m_currentStep);
        }
    }
    return "";
}

}  // namespace

// A full storage loses what comes to it, so a new town must have room for every victory's spoils and the new mine's
// silver until its Treasury and Granary stand.
TEST_F(Newcomer, ANewTownHasRoomForAllThatTheGuideGives) {
    logIn(kNewcomer);
    std::string filled;
    const auto watching = [&](const std::function<bool()>& reached) {
        return [&filled, reached] {
            if (filled.empty()) filled = fullStock();
            return reached();
        };
    };
    const BarrackResultLayer* result = nullptr;
    playUntil("the first victory's result", watching([&] {
                  result = find<BarrackResultLayer>();
                  return result && result->getBackButton();
              }));
    saveShot("guide-first-victory");
    const _PveCheckpointsData& stage = infos().pveCheckpointsInfo->getPveCheckpointsData(kFirstStage);
    ASSERT_GT(stage.silver, 0);
    EXPECT_EQ(result->outcome().silver, stage.silver);
    EXPECT_EQ(result->outcome().food, stage.food);
    EXPECT_FALSE(result->outcome().lost.any());
    EXPECT_FALSE(findText(tr("barrackres.storesFull")));

    playUntil("the end of the guide",
              watching([this] { return !vars().m_flagBeginner && find<NewGuideTouchHandle>(); }));
    EXPECT_EQ(filled, "");
    expectSameAfterLogin();
}

// The guide lends what its steps cost: a spend leaves silver and food at its allowance at least, on the client as on
// the server, whether the stock paid it all or the rest was bought.
TEST_F(Newcomer, ASpendDuringTheGuideLeavesBothEndsTheAllowance) {
    struct Spend {
        int task;
        int code;  // of what the task builds
        int food;  // before the spend
    };
    // The hero camp costs 150 food, the silver mine 90.
    constexpr Spend kSpends[] = {{GuideTask::kBuildHeroCamp, Code::HeroCamp, 250},
                                 {GuideTask::kBuildMine, Code::SilverMine, 40}};
    logIn(kNewcomer);
    for (const auto& [spendingTask, code, food] : kSpends) {
        SCOPED_TRACE(fmt::format("task {} with {} food", spendingTask, food));
        playToTask(spendingTask);
        server.patch(kNewcomer, fmt::format(R"({{"food": {}}})", food));
        logInAgain();
        playUntil("the spend", [&] { return task() > spendingTask || Navigator::hasValidateBoxing(); });
        const bool isShort = food < infos().buildingsInfo->getBuildingModelData(code, 1).buildCost;
        ASSERT_EQ(Navigator::hasValidateBoxing(), isShort) << shownTexts();
        if (isShort) confirm(fmt::format("guide-buys-food-{}", spendingTask));
        playToTask(spendingTask + 1);
        settle();
        EXPECT_EQ(player().m_food, GuideAllowance::kFloor);
        expectSameAfterLogin();
    }
}
