#pragma once

#include <string_view>

#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/BigInt.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Unit;
class Summon;
class Bullet;
class Effect;
class DropItem_Weapon;
class DropItem_Gold;
class BattleManager;

/// The one way battle code creates bullets, effects, enemies, summons and drops: it takes them
/// from their pools, gives enemies the stage's numbers and summons their record's, and registers
/// the units. Also rebuilds the equipped summons on request and clears bullets and effects off
/// the field. Owned by the scene's BattleManager.
class BattleSpawner {
public:
    /// `scene` gives the player, the layers and the registries; `log` prints each stage's numbers.
    BattleSpawner(BattleManager& scene, bool log);
    BattleSpawner(const BattleSpawner&) = delete;
    BattleSpawner& operator=(const BattleSpawner&) = delete;

    /// The spawner of the scene's manager; null, with the manager's error logged, when there is none.
    static BattleSpawner* Shared();
    /// The same without the error, for objects that also live outside a battle scene.
    static BattleSpawner* SharedOrNull();

    /// Start-up: the one-shot summon rebuild, 0.5 s of battle time after each request.
    void InitRefreshTimer();
    /// The per-frame step on battle time.
    void Update();

    Bullet* CreateBullet(std::string_view bulletID, Unit* hostUnit, const Engine::Vector3& lookVectorOverride,
                         const Engine::Vector3& forcePosition);
    Effect* CreateEffect(std::string_view effectID, const Engine::Vector3& startPos,
                         const Engine::Vector3& lookVector);
    /// Opens a summon spot at `startPos` that creates the enemy a moment later.
    void SummonEnemy(std::string_view unitId, const Engine::Vector3& startPos);
    /// An enemy from the unit pool with the stage's stats, registered; null when none can be made.
    Unit* CreateEnemy(std::string_view unitID, const Engine::Vector3& startPos, bool isBoss);
    void SummonSummon(std::string_view summonId, const Engine::Vector3& startPos,
                      const Engine::Vector3& lookVec);
    /// A summon from the unit pool with its record's numbers, registered; null when none can be made.
    Unit* CreateSummon(std::string_view summonId, const Engine::Vector3& startPos,
                       const Engine::Vector3& lookVec);
    /// The equipped summons are rebuilt 0.5 s of battle time later.
    void RefreshSummonsInBattle();
    Engine::Vector3 GetSummonAlignPos(Summon* summonUnit);
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId);
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId, bool isRange);
    DropItem_Weapon* CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& startPos);
    DropItem_Gold* CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& startPos);

    void ReleaseAllBullets();
    void ReleaseAllEffects();

private:
    void RefreshSummonsInBattle_Proc();
    void PreCalcUnitStat_OfStage(int stage);

    BattleManager& _scene;
    bool LOG = false;
    Common::GameTimer _refreshSummonsInBattleTimer;
    int _calcedStage = -1;
    UnitStat _calcedUnitStat;
};

}  // namespace Dunvarra::Battle
