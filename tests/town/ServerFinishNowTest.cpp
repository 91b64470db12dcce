/*
 * Checks the paid skipping of waits in training, spells, research, revenge, construction, healing,
 * the arena and invasions. Each wait is described by a Skip: begin starts it and tells its
 * seconds, send pays for it, and waiting tells whether it still runs, so one loop can test them
 * all. They fall into two lists, because in some requests the client names the seconds left, while
 * in others the server goes by its own clock alone. The prices come from TimePrice and
 * FormulaUtil, and kClockSlack is the difference allowed between the two clocks.
 */
#include <functional>

#include "RichTown.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/TimePrice.h"
#include "support/game/WireClient.h"

namespace {

constexpr int kRich = 1'000'000;
constexpr int kRival = 7;
constexpr uint64_t kHurtHero = 20'000'001;
// As many as the first army camp holds.
constexpr int kSoldiers = 20;

// One wait that the player may pay to skip, as the client asks for it.
struct Skip {
    // Shown by SCOPED_TRACE, so that a failure inside a loop tells which wait it belongs to.
    const char* name;
    // Starts the wait and answers the seconds that the server's countdown has left.
    std::function<int()> begin;
    // Sends the request, naming the seconds where the client does; answers its error id.
    std::function<int(int seconds)> send;
    // True until the skip has worked. It reads the state anew at each call, so it can be asked
    // before and after a request.
    std::function<bool()> waiting;
    bool namesSeconds = true;
};

// The members are initialised in the order of their declaration, before the constructor's body
// runs. The client therefore has to come before townHall, which asks it for a uid, and the three
// added buildings exist before the body raises the town hall. The lambdas capture the fixture and
// use these members only when called.
class ServerFinishNow : public ServerTest {
protected:
    ServerFinishNow() {
        stageGrownTown(server, kRich);
        server.patch("ann",
                     fmt::format(R"({{"heroes": [{{"id": {}, "code": 25001, "level": 1, "star": 1}}]}})", kHurtHero));
    }

    void setGold(int gold) { server.patch("ann", fmt::format(R"({{"gold": {}}})", gold)); }
    // For a running queue this field holds the seconds left, not a point in time, which is why
    // begin can return it directly.
    int lastActionTime(uint64_t id) { return client.building(id).lastActionTime; }
    int troops(int code) { return client.troops(code); }

    WireClient client{server, "ann"};
    const uint64_t townHall = client.building(Code::TownHall).uid;
    const uint64_t barrack = server.addBuilding("ann", Code::Barrack, 3);
    const uint64_t forge = server.addBuilding("ann", Code::SpellForge, 4);
    const uint64_t lab = server.addBuilding("ann", Code::Lab, 3);

    const std::vector<Skip> namedSkips = {
        {"training",
         [&] {
             client.send(request::TrainSoldiers{barrack, Code::Knifer, kSoldiers});
             return lastActionTime(barrack);
         },
         [&](int seconds) {
             return client.send(request::FastTrainSoldiers{barrack, seconds});
         },
         [&] { return troops(Code::Knifer) == 0; }},
        {"spells",
         [&] {
             client.send(request::ProduceSpell{forge, Code::RockSpell});
             return lastActionTime(forge);
         },
         [&](int seconds) {
             return client.send(request::FastProduceSpells{forge, seconds});
         },
         [&] { return troops(Code::RockSpell) == 0; }},
        {"research",
         [&] {
             client.send(request::StartResearch{Code::Knifer});
             // The research has just begun, so all of the time in the table's row for level 1 is
             // left.
             return infos().soldierInfo->getSoldierModelData(Code::Knifer, 1).upgradeTimeS;
         },
         [&](int seconds) {
             return client.send(request::FastFinishResearch{Code::Knifer, seconds});
         },
         [&] { return client.current<reply::ResearchLevels>().items.at(0).level == 1; }},
        {"revenge",
         [&] {
             // The lock is written straight into the player's record, an hour ahead by the
             // server's clock, so no raid has to be played.
             server.patch("ann", fmt::format(R"({{"revengeLocks": {{"{}": {}}}}})", kRival, server.now() + 3600));
             return 3600;
         },
         [&](int seconds) {
             return client.send(request::FastRevenge{kRival, seconds});
         },
         [&] { return server.player("ann").find("revengeLocks") != std::string::npos; }},
    };

