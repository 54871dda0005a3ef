#include "content/scenarios/CrowdedStage.h"

#include <string_view>
#include <vector>

#include "content/BattleScene.h"
#include "dunvarra/battle/BattleEnemySummonManager.h"
#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Content {

namespace Game = Dunvarra::Battle;
using Engine::Vector3;

namespace {
constexpr std::string_view EnemyKinds[] = {"E_Melee", "E_Tanker", "E_Ranged"};
constexpr std::string_view SummonKeys[] = {"A_N_IceMage", "A_N_Nightmare", "A_N_Death",
                                           "A_N_Icicle",  "A_N_AngelMage", "A_S_Death"};

// Health far beyond any hit the stage deals: the crowd never thins.
void MakeSteadfast(Game::Unit& unit) {
    static const Engine::BigInt endless = *Engine::BigInt::Parse("1000000000000000000000000000000");
    unit.Stat().MaxHp = endless;
    unit.RefillFullHp();
}
}  // namespace

void BuildCrowdedStage() {
    BuildBattleScene();
    Engine::GameObject::Create("CrowdedStage").AddComponent<CrowdedStage>();
}

void CrowdedStage::Start() {
    Game::BattleManager::SetCurStage(CrowdedStageNumber);
}

void CrowdedStage::LateUpdate() {
    if (!Game::BattleManager::Exists()) return;
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    if (!_populated) {
        if (!manager.IsBattlePhase()) return;
        Populate();
    }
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
    MakeSteadfast(*player);
    const Vector3 at = player->GetTransform().Position();
    _allyShooters.push_back(player);

    if (const auto* boss = Dunvarra::Common::LocalDataManager::GetBossUnitInfo(5)) {
        if (Game::Unit* unit = manager.CreateEnemy(boss->key, at + Vector3(0.0f, 0.0f, 16.0f), true)) {
            MakeSteadfast(*unit);
            _enemyShooters.push_back(unit);
        }
    }
    // Ten columns by six rows ahead of the player.
    for (int i = 0; i < CrowdedStageEnemies; ++i) {
        const Vector3 offset{-6.75f + 1.5f * static_cast<float>(i % 10), 0.0f,
                             8.0f + 1.5f * static_cast<float>(i / 10)};
        if (Game::Unit* unit = manager.CreateEnemy(EnemyKinds[i % 3], at + offset, false))
            MakeSteadfast(*unit);
    }
    for (int i = 0; i < CrowdedStageSummons; ++i) {
        const Vector3 offset{-3.75f + 1.5f * static_cast<float>(i), 0.0f, -2.0f};
        if (Game::Unit* unit = manager.CreateSummon(SummonKeys[i], at + offset, {0.0f, 0.0f, 1.0f})) {
            MakeSteadfast(*unit);
            _allyShooters.push_back(unit);
        }
    }
    _populated = true;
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
