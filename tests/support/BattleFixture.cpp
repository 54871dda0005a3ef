/*
 * Brings up a whole battle for a test: a copy of the shipped resources, the tables loaded from it,
 * the registered scenes and a frame loop, then one scene loaded and run for a frame. The accessors
 * all go through the shared battle manager, so they may be used only between a successful SetUp
 * and TearDown. The waiting helpers advance the game frame by frame and measure unscaled time.
 */
#include "support/BattleFixture.h"

#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "content/SpriteArt.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace TestSupport {

namespace {
// Everything the game reads besides the tables, which the copy already holds.
void CopyOtherResources(const std::filesystem::path& root) {
    const std::filesystem::path shipped = ShippedTablesCopy::ShippedRoot();
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // Copying this folder over the one already there would throw on the first existing file,
        // as no overwrite option is given.
        if (entry.path().filename() == "text") continue;
        std::filesystem::copy(entry.path(), root / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
}

// Past the game's own build indexes.
constexpr int TestSceneIndex = 90;

// The parser must be in place before the load. The database counts as initialised only if the load
// reports success.
void LoadTables() {
    Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
    Kelvaro::Statics::Helper::Load([](bool loaded) {
        if (loaded) Kelvaro::Statics::DataBase::SetInitialized();
    });
}
}  // namespace

void BattleFixture::SetUp() {
    _resources = std::make_unique<ShippedTablesCopy>();
    CopyOtherResources(_resources->Root());
    // Edits have to come before LoadTables, which would otherwise have read the unedited tables.
    EditTables(*_resources);
    Engine::Resources::SetRoot(_resources->Root());
    Engine::Application::SetPersistentDataPath(_data.Path().string());
    Engine::Random::InitState(Seed());
    Engine::Audio::SetBackend(&_audio);
    LoadTables();
    PrepareSaves();
    Content::SpriteArt::RegisterAll();
    Content::RegisterScenes();
    Content::RegisterTemplates();
    _loop = std::make_unique<Engine::FrameLoop>(_clock);
    int scene = Content::BattleSceneIndex;
    // An empty builder keeps the game's own battle scene; otherwise the test's scene is registered
    // under 90 and loaded instead.
    if (const SceneBuilder builder = Scene()) {
        scene = TestSceneIndex;
        Engine::SceneManager::RegisterScene(scene, "BattleFixtureScene", builder);
    }
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(scene));
    RunFrame();
    ASSERT_NE(Manager::Shared(), nullptr);
}

void BattleFixture::TearDown() {
    // The objects go while the services they unregister from still exist.
    Engine::World::Reset();
    // The backend is a member of this fixture, so the pointer to it must not outlive the test.
    Engine::Audio::SetBackend(nullptr);
}

BattleFixture::Manager& BattleFixture::BattleManager() const {
    return *Manager::Shared();
}

Dunvarra::Battle::Player& BattleFixture::ThePlayer() const {
    return *BattleManager().Player();
}

Dunvarra::Battle::BattleEnemySummonManager& BattleFixture::SummonManager() const {
    return *BattleManager().SummonManager();
}

Dunvarra::Battle::BattleUIMain& BattleFixture::Hud() const {
    return *BattleManager().BattleUIMain();
}

// The 1e-9 absorbs rounding in the summed frame times: a clock at 0.9999999999 after one second's
// frames counts as done instead of costing another frame.
void BattleFixture::RunSeconds(double seconds) {
    const double end = Engine::Time::UnscaledTime() + seconds - 1e-9;
    while (Engine::Time::UnscaledTime() < end)
        RunFrame();
}

// The condition is tested before the time limit, so one that already holds takes no frame, and one
// met by the last frame still counts.
bool BattleFixture::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Engine::Time::UnscaledTime() + maxSeconds;
    while (!done()) {
        if (Engine::Time::UnscaledTime() >= end) return false;
        RunFrame();
    }
    return true;
}

// The phase is looked at between frames, so one that is entered and left within a single frame
// goes unnoticed.
bool BattleFixture::RunUntilPhase(Phase phase, double maxSeconds) {
    return RunUntil([this, phase] { return BattleManager().Phase() == phase; }, maxSeconds);
}

void BattleFixture::KillEveryEnemy() {
    BattleManager().KillAllEnemies();
}

}  // namespace TestSupport
