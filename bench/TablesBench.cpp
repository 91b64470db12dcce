#include <benchmark/benchmark.h>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"

namespace {

// Reading and parsing every shipped table. The aim is under 100 ms.
void LoadAllTables(benchmark::State& state) {
    Infos tables;
    for (auto _ : state) tables.load();
    if (tables.buildingsInfo->rows().empty()) state.SkipWithError("the tables were not found");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void LookUpBuilding(benchmark::State& state) {
    Infos tables;
    tables.load();
    for (auto _ : state) benchmark::DoNotOptimize(&tables.buildingsInfo->getBuildingModelData(Code::Barrack, 7));
}
BENCHMARK(LookUpBuilding);

}  // namespace
