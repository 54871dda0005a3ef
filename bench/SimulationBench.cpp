// The balance simulation's speed: game seconds played per wall-clock second, from a fresh save
// with auto battle and the greedy spending policy, the way `--simulate` runs. The whole game
// runs (loading scene, waves, drops, camera, the stage flow, the CSV rows), drawing nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "app/LaunchOptions.h"
#include "app/Simulation.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace {

// Ten minutes of game time: the opening stages and the first boss, past the loading scene.
constexpr double GameHours = 10.0 / 60.0;

void BM_SimulationSpeed(benchmark::State& state) {
    App::LaunchOptions options;
    options.simulateHours = GameHours;
    options.spendPolicy = App::SpendPolicy::Greedy;
    options.seed = 1;
    options.seedGiven = true;
    for (auto _ : state) {
        Engine::FacadeReset::ResetAll();
        Engine::Log::SetEchoToStandardError(false);
        std::ostringstream csv, progress;
        const auto start = std::chrono::steady_clock::now();
        if (App::RunSimulation(options, csv, progress) != 0) state.SkipWithError(progress.str().c_str());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(csv.str());
    }
    Engine::FacadeReset::ResetAll();
    state.counters["game_seconds_per_second"] = benchmark::Counter(
        GameHours * 3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulationSpeed)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace
