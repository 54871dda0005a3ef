#pragma once

#include <string_view>

#include "dunvarra/battle/pool/ObjectPoolManager.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class MonoPoolable;

/// The pools of pooled interface pieces (toasts and the like); their users create them.
class MonoPool {
public:
    static bool IsInitialized();
    /// The container the out-of-battle interface gives for idle pieces; without one the pool
    /// keeps them under its own "UIObjectPool" root.
    static void SetPoolContainer(Engine::Transform* container);
    /// Starts the pools under the container; later calls return at once.
    static void InitObjectPool();
    /// Makes the pool `name` of `initialSize` copies of the template at `templatePath`; the
    /// copies answer `name` as their pool id.
    static bool CreatePool(std::string_view name, std::string_view templatePath, int initialSize);

    /// Takes a piece of pool `name` with its local position, rotation and scale reset; null
    /// (logged) when none can be taken.
    static Engine::GameObject* CreateObj(std::string_view name);

    /// Takes every lent piece back.
    static void ReturnAll();
    /// Destroys every pooled piece (at quit).
    static void ReleasePool();
    /// Lent and total pieces over every pool.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
