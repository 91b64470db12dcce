#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "engine/draw/Renderer.h"
#include "engine/host/Surface.h"
#include "raid/StagedFight.h"
#include "scene/AllWarLayer.h"
#include "units/TacticsPartical.h"

namespace {

constexpr int kBattleFrames = 40 * 60;
// One frame at sixty frames a second, rounded as the counter's name has it.
constexpr double kFrameBudgetMs = 16.7;
constexpr int kHeroes[] = {25017, 25018, 25030, 25032, 25043};
// Two rings of 96 and 152 walls.
constexpr int kWallRings[] = {12, 19};
constexpr int kBuildingKinds[] = {Code::TigerCannon, Code::ArrowTower,     Code::SilverStorage, Code::Mortar,
                                  Code::Farm,        Code::FireworksTower, Code::UniverseTower, Code::Barrack,
                                  Code::Tesla,       Code::XBow,           Code::SilverMine};

// A full town with every defence behind some 250 walls, against an army of every soldier, five heroes and all spells.
class HeavyBattle : public StagedFight {
public:
    void TestBody() override {}

    void stage(int soldiers) {
        SetUp();
        troops().removeAllAi();
        buildTown();
        scene().m_allWarLayer->setScale(0.4f);
        lookAt(kMiddle.column, kMiddle.row);
        for (int index = 0; index < soldiers; ++index) {
            deploy(Code::kSoldiers[index % std::size(Code::kSoldiers)], landingPoint(index), Side::Attacker, 7);
        }
        for (const int code : kHeroes) deployHero(code, landingPoint(code));
    }

    // The milliseconds of each frame until the town has fallen, in the order played.
    std::vector<double> fight(const std::function<void()>& draw) {
        std::vector<double> times;
        for (int frame = 0; frame < kBattleFrames && troops().getChildrenBuildingCntExcept() > 0; ++frame) {
            if (frame % 300 == 0) cast(Code::kSpells[frame / 300 % std::size(Code::kSpells)]);
            Clock::advance(1'000'000 / 60);
            vars().m_idleCountdown = kBattleFrames;
            const auto start = std::chrono::steady_clock::now();
            Director::get().step();
            draw();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return times;
    }

private:
    static Vec2 landingPoint(int index) {
        const int along = index / 4 * 7 % Grid::kSize;
        const int edge = index % 2 * (Grid::kSize - 1);
        return ground(index % 4 < 2 ? CPosition{edge, along} : CPosition{along, edge});
    }

    static void buildTown() {
        size_t lot = 0;
        for (const int column : {4, 11, 14, 17, 20, 23, 26, 29, 36}) {
            for (const int row : {4, 11, 15, 20, 25, 29, 36}) {
                const int code = kBuildingKinds[lot++ % std::size(kBuildingKinds)];
                addBuilding(code, {column, row}, infos().buildingsInfo->getMaxLvModelData(code).lv);
            }
        }
        for (const int reach : kWallRings) raiseRing(reach, infos().buildingsInfo->getMaxLvModelData(Code::Wall).lv);
    }

    static void cast(int code) {
        const std::vector<SoldierBase*> army = troops().getChildrenSoldier();
        if (army.empty()) return;
        const Vec2 point = army.front()->getPosition();
        scene().m_effectLayerTop->place(TacticsPartical::create(code, point, 1), {.at = point});
    }
};

// The game's singletons allow one login for each process: pick one case with --benchmark_filter.
void HeavyBattleFrames(benchmark::State& state) {
    const bool rasterises = state.range(1) != 0;
    HeavyBattle battle;
    battle.stage(static_cast<int>(state.range(0)));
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
        std::vector<double> times = battle.fight(draw);
        // The first frame uploads every picture of the battle; a player meets it behind the loading screen.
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
