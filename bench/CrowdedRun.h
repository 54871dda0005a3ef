#pragma once

// The crowded stage for a benchmark: the game scene on the fixed-step clock with the shipped
// tables, a fresh data folder and a silent sound output, run until its crowd is on the field and
// the fight has settled. Shared by the benchmarks that time its logic and its drawing. GameRun is
// the same for any scene built on the game scene.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

namespace BenchSupport {

inline constexpr int BenchSceneIndex = 90;

class GameRun {
public:
    explicit GameRun(void (*build)()) {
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
        Engine::SceneManager::RegisterScene(BenchSceneIndex, "BenchScene", build);
        Engine::SceneManager::LoadSceneNow(BenchSceneIndex);
    }
    ~GameRun() {
        Engine::World::Reset();
        Engine::Audio::SetBackend(nullptr);
        Engine::FacadeReset::ResetAll();
        std::filesystem::remove_all(_data);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void Frame() { _loop.RunFrame(); }
    Engine::FrameLoop& Loop() { return _loop; }

private:
    std::filesystem::path _data;
    NullBackend::FixedStepClock _clock;
    NullBackend::NullAudioBackend _audio;
    Engine::FrameLoop _loop{_clock};
};

class CrowdedRun : public GameRun {
public:
    CrowdedRun() : GameRun(Content::BuildCrowdedStage) {
        const auto* crowd = Engine::GameObject::Find("CrowdedStage")->GetComponent<Content::CrowdedStage>();
        while (!crowd->Populated() && Loop().FramesRun() < 600)
            Frame();
        if (!crowd->Populated()) std::abort();
        // Let the fight settle into its steady state: everyone in reach, pools grown.
        Loop().RunFrames(240);
    }
};

}  // namespace BenchSupport
