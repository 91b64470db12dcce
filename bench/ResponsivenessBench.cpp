// How long the player waits: for a panel, and for the local server.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/host/Surface.h"
#include "pub/Tags.h"
#include "scene/Navigator.h"
#include "support/game/Journey.h"
#include "support/game/WireClient.h"
#include "ui/MainUILayer.h"
#include "units/Building.h"

namespace {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Draws every frame, and remembers the slowest.
class Stopwatch : public Journey {
public:
    void TestBody() override {}

    // The slowest frame from the press until what it opens has come to rest. A finger's tap holds the button down
    // for about a tenth of a second.
    double slowestFrameAfterTapping(Node* button) {
        constexpr int kFramesHeld = 6;
        const Vec2 point = centreOf(button);
        double slowest = 0;
        const auto time = [&](const std::function<void()>& frame) {
            slowest = std::max(slowest, millisecondsOf(frame));
        };
        time([&] {
            touchDown(point);
            drawnFrame();
        });
        for (int frame = 1; frame < kFramesHeld; ++frame) time([&] { drawnFrame(); });
        time([&] {
            touchUp();
            drawnFrame();
        });
        for (int frame = 0; frame < 60; ++frame) time([&] { drawnFrame(); });
        Navigator::closeAll();
        advance(2.5f);
        return slowest;
    }

    void drawnFrame() {
        frames();
        surface().draw();
        surface().finish();
    }
};

// Each panel's first opening, which has its pictures and letters to prepare.
void OpeningPanels(benchmark::State& state) {
    constexpr std::pair<const char*, int> kHudButtons[] = {
        {"war", HudTag::kWar},           {"shop", HudTag::kShop},
        {"tasks", HudTag::kTasks},       {"ranks", HudTag::kRanking},
        {"settings", HudTag::kSettings}, {"activities", HudTag::kActivities},
        {"vip", HudTag::kVip},           {"heroes", HudTag::kRecruit},
        {"arena", HudTag::kArena},       {"reports", HudTag::kWarReports},
        {"invasion", HudTag::kInvasion}, {"bag", HudTag::kBag}};
    Stopwatch game;
    Driver::surface();
    game.logIn(Journey::kVeteran);
    for (int frame = 0; frame < 120; ++frame) game.drawnFrame();
    for (auto _ : state) {
        for (const auto& [name, tag] : kHudButtons) {
            state.counters[name] = game.slowestFrameAfterTapping(Journey::scene().mainUI()->getButton(tag));
        }
    }
}
BENCHMARK(OpeningPanels)->Iterations(1)->Unit(benchmark::kMillisecond);

// Requests of the veteran that the server stores and answers.
void ServerAnswers(benchmark::State& state) {
    LocalServer server;
    server.start();
    WireClient client(server, "veteran");
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(millisecondsOf([&] { client.send(request::ReloadPlayer{}); }));
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(ServerAnswers)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
