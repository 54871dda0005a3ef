#pragma once

#include <string>
#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::Battle {

/// A ready-made base for pooled interface pieces; its hooks do nothing. The pool id is set by
/// the pool that makes it (the name the pool was created under).
class MonoPoolable : public Common::BehaviourBase,
                     public IPoolObject<MonoPoolable>,
                     public IPoolObjectWithName {
public:
    /// Back to its pool.
    void Release();

    PoolBase<MonoPoolable>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<MonoPoolable>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override { return _poolId; }
    void SetObjectPoolId(std::string poolId) { _poolId = std::move(poolId); }

private:
    PoolBase<MonoPoolable>* _ownPool = nullptr;
    std::string _poolId;
};

}  // namespace Dunvarra::Battle
