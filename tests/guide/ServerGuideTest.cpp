/*
 * Checks the server's own rules for an account still in the guide, through a wire client and
 * without a game screen. They cover what the guide lends, which constructions a login finishes,
 * and that saved progress does not go back. Each test patches the stored account, sends requests
 * and reads the state that comes back. A new WireClient stands for a new login.
 */
#include <functional>

#include "data/rules/GuideAllowance.h"
#include "support/game/WireClient.h"

namespace {

// The shift binds before the bitwise or, so the first number fills the upper 32 bits and 0x10001
// the lower ones. The client names a new building with this id, and the tests find it under the
// same id afterwards.
constexpr uint64_t kLocalId = uint64_t{1'718'762'400} << 32 | 0x1'0001;

// A new account, still in the guide.
class ServerGuide : public ServerTest {
protected:
    reply::Player record() { return client.current<reply::Player>(); }

    WireClient client{server, "ann"};
};

TEST_F(ServerGuide, LendsSilverAndFoodUpToWhatItKeepsAndNoYuanbao) {
    // With every stock at zero, whatever can be paid for below is paid by the guide.
    server.patch("ann", R"({"silver": 0, "food": 0, "gold": 0})");
    const uint64_t hall = client.building(Code::TownHall).uid;
    // Guards the premise of the refusal: if the hall's price fell to the floor or below, the guide
    // would lend it.
    ASSERT_GT(row(Code::TownHall, 2).buildCost, GuideAllowance::kFloor);
    EXPECT_EQ(client.send(request::UpgradeBuilding{hall}), ErrorId::NoResources);
    EXPECT_EQ(client.send(request::UnlockResearch{Code::Pikka, 1}), ErrorId::NoResources);
    EXPECT_EQ(client.building(Code::TownHall).underConstruction, 0);

    ASSERT_LE(row(Code::Farm, 1).buildCost, GuideAllowance::kFloor);
    EXPECT_EQ(client.send(request::PlaceBuilding{Code::Farm, 14, 22, kLocalId}), ErrorId::None);
    const PlayerDto after = client.player();
    // The stock is filled up again after the spend, so it ends at the full floor and not at the
    // floor less the farm's price.
    EXPECT_EQ(after.m_silver, GuideAllowance::kFloor);
    EXPECT_EQ(after.m_gold, 0);
}

// The guide cannot be resumed in the middle of its own constructions, so a login finishes those; any other runs its
// time, however long the guide stays open.
TEST_F(ServerGuide, ALoginFinishesOnlyTheGuidesOwnConstructions) {
    const uint64_t hall = client.building(Code::TownHall).uid;
    const uint64_t stones = client.building(Code::FirstObstacle).uid;
    // Builds a job for the table. The inner lambda copies the level and the id, as it runs after
    // this call has returned.
    const auto upgradeHallFrom = [&](int level) {
        return [=, this](WireClient& player) {
            server.setLevel("ann", Code::TownHall, level);
            EXPECT_EQ(player.send(request::UpgradeBuilding{hall}), ErrorId::None);
            return hall;
        };
    };
    const struct {
        std::string what;
        std::function<uint64_t(WireClient&)> start;
        // The level an upgrade starts from decides: the hall from 1 to 2 is the guide's own, while
        // from 2 to 3 or from 12 to 13 it runs its time.
        bool finished;
    } kJobs[] = {
        {"the town hall from 12 to 13", upgradeHallFrom(12), false},
        {"the town hall from 1 to 2", upgradeHallFrom(1), true},
        {"the town hall from 2 to 3", upgradeHallFrom(2), false},
        {"a new silver mine",
         [](WireClient& player) {
             EXPECT_EQ(player.send(request::PlaceBuilding{Code::SilverMine, 14, 22, kLocalId}), ErrorId::None);
             return kLocalId;
         },
         true},
        {"an obstacle's removal",
         [=](WireClient& player) {
             EXPECT_EQ(player.send(request::StartObstacleRemoval{stones}), ErrorId::None);
             return stones;
         },
         false},
    };
    for (const auto& job : kJobs) {
        SCOPED_TRACE(job.what);
        // Refilled for each job, so that a refusal cannot come from an empty stock.
        server.patch("ann", R"({"silver": 100000000, "food": 100000000})");
        WireClient before(server, "ann");
        const uint64_t id = job.start(before);
        const _BuildingDtoData started = before.building(id);
        ASSERT_EQ(started.underConstruction, 1);

        // This second login is the event under test; the job was started through the first client.
        WireClient after(server, "ann");
        const _BuildingDtoData found = after.building(id);
        EXPECT_EQ(found.underConstruction, job.finished ? 0 : 1);
        // A finished hall that started at 1 is found at 2; a running one keeps its level until its
        // time is up.
        EXPECT_EQ(found.level, started.level + (job.finished ? 1 : 0));
        if (job.finished) continue;
        // The login must not restart the clock of a job that goes on.
        EXPECT_EQ(found.stateTime, started.stateTime);
        // The builder is wanted for the next.
        if (Const::isObstaclesBuilding(found.code)) {
            after.send(request::CancelObstacleRemoval{id});
        } else {
            after.send(request::CancelUpgrade{id});
        }
        // Stops here if the builder is still busy, because the next job would then fail for the
        // wrong reason.
        ASSERT_EQ(after.building(id).underConstruction, 0);
    }
}

TEST_F(ServerGuide, ItsSavedProgressOnlyMovesOn) {
    client.send(request::SaveGuide{0, 5, 2, "note"});
    // Task 3 arrives after task 5 and must not replace it.
    client.send(request::SaveGuide{0, 3, 0, "note"});
    EXPECT_EQ(record().guideTask, 5);

    client.send(request::SaveGuide{1, 14, 0, "note"});
    // The finished flag likewise stays at 1 when a later save says 0.
    client.send(request::SaveGuide{0, 14, 1, "note"});
    EXPECT_EQ(record().guideFinished, 1);
}

}  // namespace
