#pragma once

#include <string_view>

#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Effect;

/// The effect pools: one per effect record, named by its key, copies of the record's PoolPath
/// template (given an Effect when the template has none), under "EffectObjectPool".
class EffectPool {
public:
    static bool IsInitialized();
    /// Fills the pools; later calls return at once.
    static void InitObjectPool();

    /// Plays effect `name` at `startPos` facing `lookVector`; null (logged) when none can be taken.
    static Effect* CreateEffect(std::string_view name, const Engine::Vector3& startPos,
                                const Engine::Vector3& lookVector);

    /// Takes every lent object back.
    static void ReturnAll();
    /// Destroys every pooled object (at quit).
    static void ReleasePool();
    /// Lent and total objects over every pool of the kind.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
