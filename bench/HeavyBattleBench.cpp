#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/host/Surface.h"
#include "raid/HeavyBattle.h"
#include "units/AIFactory.h"

namespace {

// One frame at sixty frames a second, rounded as the counter's name has it.
constexpr double kFrameBudgetMs = 16.7;
// Longer than any loading screen stands.
constexpr int kMostLoadingFrames = 10 * 60;

// What a player meets behind the battle's loading screen, before the first frame of the fight: the map is drawn once,
// and the pictures that the battle may show are prepared and uploaded, one a frame, while nothing moves.
void standLoadingScreen(const std::function<void()>& draw) {
    AIFactory::getInstance()->holdBattlePictures();
    for (int frame = 0; frame < kMostLoadingFrames && (frame == 0 || Texture::awaitsUpload()); ++frame) draw();
}

// The milliseconds of each frame until the town has fallen, in the order played.
std::vector<double> fight(const std::function<void()>& draw) {
    std::vector<double> times;
    for (int frame = 0; HeavyBattle::goesOn(frame); ++frame) {
        HeavyBattle::prepare(frame);
        const auto start = std::chrono::steady_clock::now();
        Director::get().step();
        draw();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

// The game's singletons allow one login for each process: pick one case with --benchmark_filter.
void HeavyBattleFrames(benchmark::State& state) {
    const bool rasterises = state.range(1) != 0;
    HeavyBattle battle;
    battle.begin(static_cast<int>(state.range(0)));
    Renderer renderer;
    int mostDrawCalls = 0;
    const auto draw = [&] {
        if (rasterises) {
            Driver::surface().draw();
            Driver::surface().finish();
        } else {
            renderer.begin(winSize());
            Director::get().draw(renderer);
        }
        mostDrawCalls = std::max(mostDrawCalls, (rasterises ? Driver::surface().renderer() : renderer).drawCalls());
    };
    for (auto _ : state) {
        if (rasterises) standLoadingScreen(draw);
        std::vector<double> times = fight(draw);
        // The first frame is left out of the worst and the count, as a player sees it as the loading screen goes.
        const std::span<const double> afterFirst(times.begin() + 1, times.end());
        state.counters["worst_ms"] = afterFirst.empty() ? 0 : std::ranges::max(afterFirst);
        state.counters["over_16_7ms"] =
            static_cast<double>(std::ranges::count_if(afterFirst, [](double ms) { return ms > kFrameBudgetMs; }));
        std::ranges::sort(times);
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["resident_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["soldiers_left"] = static_cast<double>(Journey::troops().getChildrenSoldier().size());
    state.counters["buildings_left"] = Journey::troops().getChildrenBuildingCntExcept();
}
// Four Army Camps at their top level hold 260 soldiers, the largest army that a player fields.
BENCHMARK(HeavyBattleFrames)
    ->ArgNames({"soldiers", "rasterised"})
    ->Args({200, 0})
    ->Args({260, 0})
    ->Args({400, 0})
    ->Args({200, 1})
    ->Args({260, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
