// Lays out and builds the meshes of the 500-widget interface scenario, the same tree that its test
// checks and `dunvarra --scene interface-list` shows.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/scenarios/InterfaceListScenario.h"
#include "content/scenarios/Scenarios.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Builds the tree and settles it; returns every graphic.
std::vector<Graphic*> BuildTree() {
    FacadeReset::ResetAll();
    Log::SetEchoToStandardError(false);
    const Content::Scenario* scenario = Content::Scenarios::Find(Content::InterfaceListScenario::Name);
    return scenario->build().GetComponentsInChildren<Graphic>();
}

// A width change relayouts every row and cell and rebuilds every mesh.
void BM_RelayoutAndRebuild500(benchmark::State& state) {
    const std::vector<Graphic*> graphics = BuildTree();
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        Screen::SetSize(narrow ? 1000 : 1080, 1920);
        CanvasUpdate::PerformUpdate();
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RelayoutAndRebuild500)->Unit(benchmark::kMicrosecond);

// Every mesh dirty, no layout change (a colour fade over the whole tree).
void BM_RebuildMeshes500(benchmark::State& state) {
    const std::vector<Graphic*> graphics = BuildTree();
    for (auto _ : state) {
        for (Graphic* graphic : graphics)
            graphic->SetVerticesDirty();
        CanvasUpdate::PerformUpdate();
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RebuildMeshes500)->Unit(benchmark::kMicrosecond);

// The after-update pass of a quiet frame: nothing dirty.
void BM_IdlePass500(benchmark::State& state) {
    BuildTree();
    for (auto _ : state)
        CanvasUpdate::PerformUpdate();
    FacadeReset::ResetAll();
}
BENCHMARK(BM_IdlePass500)->Unit(benchmark::kMicrosecond);

// One pointer press lookup over the whole tree.
void BM_RaycastTopmost500(benchmark::State& state) {
    BuildTree();
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Raycast({540.0f, 1000.0f}));
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RaycastTopmost500)->Unit(benchmark::kMicrosecond);

}  // namespace
