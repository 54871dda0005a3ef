// One frame of the crowded stage, logic only (the null backend draws nothing): a boss, 60
// enemies, 6 summons and the player fighting with 300 bullets in flight; the 60 fall, drop gold
// and bones and come back through the wave manager's summon spots, the drops fly to the player,
// who levels up, and the camera frames the crowd. The whole frame loop runs: physics step and
// contacts, units, their states and AI, bullets, effects, drops, pools, timers, the camera.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CrowdedRun.h"
#include "MallocCounter.h"

namespace {

using BenchSupport::CrowdedRun;

template <typename T>
T Median(std::vector<T>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Besides the mean of each stretch, the median of its single frames: a stretch holds calm frames
// and busy ones (many hits landing at once), and the median frame is the figure to read; and the
// heap allocations of the median frame by that count (a steady frame should make hardly any).
void BM_CrowdedStageFrame(benchmark::State& state) {
    CrowdedRun run;
    std::vector<double> frames;
    std::vector<std::uint64_t> allocations;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    allocations.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = BenchSupport::MallocCount();
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        const auto end = std::chrono::steady_clock::now();
        allocations.push_back(BenchSupport::MallocCount() - allocationsBefore);
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_frame_ms"] = Median(frames);
    state.counters["median_frame_allocations"] = static_cast<double>(Median(allocations));
}
// Each repetition is a stretch of ten seconds of simulated play.
BENCHMARK(BM_CrowdedStageFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(9);

}  // namespace
