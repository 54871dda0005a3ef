// Cost of the routine scheduler inside the frame loop: resuming many running routines, and
// starting a routine that ends at once.
#include <vector>

#include <benchmark/benchmark.h>

#include "backend/null/FixedStepClock.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {
class Host : public Engine::Behaviour {};

constexpr int HostCount = 100;

Engine::Routine EveryFrame() {
    // Never finishes, so the number of running routines stays the same through all measured
    // frames.
    while (true)
        co_await Engine::NextFrame();
}

Engine::Routine EndsAtOnce() {
    // This statement is what makes the function a coroutine, though its body does nothing.
    co_return;
}

std::vector<Host*> MakeHosts() {
    std::vector<Host*> hosts;
    for (int i = 0; i < HostCount; ++i)
        hosts.push_back(&Engine::GameObject::Create("host").AddComponent<Host>());
    return hosts;
}

// One whole frame; the routines are spread over a hundred behaviours.
void BM_FrameWithRunningRoutines(benchmark::State& state) {
    Engine::FacadeReset::ResetAll();
    const auto routines = static_cast<int>(state.range(0));
    const std::vector<Host*> hosts = MakeHosts();
    // Dealt out in turn: 10000 routines put 100 on each host.
    for (int i = 0; i < routines; ++i)
        hosts[static_cast<std::size_t>(i % HostCount)]->StartCoroutine(EveryFrame());
    NullBackend::FixedStepClock clock;
    Engine::FrameLoop loop(clock);
    // Runs one frame untimed, so work done only on the first frame is not measured.
    loop.RunFrame();
    for (auto _ : state)
        loop.RunFrame();
    // Inverting a rate of zero routines would divide by zero. Otherwise the counter is frame time
    // divided by routines: a 1 ms frame with 10000 gives 100 ns, the loop's own cost included.
    if (routines > 0) {
        state.counters["per_resume"] = benchmark::Counter(
            routines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    Engine::FacadeReset::ResetAll();
}
// The run with 0 routines gives the cost of the bare frame to compare against.
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(0)->Arg(10000);

void BM_StartCoroutineThatEndsAtOnce(benchmark::State& state) {
    Engine::FacadeReset::ResetAll();
    // The vector is a temporary, but it holds only pointers, so the host outlives it.
    Host& host = *MakeHosts().front();
    for (auto _ : state)
        benchmark::DoNotOptimize(host.StartCoroutine(EndsAtOnce()));
    Engine::FacadeReset::ResetAll();
}
BENCHMARK(BM_StartCoroutineThatEndsAtOnce);

}  // namespace
