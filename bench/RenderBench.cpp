// Cost of drawing one frame of 300 shapes (plus a ground) with the GL renderer under Mesa's
// software rasteriser in an offscreen window, alone and with the 500-widget interface scenario
// drawn over it, and the crowded stage under the battle's full HUD; glFinish makes the software
// rasteriser do its work inside the measured time.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "CrowdedRun.h"
#include "backend/sdl_gl/GlRenderer.h"
#include "backend/sdl_gl/GlUiRenderer.h"
#include "backend/sdl_gl/SdlWindow.h"
#include "backend/sdl_gl/TtfTextMetrics.h"
#include "content/scenarios/BossFight.h"
#include "content/scenarios/InterfaceListScenario.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/Camera.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/TextMetrics.h"

namespace {
using namespace Engine;

void BuildField(int shapes) {
    GameObject& camera = GameObject::Create("camera");
    camera.GetTransform().SetPosition({0.0f, 8.0f, -10.0f});
    camera.GetTransform().SetEulerAngles({25.0f, 0.0f, 0.0f});
    camera.AddComponent<Camera>().SetMain(true);
    GameObject::Create("sun").AddComponent<Light>().GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto ground = std::make_shared<Material>("ground", Color{0.4f, 0.6f, 0.3f, 1.0f});
    GameObject::Create("ground").AddComponent<ShapeRenderer>(ShapeKind::Plane, ground).SetSize({40, 0, 80});
    const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Capsule, ShapeKind::Cylinder};
    auto stone = std::make_shared<Material>("stone", Color{0.7f, 0.6f, 0.5f, 1.0f});
    for (int i = 0; i < shapes; ++i) {
        GameObject& object = GameObject::Create("shape");
        // Rows of 15 along the lane, one unit apart sideways and two ahead.
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 15) - 7.0f, 0.5f, 2.0f * static_cast<float>(i / 15)});
        object.AddComponent<ShapeRenderer>(kinds[i % 4], stone).SetSize({0.6f, 0.8f, 0.6f});
    }
}

// The scene renderer's figures of the last frame drawn.
void ReportScene(benchmark::State& state, const SdlGlBackend::GlRenderer::FrameStats& frame) {
    state.counters["drawCalls"] = frame.drawCalls;
    state.counters["triangles"] = static_cast<double>(frame.triangles);
    state.counters["instances"] = frame.instances;
    state.counters["culled"] = frame.culled;
    state.counters["sceneBytes"] = static_cast<double>(frame.uploadedBytes);
}

std::unique_ptr<SdlGlBackend::SdlWindow> OpenOffscreenWindow(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    FacadeReset::ResetAll();
    return SdlGlBackend::SdlWindow::Open({}, error);
}

