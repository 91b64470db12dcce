/*
 * Sets up a town with every army building and gives tests the taps, lookups and waits to work it
 * through the client's windows. A test calls enter first, then open for a building, and then finds
 * tiles, queue icons and buttons in the window. The buildings are looked up afresh on each call,
 * so the helpers still serve after a new login. One helper logs in again and compares the queues
 * before and after.
 */
#pragma once

#include "army/Arm.h"
#include "army/ArmTrain.h"
#include "army/ArmyWindow.h"
#include "pub/Tags.h"
#include "scene/Navigator.h"
#include "town/StagedTown.h"
#include "units/buildings/Barrack.h"
#include "units/buildings/Lab.h"
#include "units/buildings/Spell.h"

// A town with a barracks (queue of 30), a camp (20), a spell forge (3) and a lab, whose player has bought the archer,
// the ram and two more spells.
class ArmyTown : public StagedTown {
protected:
    using Queue = std::vector<ValuePair>;

    static constexpr int kFood = 15'000;
    // Also written as a plain number in the patch of enter, so the two must change together.
    static constexpr int kYuanbao = 1000;

    void enter(const std::string& patch = "{}", int food = kFood, int campLevel = 1) {
        server.patch(kPlayer,
                     R"({"gold":1000,"troops":null,"lab":{"unlocked":{"21001":1,"22000":1,"31001":1,"31002":1}}})");
        // The caller's patch comes second, on top of the common one, and both come before the
        // login that loads the player.
        server.patch(kPlayer, patch);
        logInWith({{Code::Barrack, {20, 20}, 3},
                   {Code::Camp, {26, 20}, campLevel},
                   {Code::SpellForge, {20, 26}, 3},
                   {Code::Lab, {15, 20}, 2},
                   {Code::FoodStorage, {20, 15}, 6},
                   {Code::WomanHouse, {26, 26}}},
                  500, food);
    }

    static Barrack& barrack() { return *building<Barrack>(Code::Barrack); }
    static Spell& forge() { return *building<Spell>(Code::SpellForge); }
    static Lab& lab() { return *building<Lab>(Code::Lab); }
    static ArmyWindow* window() { return Navigator::find<ArmyWindow>(); }
    // Asks before indexing, since indexing a map would add an entry for a code that is absent.
    static int held(int code) { return vars().m_troopCounts.contains(code) ? vars().m_troopCounts[code] : 0; }
    static int cost(int code) { return TrainingBuilding::playerRow(code).training.amount; }

    void open(int code) {
        advance(2);  // a command button rests between clicks
        if (!building(code)->isSelected()) tapBuilding(building(code));
        // Any code other than the barracks and the lab is taken for the spell forge.
        tapKey(code == Code::Barrack ? "btn.trainning" : code == Code::Lab ? "btn.labing" : "btn.spell");
        await("the window", [] { return window() != nullptr; });
        advance(0.6f);
    }

    void closeWindow() {
        tapPicture("com_close.png");
        await("the window to close", [] { return !window(); });
    }

    // Slowly enough not to count as a double tap.
    void press(Node* node) {
        tap(node);
        advance(0.6f);
    }

    Node* tile(int code) {
        const auto found = findAll([code](Node* node) {
            const auto* arm = dynamic_cast<Arm*>(node);
            return arm && arm->getCode() == code;
        });
        // Throws with the code, so that a missing tile ends the test with a clear message and not
        // with a null node in a later tap.
        if (found.empty()) throw std::runtime_error(fmt::format("no tile of {}", code));
        return found.front();
    }
    Node* queueIcon(size_t position) {
        // Counts from 0 in the order in which the nodes are found; a position beyond the last icon
        // throws.
        return findAll([](Node* node) { return dynamic_cast<ArmTrain*>(node) != nullptr; }).at(position);
    }
    Node* finishButton() { return findTag(TrainingTag::kFinishButton, window()); }

    // As a minimised window: the game stands still while the clock goes on, and takes up its frames where it left them.
    void minimise(int64_t seconds) {
        Director::get().enterBackground();
        jumpClock(seconds);
        Director::get().enterForeground();
        frames(2);
    }

    void holdUntil(Node* node, const std::function<bool()>& enough) {
        // The touch stays down while the condition is awaited, and is lifted only afterwards.
        touchDown(centreOf(node));
        await("the held button", enough, 5);
        touchUp();
        frames(2);
    }

    // The server may be a second apart from the client.
    void expectSameQueuesAfterLogin() {
        advance(0.6f);
        lab().initCanTrainQueue();
        // These must be equal after the login. The times left are kept apart because they go on
        // running during it.
        const auto queues = [] {
            return std::tuple(barrack().m_trainQueue, barrack().m_stopFlag, forge().m_produceQueue,
                              forge().m_spellSpace, lab().m_researching, lab().m_researchList);
        };
        const auto times = [] {
            return std::array{barrack().m_trainLeftTime, forge().m_trainLeftTime, lab().m_researchLeftTime};
        };
        const auto queuesBefore = queues();
        const auto timesBefore = times();
        // Only the barracks has a speed factor here; the forge and the lab count at the clock's
        // pace.
        const std::array speeds{barrack().getSpeedUpTimes(), 1, 1};
        const int64_t start = Clock::seconds();
        expectSameAfterLogin();
        EXPECT_EQ(queues(), queuesBefore);
        const std::array running{barrack().currentJob(), forge().currentJob(), lab().currentJob()};
        for (size_t i = 0; i < running.size(); ++i) {
            // An idle queue must not have moved. A running barracks at speed 2 that took 10
            // seconds to log in should have 20 less on its countdown, give or take 6.
            const auto passed = running[i] ? (Clock::seconds() - start) * speeds[i] : 0;
            EXPECT_NEAR(times()[i], timesBefore[i] - passed, 3 * speeds[i]) << "queue " << i;
        }
    }
};

// GoogleTest's hook for showing a value in a failure message: the pair 21001 and 5 is written as
// "21001 x 5".
inline void PrintTo(const ValuePair& pair, std::ostream* out) {
    *out << pair.first << " x " << pair.second;
}
