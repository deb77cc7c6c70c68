#include "../model/ComputerBattle.h"

#include "model/SeededRandom.h"

#include <benchmark/benchmark.h>

namespace {

// One whole computer-only battle: the left fleet's set-up, then targeting and shot resolution
// until every ship is sunk.
void ComputerOnlyBattle(benchmark::State& state) {
    model::SeededRandom random(20240601);
    long shots = 0;
    for (auto _ : state) {
        const testing_support::BattleRecord record =
            testing_support::PlayComputerBattle(random, testing_support::BattleChecks::Off);
        shots += record.shots;
        benchmark::DoNotOptimize(record.shots);
    }
    state.counters["shots"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ComputerOnlyBattle);

}  // namespace