void BM_RenderFrame(benchmark::State& state) {
    std::string error;
    auto window = OpenOffscreenWindow(error);
    auto renderer = window ? SdlGlBackend::GlRenderer::Create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    UI::Screen::SetSize(window->DrawableSize().x, window->DrawableSize().y);
    BuildField(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        renderer->Render(window->DrawableSize());
        glFinish();
    }
    ReportScene(state, renderer->LastFrame());
    state.SetLabel(window->GlRendererName());
    FacadeReset::ResetAll();
    renderer.reset();
}
BENCHMARK(BM_RenderFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The window build's renderers: the scene's and the interface's with the real font, the screen
// and the text measures set to the drawable, as the window run wires them.
struct WindowRenderers {
    // Milliseconds spent by the calling thread in each step of the drawn frames: the scene's calls,
    // the interface's, and the wait in glFinish for the rasteriser's threads to finish the picture.
    struct Split {
        double scene = 0.0;
        double ui = 0.0;
        double finish = 0.0;
        double sceneCpu = 0.0;   // the calling thread's CPU time in the scene's calls
        double uiCpu = 0.0;      // and in the interface's
        double rasterCpu = 0.0;  // the CPU time of the process's other threads meanwhile
        double uiBytes = 0.0;    // the interface's bytes sent
        int frames = 0;
    };
    std::unique_ptr<SdlGlBackend::SdlWindow> window;
    std::unique_ptr<SdlGlBackend::GlRenderer> renderer;
    std::unique_ptr<SdlGlBackend::GlUiRenderer> ui;
    Vector2Int size{0, 0};
    Split split;

    // False (the benchmark skipped with the reason) when any of them cannot start.
    bool Open(benchmark::State& state) {
        std::string error;
        window = OpenOffscreenWindow(error);
        renderer = window ? SdlGlBackend::GlRenderer::Create(error) : nullptr;
        auto font = renderer ? SdlGlBackend::TtfFont::OpenInterfaceFont(error) : nullptr;
        ui = font ? SdlGlBackend::GlUiRenderer::Create(font, error) : nullptr;
        if (!ui) {
            state.SkipWithError(error.c_str());
            return false;
        }
        size = window->DrawableSize();
        UI::Screen::SetSize(size.x, size.y);
        UI::TextMetrics::Set(std::make_shared<SdlGlBackend::TtfTextMetrics>(font));
        return true;
    }
    void Draw(bool withInterface = true) {
        using Clock = std::chrono::steady_clock;
        const double processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        renderer->Render(size);
        const auto sceneDone = Clock::now();
        const double threadScene = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        if (withInterface) ui->Render(size);
        const auto uiDone = Clock::now();
        const double threadUi = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        split.sceneCpu += threadScene - threadStart;
        split.uiCpu += threadUi - threadScene;
        glFinish();
        const auto finished = Clock::now();
        auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
        split.scene += ms(sceneDone - start);
        split.ui += ms(uiDone - sceneDone);
        split.finish += ms(finished - uiDone);
        if (withInterface) split.uiBytes += static_cast<double>(ui->LastFrame().uploadedBytes);
        split.rasterCpu +=
            (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart) - (CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        ++split.frames;
    }
    // Draws a few frames outside the figures, the game running between them: the first frames
    // compile the rasteriser's shader variants and upload the textures, a cost of the start-up
    // that 60 timed frames would otherwise carry a share of.
    template <typename Run>
    void WarmUp(Run& run, bool withInterface = true) {
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            run.Frame();
            Draw(withInterface);
        }
        split = {};
    }
    static constexpr int WarmUpFrames = 5;

    void Report(benchmark::State& state) const {
        ReportScene(state, renderer->LastFrame());
        state.counters["uiDrawCalls"] = ui->LastFrame().drawCalls;
        state.counters["graphics"] = ui->LastFrame().graphics;
        state.counters["uiVertices"] = ui->LastFrame().vertices;
        state.counters["uiBuilt"] = ui->LastFrame().builtGraphics;
        state.counters["uiBytes"] = static_cast<double>(ui->LastFrame().uploadedBytes);
        const double frames = std::max(split.frames, 1);
        state.counters["sceneMs"] = split.scene / frames;
        state.counters["uiMs"] = split.ui / frames;
        state.counters["finishMs"] = split.finish / frames;
        state.counters["sceneCpuMs"] = split.sceneCpu / frames;
        state.counters["uiCpuMs"] = split.uiCpu / frames;
        state.counters["rasterCpuMs"] = split.rasterCpu / frames;
        state.counters["uiBytesMean"] = split.uiBytes / frames;
        state.SetLabel(window->GlRendererName());
    }
};

// The window build's frame: the shapes (none, or 300), then the interface (sliced frames, icons from the
// game's atlas, rich-text labels in the real font) fitted to the drawable.
void BM_RenderFrameWithInterface(benchmark::State& state) {
    WindowRenderers gl;
    if (!gl.Open(state)) return;
    BuildField(static_cast<int>(state.range(0)));
    // The list is laid out for a 1080 x 1920 phone and scaled to the window.
    Content::Scenarios::Find(Content::InterfaceListScenario::Name)->build();
    for (auto _ : state)
        gl.Draw();
    gl.Report(state);
    FacadeReset::ResetAll();
}
BENCHMARK(BM_RenderFrameWithInterface)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// The window build's frame of a crowded fight: the game scene's lane with the boss, 60 enemies,
// 6 summons and 300 bullets, under the battle's HUD as the scene assembles it (panels, controls,
// the health bars of everyone hit and the damage numbers of the last half second). Only the
// drawing is timed; the game runs one frame between draws, so the numbers and bars keep moving.
// Argument 0 draws the scene alone, 1 the scene and the HUD: the difference is the HUD's cost.
void BM_RenderCrowdedStage(benchmark::State& state) {
    WindowRenderers gl;
    if (!gl.Open(state)) return;
    BenchSupport::CrowdedRun run;
    const bool withHud = state.range(0) != 0;
    gl.WarmUp(run, withHud);
    for (auto _ : state) {
        state.PauseTiming();
        run.Frame();
        state.ResumeTiming();
        gl.Draw(withHud);
    }
    gl.Report(state);
    state.counters["numbers"] = Dunvarra::Battle::BattleDmgFontPool::Counts().active;
    state.counters["bars"] = Dunvarra::Battle::BattleHpBarPool::Counts().active;
}
BENCHMARK(BM_RenderCrowdedStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(120);

// The window build's frame of a normal fight under the HUD: a stage of plain waves with three
// summons, timed from the moment its first waves are out (60 enemies and more on the field; the
// stage's first three waves bring 68) for a second of fighting.
constexpr int NormalBattleCrowd = 60;
void BM_RenderNormalBattle(benchmark::State& state) {
    WindowRenderers gl;
    if (!gl.Open(state)) return;
    BenchSupport::GameRun run(Content::BuildNormalBattle);
    const auto* battle = Dunvarra::Battle::BattleManager::Shared();
    while (battle != nullptr && battle->EnemyCount() < NormalBattleCrowd && run.Loop().FramesRun() < 3600)
        run.Frame();
    if (battle == nullptr || battle->EnemyCount() < NormalBattleCrowd) {
        state.SkipWithError("the waves of the normal battle never came out");
        return;
    }
    gl.WarmUp(run);
    for (auto _ : state) {
        state.PauseTiming();
        run.Frame();
        state.ResumeTiming();
        gl.Draw();
    }
    gl.Report(state);
    state.counters["enemies"] = battle->EnemyCount();
}
BENCHMARK(BM_RenderNormalBattle)->Unit(benchmark::kMillisecond)->Iterations(60);
}  // namespace
