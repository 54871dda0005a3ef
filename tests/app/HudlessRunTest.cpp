#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "app/Simulation.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/WeaponSwap.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/io/JsonValue.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Dunvarra::Battle::BattleManager;

// What a run did that its report does not say: how often the player's weapon changed, how often
// the swap's cool-down started (a swap through it), and how many health bars and damage numbers
// (the HUD's own pooled objects) were out at the last frame.
struct Watched {
    std::string report;
    int weaponChanges = 0;
    int swaps = 0;
    int hudPooledActive = 0;
};

// Thirty seconds: the first stages, with the starter weapons equipped and swapped.
constexpr std::int64_t Frames = 1800;

Watched PlayAuto(bool hud) {
    Engine::FacadeReset::ResetAll();
    const TestSupport::TempDirectory data;
    App::LaunchOptions options;
    options.headless = true;
    options.autoPlay = true;
    options.hud = hud;
    options.frames = Frames;
    options.seed = 5;
    options.seedGiven = true;
    options.dataDir = data.Path().string();
    Watched watched;
    const void* lastWeapon = nullptr;
    bool coolingDown = false;
    float cooledFor = 0.0f;
    const Engine::ListenerId listener = Engine::FrameLoop::OnAfterUpdate().AddListener([&] {
        if (!BattleManager::Exists() || BattleManager::Shared()->Player() == nullptr) return;
        const Dunvarra::Battle::Player* player = BattleManager::Shared()->Player();
        const void* weapon = player->CurWeapon();
        if (lastWeapon != nullptr && weapon != nullptr && weapon != lastWeapon) ++watched.weaponChanges;
        if (weapon != nullptr) lastWeapon = weapon;
        if (const Dunvarra::Battle::WeaponSwap* swap = Dunvarra::Battle::WeaponSwap::Of(player)) {
            const Dunvarra::Common::GameTimer& timer = swap->SwapWeaponTimer();
            const bool running = !timer.TimeOver();
            if (running && (!coolingDown || timer.Time() < cooledFor)) ++watched.swaps;
            coolingDown = running;
            cooledFor = timer.Time();
        }
        watched.hudPooledActive = Dunvarra::Battle::BattleHpBarPool::Counts().active +
                                  Dunvarra::Battle::BattleDmgFontPool::Counts().active;
    });
    watched.report = App::ReportJson(App::RunHeadless(options));
    Engine::FrameLoop::OnAfterUpdate().RemoveListener(listener);
    Engine::FacadeReset::ResetAll();
    return watched;
}

// The report with the pool figure less the HUD's own objects, which a run without a HUD never makes.
std::string WithoutHudObjects(const Watched& run) {
    const std::optional<Engine::JsonValue> report = Engine::JsonValue::Parse(run.report);
    const Engine::JsonValue* active = report ? report->Find("battle") : nullptr;
    active = active != nullptr ? active->Find("pooledActive") : nullptr;
    if (active == nullptr) return run.report;
    const std::string shown = "\"pooledActive\":" + active->Text();
    std::string text = run.report;
    const std::size_t at = text.find(shown);
    if (at == std::string::npos) return text;
    return text.replace(
        at, shown.size(),
        "\"pooledActive\":" + std::to_string(std::stoi(active->Text()) - run.hudPooledActive));
}

// The HUD shows the game and forwards presses; the rules are the battle's. A headless auto run
// with and without it reports the same, auto mode swapping weapons in both.
TEST(HudlessRunTest, AnAutoRunReportsTheSameWithAndWithoutTheHudAndSwapsInBoth) {
    const TestSupport::LogCapture log;
    const Watched withHud = PlayAuto(true);
    const Watched withoutHud = PlayAuto(false);
    ASSERT_NE(withHud.report.find("\"phase\""), std::string::npos) << withHud.report;
    EXPECT_EQ(withoutHud.hudPooledActive, 0);
    EXPECT_EQ(WithoutHudObjects(withoutHud), WithoutHudObjects(withHud));
    EXPECT_GT(withHud.swaps, 0) << "auto mode swaps with the HUD";
    EXPECT_EQ(withoutHud.swaps, withHud.swaps) << "and as often without it";
    EXPECT_EQ(withoutHud.weaponChanges, withHud.weaponChanges);
}

std::string Simulate(bool hud) {
    Engine::FacadeReset::ResetAll();
    App::LaunchOptions options;
    options.simulateHours = 0.02;  // 72 s of game time: into the first boss fight
    options.spendPolicy = App::SpendPolicy::Greedy;
    options.hud = hud;
    options.seed = 1;
    options.seedGiven = true;
    std::ostringstream csv, progress;
    EXPECT_EQ(App::RunSimulation(options, csv, progress), 0) << progress.str();
    Engine::FacadeReset::ResetAll();
    return csv.str();
}

TEST(HudlessRunTest, TheBalanceSimulationWritesTheSameRowsWithoutTheHud) {
#ifdef DUNVARRA_SANITIZED_BUILD
    GTEST_SKIP() << "two minutes of game time twice take too long under the sanitizers";
#endif
    const TestSupport::LogCapture log;
    const std::string withHud = Simulate(true);
    // The first boss takes minutes of upgrades to beat; the run reaches it and fights it.
    EXPECT_NE(withHud.find("\n5,"), std::string::npos) << withHud << "at the boss of stage 5";
    EXPECT_EQ(Simulate(false), withHud);
}

}  // namespace