    const std::vector<Skip> clockedSkips = {
        {"construction",
         [&] {
             client.send(request::UpgradeBuilding{townHall});
             // stateTime is the moment of completion, so the current time is taken off to get the
             // seconds left.
             return client.building(townHall).stateTime - static_cast<int>(server.now());
         },
         [&](int) { return client.send(request::FastFinishBuilding{townHall}); },
         [&] { return client.building(townHall).level == 12; }, false},
        {"heal",
         [&] {
             server.patch("ann", fmt::format(R"({{"heroes": [{{"id": {}, "code": 25001, "level": 1, "star": 1,
                 "healEndTime": {}}}]}})",
                                             kHurtHero, server.now() + 3600));
             return 3600;
         },
         [&](int) { return client.send(request::CureHero{kHurtHero}); },
         [&] { return client.current<reply::Heroes>().items.at(0).healEndTime != 0; }, false},
        {"arena",
         [&] {
             server.patch("ann", fmt::format(R"({{"arena": {{"coolDownEnd": {}}}}})", server.now() + 600));
             return 600;
         },
         [&](int) { return client.send(request::ArenaOpponents{1}); },
         [&] { return client.player().m_competitionCD != 0; }, false},
        {"invasion",
         [&] {
             server.patch("ann", fmt::format(R"({{"campaign": {{"invasionTime": {}}}}})", server.now() + 7200));
             return 7200;
         },
         [&](int) { return client.send(request::InvasionStart{}); },
         [&] { return client.player().m_evilInvadeTime > server.now(); }, false},
    };
};

TEST_F(ServerFinishNow, NoWaitIsSkippedWithoutTheYuanbaoItCosts) {
    // The list holds pointers, so the vectors and their functions are not copied.
    for (const std::vector<Skip>* skips : {&namedSkips, &clockedSkips}) {
        for (const Skip& skip : *skips) {
            SCOPED_TRACE(skip.name);
            const int seconds = skip.begin();
            ASSERT_GT(seconds, kClockSlack);
            // One yuanbao below the least price that the server accepts, so the refusal is tested
            // right at its edge.
            const int gold = TimePrice::least(seconds) - 1;
            setGold(gold);
            EXPECT_EQ(skip.send(seconds), ErrorId::NoResources);
            EXPECT_TRUE(skip.waiting());
            EXPECT_EQ(client.player().m_gold, gold);
        }
    }
}

TEST_F(ServerFinishNow, AClientMayNameAFewSecondsLessThanTheServerCountsButNoFewer) {
    for (const Skip& skip : namedSkips) {
        SCOPED_TRACE(skip.name);
        const int seconds = skip.begin();
        // Naming one second is far below what the server counts, so it is refused before anything
        // is paid.
        EXPECT_EQ(skip.send(1), ErrorId::ClockOutOfStep);
        EXPECT_TRUE(skip.waiting());
        const int gold = client.player().m_gold;
        EXPECT_EQ(skip.send(seconds - kClockSlack), ErrorId::None);
        EXPECT_FALSE(skip.waiting());
        // The price follows the seconds that the client named, not the server's larger count.
        EXPECT_EQ(client.player().m_gold, gold - FormulaUtil::time2Yuanbao(seconds - kClockSlack));
    }
}

// The server prices an upgrade by its own clock; a client a little ahead was asked less, and may have no more.
TEST_F(ServerFinishNow, AConstructionTakesAllTheYuanbaoThatAClientALittleAheadHas) {
    // Relies on construction being the first entry of clockedSkips.
    const Skip& construction = clockedSkips.front();
    int seconds = construction.begin();
    // On to a moment when the price has just gone up.
    int later = seconds;
    while (TimePrice::least(later) == FormulaUtil::time2Yuanbao(later)) --later;
    // Moves the clock until exactly `later` seconds are left. If 100 seconds were left and the
    // search stopped at 95, the server would go on by 5.
    server.advance(seconds - later);
    seconds = later;
    const int asked = TimePrice::least(seconds);
    setGold(asked);
    EXPECT_EQ(construction.send(seconds), ErrorId::None);
    EXPECT_FALSE(construction.waiting());
    EXPECT_EQ(client.player().m_gold, 0);
}

// With VIP a barracks counts ten seconds of work to the second, and its slack is as many more.
TEST_F(ServerFinishNow, AFastQueueHasItsSlackInItsOwnSeconds) {
    server.patch("ann", R"({"vipExp": 60000})");
    client.send(request::TrainSoldiers{barrack, Code::Knifer, kSoldiers});
    server.advance(3);
    const int seconds = lastActionTime(barrack);
    // Four slacks fewer still pass, because at ten seconds of work to the second the queue allows
    // ten of them.
    EXPECT_EQ(client.send(request::FastTrainSoldiers{barrack, seconds - 4 * kClockSlack}), ErrorId::None);
    EXPECT_EQ(troops(Code::Knifer), kSoldiers);
}

}  // namespace
