#include "data/rules/GuideAllowance.h"
#include "support/game/WireClient.h"

namespace {

constexpr uint64_t kLocalId = uint64_t{1'718'762'400} << 32 | 0x1'0001;

// A new account, still in the guide.
class ServerGuide : public ServerTest {
protected:
    reply::Player record() { return client.current<reply::Player>(); }

    WireClient client{server, "ann"};
};

TEST_F(ServerGuide, LendsSilverAndFoodUpToWhatItKeepsAndNoYuanbao) {
    server.patch("ann", R"({"silver": 0, "food": 0, "gold": 0})");
    const uint64_t hall = client.building(Code::TownHall).uid;
    ASSERT_GT(row(Code::TownHall, 2).buildCost, GuideAllowance::kFloor);
    EXPECT_EQ(client.send(request::UpgradeBuilding{hall}), ErrorId::NoResources);
    EXPECT_EQ(client.send(request::UnlockResearch{Code::Pikka, 1}), ErrorId::NoResources);
    EXPECT_EQ(client.building(Code::TownHall).underConstruction, 0);

    ASSERT_LE(row(Code::Farm, 1).buildCost, GuideAllowance::kFloor);
    EXPECT_EQ(client.send(request::PlaceBuilding{Code::Farm, 14, 22, kLocalId}), ErrorId::None);
    const PlayerDto after = client.player();
    EXPECT_EQ(after.m_silver, GuideAllowance::kFloor);
    EXPECT_EQ(after.m_gold, 0);
}

TEST_F(ServerGuide, ItsSavedProgressOnlyMovesOn) {
    client.send(request::SaveGuide{0, 5, 2, "note"});
    client.send(request::SaveGuide{0, 3, 0, "note"});
    EXPECT_EQ(record().guideTask, 5);

    client.send(request::SaveGuide{1, 14, 0, "note"});
    client.send(request::SaveGuide{0, 14, 1, "note"});
    EXPECT_EQ(record().guideFinished, 1);
}

}  // namespace
