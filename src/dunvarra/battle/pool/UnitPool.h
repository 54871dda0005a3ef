#pragma once

#include <string_view>

#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Unit;

/// The unit pools: one per unit record with a PoolCapacity other than 0, named by its key,
/// copies of the record's PoolPath template, under "UnitObjectPool".
class UnitPool {
public:
    static bool IsInitialized();
    /// Fills the pools; later calls return at once.
    static void InitObjectPool();

    /// Takes unit `name` and resets it at `startPos` facing `lookVector`; null (logged) when the
    /// pools are not filled, `name` has no pool, or the pool cannot make one.
    static Unit* CreateUnit(std::string_view name, const Engine::Vector3& startPos,
                            const Engine::Vector3& lookVector);

    /// Takes every lent object back.
    static void ReturnAll();
    /// Destroys every pooled object (at quit).
    static void ReleasePool();
    /// Lent and total objects over every pool of the kind.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
