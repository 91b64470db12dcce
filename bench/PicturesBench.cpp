// What the pictures cost a player: the memory that a long game holds, and the first frames of a battle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <map>

#include "engine/host/Surface.h"
#include "pub/Tags.h"
#include "scene/BattleLoading.h"
#include "scene/FightingInterface.h"
#include "scene/FightingItem.h"
#include "scene/FightingSelectedBox.h"
#include "scene/Navigator.h"
#include "support/game/RaidJourney.h"
#include "ui/MainUILayer.h"
#include "units/AIFactory.h"

namespace {

// The panels that the veteran's HUD offers, in the order a player might try them.
constexpr std::pair<const char*, int> kPanels[] = {{"tasks", HudTag::kTasks},     {"events", HudTag::kActivities},
                                                   {"recruit", HudTag::kRecruit}, {"settings", HudTag::kSettings},
                                                   {"bag", HudTag::kBag},         {"ranks", HudTag::kRanking},
                                                   {"arena", HudTag::kArena},     {"packs", HudTag::kFirstCharge}};
constexpr int kCampaignStage = 1001;
constexpr float kWatchedSeconds = 5;
constexpr const char* kStocks = R"({"silver": 9000000, "food": 9000000, "troops": {"21000": 60, "22000": 20}})";

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The veteran's game, every frame drawn by the software renderer as a window would show it.
class DrawnGame : public RaidJourney {
public:
    void TestBody() override {}

    DrawnGame() {
        Driver::surface();
        server.patch(kVeteran, kStocks);
        logIn(kVeteran);
        advance(2);
    }

    // By panel, the slowest frame of its opening from a press held a tenth of a second, if slower than that given.
    void openAndCloseEveryPanel(std::map<std::string, double>& slowest) {
        constexpr int kFramesHeld = 6;
        for (const auto& [name, tag] : kPanels) {
            touchDown(centreOf(scene().mainUI()->getButton(tag)));
            for (int frame = 0; frame < kFramesHeld + 60; ++frame) {
                if (frame == kFramesHeld) touchUp();
                frames();
                slowest[name] = std::max(slowest[name], m_frameMs);
            }
            Navigator::closeAll();
            advance(2);
        }
    }

    // Searches an opponent, sends the first soldiers of the troop bar and gives up after a few seconds.
    void raid() {
        server.patch(kVeteran, kStocks);
        tapHud(HudTag::kWar);
        if (findText(tr("btn.cancel"))) tapKey("btn.cancel");
        tapKey("pve.challengeLabel");
        waitForBattlefield();
        const auto items = scene().fightingInterface()->troopBar()->items();
        if (!items.empty()) {
            const CPosition landing = freeCellTowards({0, 20});
            deploy(items.front()->getCode(), landing.column, landing.row, 10);
        }
        advance(8);
        tapKey(troops().getStar() > 0 ? "retreat.cancel.titleRetreat" : "retreat.cancel.titleSurrender");
        advance(0.6f);
        confirm();
        waitForResult();
        goHome();
    }

    // The frames of the first seconds after the loading screen of a war switch begins to fade, sorted.
    std::vector<double> firstFrames(const std::function<void()>& start) {
        start();
        await("the loading screen", [] { return BattleLoading::current() != nullptr; });
        await("the end of the loading screen", [] {
            const BattleLoading* overlay = BattleLoading::current();
            return !overlay || !overlay->getChildByTag(kLoadingTipTag)->isVisible();
        });
        std::vector<double> times;
        for (int frame = 0; frame < kWatchedSeconds * 60; ++frame) {
            frames();
            times.push_back(m_frameMs);
        }
        std::ranges::sort(times);
        return times;
    }

    void leaveBattle() {
        AIFactory::getInstance()->swiftHome();
        waitUntilHome();
    }

protected:
    // A frame is timed without the wait for the server, which a player's game does on another thread.
    void beforeStep() override {
        RaidJourney::beforeStep();
        m_frameStart = Watch::now();
    }

    void afterStep() override {
        const double stepped = millisecondsSince(m_frameStart);
        RaidJourney::afterStep();
        const auto drawing = Watch::now();
        surface().draw();
        surface().finish();
        m_frameMs = stepped + millisecondsSince(drawing);
    }

private:
    using Watch = std::chrono::steady_clock;
    static double millisecondsSince(Watch::time_point start) {
        return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
    }

    // Hidden once the loading screen begins to fade.
    static constexpr int kLoadingTipTag = 23;
    Watch::time_point m_frameStart;
    double m_frameMs = 0;
};

// The veteran's town, every panel opened and closed, then a raid: once, then ten times more. With the budget of
// pictures that the game sets, or with none, as before there was one.
void MemoryOverLongPlay(benchmark::State& state) {
    DrawnGame game;
    if (state.range(0) == 0) Pictures::setBudget(std::numeric_limits<size_t>::max());
    for (auto _ : state) {
        state.counters["town_MB"] = residentMegabytes();
        std::map<std::string, double> first, again;
        game.openAndCloseEveryPanel(first);
        game.raid();
        state.counters["one_round_MB"] = residentMegabytes();
        double most = 0;
        for (int round = 0; round < 10; ++round) {
            game.openAndCloseEveryPanel(again);
            game.raid();
            most = std::max(most, residentMegabytes());
        }
        state.counters["ten_more_MB"] = most;
        for (const auto& [name, ms] : first) state.counters[name + "_first_ms"] = ms;
        for (const auto& [name, ms] : again) state.counters[name + "_again_ms"] = ms;
    }
}
BENCHMARK(MemoryOverLongPlay)->ArgName("bounded")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// From the town, each timed from the end of its loading screen, drawn: the slowest frame and the median.
void FirstFramesOfBattles(benchmark::State& state) {
    DrawnGame game;
    const auto count = [&](const char* battle, const std::vector<double>& times) {
        state.counters[fmt::format("{}_worst_ms", battle)] = times.back();
        state.counters[fmt::format("{}_median_ms", battle)] = times[times.size() / 2];
    };
    for (auto _ : state) {
        count("raid", game.firstFrames([&] {
            game.tapHud(HudTag::kWar);
            if (game.findText(tr("btn.cancel"))) game.tapKey("btn.cancel");
            game.tapKey("pve.challengeLabel");
        }));
        game.leaveBattle();
        game.advance(9);
        count("campaign", game.firstFrames([] {
            AIFactory::getInstance()->swift2war(WarType::Campaign, std::to_string(kCampaignStage));
        }));
        game.leaveBattle();
        game.advance(9);
        count("invasion", game.firstFrames([] { AIFactory::getInstance()->swift2war(WarType::Invasion, ""); }));
    }
}
BENCHMARK(FirstFramesOfBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
