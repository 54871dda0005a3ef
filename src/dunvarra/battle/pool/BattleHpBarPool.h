#pragma once

#include "dunvarra/battle/pool/ObjectPoolManager.h"

namespace Dunvarra::Battle {

class BattleHpBar;
class Unit;

/// The health-bar pools "PlayerHPBar", "EnemyHPBar" and "AllyHPBar" under "HpBarPoolObjectPool".
class BattleHpBarPool {
public:
    static bool IsInitialized();
    /// Fills the pools; later calls return at once.
    static void InitObjectPool();
    /// A bar for the player, an ally-side unit or anything else; null (logged) when none can be
    /// taken.
    static BattleHpBar* GetHpBarObj(Unit* hostUnit);

    /// Takes every lent bar back.
    static void ReturnAll();
    /// Destroys every pooled bar (at quit).
    static void ReleasePool();
    /// Lent and total bars over every pool.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
