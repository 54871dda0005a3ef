// One frame of the crowded stage, logic only (the null backend draws nothing): a boss, 60
// enemies, 6 summons and the player fighting with 300 bullets in flight; the 60 fall, drop gold
// and bones and come back through the wave manager's summon spots, the drops fly to the player,
// who levels up, and the camera frames the crowd. The whole frame loop runs: physics step and
// contacts, units, their states and AI, bullets, effects, drops, pools, timers, the camera.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "content/Scenes.h"
#include "content/SpriteArt.h"
#include "content/scenarios/CrowdedStage.h"
#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace {

constexpr int CrowdedSceneIndex = 90;

class CrowdedRun {
public:
    CrowdedRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dunvarra-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        _data = pattern;
        Engine::Log::SetEchoToStandardError(false);
        Engine::Application::SetPersistentDataPath(_data.string());
        Engine::Random::InitState(7);
        Engine::Audio::SetBackend(&_audio);
        Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
        Kelvaro::Statics::Helper::Load([](bool loaded) {
            if (loaded) Kelvaro::Statics::DataBase::SetInitialized();
        });
        Content::SpriteArt::RegisterAll();
        Content::RegisterScenes();
        Content::RegisterTemplates();
        Engine::SceneManager::RegisterScene(CrowdedSceneIndex, "CrowdedStage", Content::BuildCrowdedStage);
        Engine::SceneManager::LoadSceneNow(CrowdedSceneIndex);
        const auto* crowd = Engine::GameObject::Find("CrowdedStage")->GetComponent<Content::CrowdedStage>();
        while (!crowd->Populated() && _loop.FramesRun() < 600)
            _loop.RunFrame();
        if (!crowd->Populated()) std::abort();
        // Let the fight settle into its steady state: everyone in reach, pools grown.
        _loop.RunFrames(240);
    }
    ~CrowdedRun() {
        Engine::World::Reset();
        Engine::Audio::SetBackend(nullptr);
        Engine::FacadeReset::ResetAll();
        std::filesystem::remove_all(_data);
    }
    CrowdedRun(const CrowdedRun&) = delete;
    CrowdedRun& operator=(const CrowdedRun&) = delete;

    void Frame() { _loop.RunFrame(); }

private:
    std::filesystem::path _data;
    NullBackend::FixedStepClock _clock;
    NullBackend::NullAudioBackend _audio;
    Engine::FrameLoop _loop{_clock};
};

// Besides the mean of each stretch, the median of its single frames: a stretch holds calm frames
// and busy ones (many hits landing at once), and the median frame is the figure to read.
void BM_CrowdedStageFrame(benchmark::State& state) {
    CrowdedRun run;
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    state.counters["median_frame_ms"] = *middle;
}
// Each repetition is a stretch of ten seconds of simulated play.
BENCHMARK(BM_CrowdedStageFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(9);

}  // namespace
