#include "content/scenarios/CrowdedStage.h"

#include <string_view>
#include <vector>

#include "content/BattleScene.h"
#include "content/menus/OnBoardingView.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Content {

namespace Game = Dunvarra::Battle;
using Engine::Vector3;

namespace {
constexpr std::string_view EnemyKinds[] = {"E_Melee", "E_Tanker", "E_Ranged"};
constexpr std::string_view SummonKeys[] = {"A_N_IceMage", "A_N_Nightmare", "A_N_Death",
                                           "A_N_Icicle",  "A_N_AngelMage", "A_S_Death"};

// Kills the stage may take before its count is wound back: more than fall in any one frame.
constexpr int KillMargin = 30;

// Health far beyond any hit the stage deals: the boss and the allies never fall.
void MakeSteadfast(Game::Unit& unit) {
    static const Engine::BigInt endless = *Engine::BigInt::Parse("1000000000000000000000000000000");
    unit.Stat().MaxHp = endless;
    unit.RefillFullHp();
}

// Ten columns by six rows ahead of the player.
Vector3 Slot(std::size_t index) {
    const auto i = static_cast<int>(index % CrowdedStageEnemies);
    return {-6.75f + 1.5f * static_cast<float>(i % 10), 0.0f, 8.0f + 1.5f * static_cast<float>(i / 10)};
}
}  // namespace

void BuildCrowdedStage() {
    BuildBattleScene();
    Engine::GameObject::Create("CrowdedStage").AddComponent<CrowdedStage>();
}

void CrowdedStage::Start() {
    Game::BattleManager::SetCurStage(CrowdedStageNumber);
}

void CrowdedStage::OnDestroy() {
    if (_levelListener != 0) Dunvarra::Common::UserData::OnChangedLevelEvent().RemoveListener(_levelListener);
    if (_registListener != 0 && Game::BattleManager::Exists())
        Game::BattleManager::Shared()->OnEnemyRegisted().RemoveListener(_registListener);
    _levelListener = 0;
    _registListener = 0;
}

void CrowdedStage::LateUpdate() {
    if (!Game::BattleManager::Exists()) return;
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    if (!_populated) {
        if (!manager.IsBattlePhase()) return;
        Populate();
    }
    HoldOffTheClear();
    RefillCrowd();
    CallInTheDrops();
    TopUpBullets();
}

void CrowdedStage::Populate() {
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    if (Game::BattleEnemySummonManager* waves = manager.SummonManager()) {
        waves->StopEnemySummoning();
        waves->StageClear();
    }
    Game::Player* player = manager.Player();
    if (player == nullptr) return;
    Content::Menus::OnBoardingView::MarkAllDone();
    MakeSteadfast(*player);
    // Kills level the player up, and a level-up gives it its own health back: after its own
    // listener, this one makes it steadfast again within the same call.
    _levelListener = Dunvarra::Common::UserData::OnChangedLevelEvent().AddListener(
        [player](int) { MakeSteadfast(*player); });
    const Vector3 at = player->GetTransform().Position();
    _allyShooters.push_back(player);

    for (int i = 0; i < CrowdedStageSummons; ++i) {
        const Vector3 offset{-3.75f + 1.5f * static_cast<float>(i), 0.0f, -2.0f};
        if (Game::Unit* unit = manager.CreateSummon(SummonKeys[i], at + offset, {0.0f, 0.0f, 1.0f})) {
            MakeSteadfast(*unit);
            _allyShooters.push_back(unit);
        }
    }
    // The crowd's health is counted in the allies' hits rather than taken from the stage's
    // tables, so the pace of the kills stays the same whatever the tables' tuning.
    Engine::BigInt strongest = 1;
    for (const Game::Unit* ally : _allyShooters)
        if (ally->Stat().Attack > strongest) strongest = ally->Stat().Attack;
    _mortalHp = strongest * CrowdedStageHitsToFall;
    _registListener = manager.OnEnemyRegisted().AddListener([this](Game::Unit* unit) {
        if (unit->IsBoss()) return;
        unit->Stat().MaxHp = _mortalHp;
        unit->RefillFullHp();
    });

    if (const auto* boss = Dunvarra::Common::LocalDataManager::GetBossUnitInfo(5)) {
        if (Game::Unit* unit = manager.CreateEnemy(boss->key, at + Vector3(0.0f, 0.0f, 16.0f), true)) {
            MakeSteadfast(*unit);
            _enemyShooters.push_back(unit);
        }
    }
    for (std::size_t i = 0; i < CrowdedStageEnemies; ++i)
        manager.CreateEnemy(EnemyKinds[i % 3], at + Slot(i), false);
    _populated = true;
    _nextRefill = Engine::Time::UnscaledTime() + CrowdedStageRefillInterval;
    _nextCallIn = Engine::Time::UnscaledTime() + CrowdedStageDropCallInterval;
}

// In play the drops of a fight are called in when it ends; this fight never ends, so they are
// called in every two seconds, as many as the kills of those seconds left, and fly to the player.
void CrowdedStage::CallInTheDrops() {
    if (Engine::Time::UnscaledTime() < _nextCallIn) return;
    _nextCallIn += CrowdedStageDropCallInterval;
    Game::BattleManager::Shared()->UnregistAndEatDropItems();
}

// The fallen come back out of summon spots the wave manager opens, each in the next slot of the
// grid around where the player now stands. The spots take a quarter of a second, less than the
// interval, so no replacement is still on its way when the next count is taken.
void CrowdedStage::RefillCrowd() {
    if (Engine::Time::UnscaledTime() < _nextRefill) return;
    _nextRefill += CrowdedStageRefillInterval;
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    Game::BattleEnemySummonManager* waves = manager.SummonManager();
    Game::Player* player = manager.Player();
    if (waves == nullptr || player == nullptr) return;
    const Vector3 at = player->GetTransform().Position();
    for (int missing = CrowdedStageEnemies + 1 - manager.EnemyCount(); missing > 0; --missing) {
        waves->SummonRandomUnit(at + Slot(_nextSlot++));
        ++_replacements;
    }
}

// A new round of the stage's waves sets its kill count back to 0; ending the round at once keeps
// the wave manager from sending waves of its own besides the crowd's replacements.
void CrowdedStage::HoldOffTheClear() {
    Game::BattleEnemySummonManager* waves = Game::BattleManager::Shared()->SummonManager();
    if (waves == nullptr || waves->RemainCount() > KillMargin) return;
    waves->ReStartEnemySummoning();
    waves->StopEnemySummoning();
    waves->StageClear();
    ++_rewinds;
}

// Allies shoot up the lane, enemies down it, each bullet from a shooter taken in turn, so that
// the bullets in flight stay at the count whatever hits took away.
void CrowdedStage::TopUpBullets() {
    if (_allyShooters.empty() || _enemyShooters.empty()) return;
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    int missing = CrowdedStageBullets - Game::BulletPool::Counts().active;
    while (missing-- > 0) {
        const std::size_t turn = _nextShooter++;
        const bool allySide = turn % 2 == 0;
        const auto& side = allySide ? _allyShooters : _enemyShooters;
        Game::Unit* shooter = side[(turn / 2) % side.size()];
        const Vector3 from = shooter->GetTransform().Position() + Vector3(0.0f, 1.0f, 0.0f);
        const Vector3 look{Engine::Random::Range(-0.2f, 0.2f), 0.0f, allySide ? 1.0f : -1.0f};
        if (manager.CreateBullet(allySide ? "B_Rifle" : "B_Pistol_E", shooter, look, from) == nullptr) return;
    }
}

}  // namespace Content
