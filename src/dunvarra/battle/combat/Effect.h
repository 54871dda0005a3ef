#pragma once

#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/battle/unit/BattleObject.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/MathTypes.h"

namespace Kelvaro::Statics {
class EffectInfo;
}

namespace Dunvarra::Battle {

/// A pooled visual that plays at a point, drifts along its look vector at the record's speed on
/// battle time, and returns to its pool when its life time is over.
class Effect : public BattleObject, public IPoolObject<Effect>, public IPoolObjectWithName {
public:
    Effect();

    /// Once per pooled object, right after it is made.
    void Init(const Kelvaro::Statics::EffectInfo& info);
    /// Starts a life at `startPos` facing `lookVector`, under the battle manager's effect layer.
    void ResetEffect(const Engine::Vector3& startPos, const Engine::Vector3& lookVector);
    /// Ends the life and returns to the pool; nothing when not alive.
    void Die();

    bool IsAlive() const { return _isAlive; }
    /// The record; null before Init.
    const Kelvaro::Statics::EffectInfo* Info() const { return _info; }
    const Engine::Vector3& LookVector() const { return _lookVector; }
    /// Keeps all three components, normalised, and turns the effect along it (zero is ignored).
    void SetLookVector(const Engine::Vector3& lookVector);
    /// Seconds of battle time since the reset, and the life they run to.
    float Age() const { return _lifeTimeTimer.Time(); }
    float LifeTime() const { return _lifeTime; }

    // Pool-object interface.
    PoolBase<Effect>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<Effect>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override;
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override;

    void Update() override;
    /// Switched off from outside while alive (its unit went back to its pool, say): the life ends
    /// and the object goes back to its own pool rather than waking up again with its carrier.
    void OnDisable() override;

    bool initialized = false;

private:
    Engine::Vector3 _lookVector{0.0f, 0.0f, 1.0f};
    Common::GameTimer _lifeTimeTimer;
    const Kelvaro::Statics::EffectInfo* _info = nullptr;
    bool _isAlive = false;
    Engine::Vector3 _startPos{0.0f};
    Engine::Vector3 _velocity{0.0f};
    Engine::Vector3 _facedAlong{0.0f};  // the velocity the object was last turned to
    float _lifeTime = 5.0f;
    PoolBase<Effect>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
