#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "dunvarra/battle/stage/E_GamePhase.h"
#include "engine/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"
#include "support/TempDirectory.h"

namespace Dunvarra::Battle {
class BattleManager;
class BattleEnemySummonManager;
class BattleUIMain;
class Player;
}  // namespace Dunvarra::Battle

namespace TestSupport {

/// The real game scene on the fixed-step clock (1/60 s), with the shipped tables and resources
/// copied under a fresh resource root and a fresh, empty data folder: a fresh install opening
/// the battle. SetUp loads the tables, builds the scene and runs its first frame, so the battle
/// manager's start-up has run and BATTLE_STARTING has begun. Logs are captured.
///
/// A test fixture that needs broken data overrides EditTables; one that needs a save to exist
/// first overrides PrepareSaves. Both run before the scene is built.
class BattleFixture : public testing::Test {
protected:
    using Manager = Dunvarra::Battle::BattleManager;
    using Phase = Dunvarra::Battle::E_GamePhase;

    void SetUp() override;
    void TearDown() override;

    /// Edits to the copied tables (see ShippedTablesCopy) before they are loaded.
    virtual void EditTables(ShippedTablesCopy& /*tables*/) {}
    /// Runs with the data folder chosen and the tables loaded, before the scene exists.
    virtual void PrepareSaves() {}
    /// The seed of the engine's random source.
    virtual unsigned Seed() const { return 20240611u; }
    /// A builder of another scene to load instead of the game scene (a scenario built on it).
    using SceneBuilder = void (*)();
    virtual SceneBuilder Scene() const { return nullptr; }

    Manager& BattleManager() const;
    Dunvarra::Battle::Player& ThePlayer() const;
    Dunvarra::Battle::BattleEnemySummonManager& SummonManager() const;
    Dunvarra::Battle::BattleUIMain& Hud() const;

    void RunFrame() { _loop->RunFrame(); }
    void RunFrames(int count) { _loop->RunFrames(count); }
    /// Runs whole frames until `seconds` of engine time have passed.
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds (checked after each frame) or `maxSeconds` of engine time
    /// have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    /// Runs until the manager is in `phase`; whether it got there within `maxSeconds`.
    bool RunUntilPhase(Phase phase, double maxSeconds);
    /// Kills every registered enemy in one go, as hits would (each through its own death).
    void KillEveryEnemy();

    /// The resource root the scene reads, and the data folder it saves to.
    const ShippedTablesCopy& Resources() const { return *_resources; }
    const TempDirectory& DataFolder() const { return _data; }

    LogCapture _log;

private:
    std::unique_ptr<ShippedTablesCopy> _resources;
    TempDirectory _data;
    NullBackend::FixedStepClock _clock;
    NullBackend::NullAudioBackend _audio;
    std::unique_ptr<Engine::FrameLoop> _loop;
};

}  // namespace TestSupport
