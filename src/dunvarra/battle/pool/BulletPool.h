#pragma once

#include <string_view>

#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Bullet;
class Unit;

/// The bullet pools: one per bullet record, named by its key, copies of the record's PoolPath
/// template, under "BulletObjectPool".
class BulletPool {
public:
    static bool IsInitialized();
    /// Fills the pools; later calls return at once. Records whose template is missing or has no
    /// Bullet get no pool (logged).
    static void InitObjectPool();

    /// Fires bullet `name` from `hostUnit`: from `forcePosition` when it is not zero, else half a
    /// unit ahead of the host along its look vector; along `lookVectorOverride` when it is not
    /// zero, else along the host's look vector. Null (logged) when nothing can be fired.
    static Bullet* CreateBullet(std::string_view name, Unit* hostUnit,
                                const Engine::Vector3& lookVectorOverride,
                                const Engine::Vector3& forcePosition);
    /// Fires bullet `name` from `hostBullet`, with its owner, stat snapshot and side: from
    /// `forcePosition` when not zero, else from the host bullet's position.
    static Bullet* CreateBullet(std::string_view name, Bullet* hostBullet,
                                const Engine::Vector3& lookVectorOverride,
                                const Engine::Vector3& forcePosition);

    /// Takes every lent object back.
    static void ReturnAll();
    /// Destroys every pooled object (at quit).
    static void ReleasePool();
    /// Lent and total objects over every pool of the kind.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
