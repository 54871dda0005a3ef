#pragma once

#include <string_view>
#include <vector>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/battle/unit/BattleObject.h"
#include "dunvarra/battle/unit/E_Camp.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/MathTypes.h"

namespace Engine {
class Collider;
}
namespace Kelvaro::Statics {
class BulletInfo;
}

namespace Dunvarra::Battle {

class Effect;
class Unit;

/// Every hit of a battle: a pooled projectile or hit box that flies straight and level on battle
/// time, damages each unit of the side it targets at most once, and may spawn follow-up bullets
/// and effects. Melee blows are zero-speed bullets with a short life. The template's root carries
/// this component and one trigger collider; flight is along the root's +z.
class Bullet : public BattleObject, public IPoolObject<Bullet>, public IPoolObjectWithName {
public:
    Bullet();

    /// Once per pooled object, right after it is made.
    void Init(const Kelvaro::Statics::BulletInfo& info);

    /// Fires from `hostUnit`: its hash, a copy of its current stat, the other side as target;
    /// along `lookVectorOverride`, or the host's look vector when that is zero. False (logged)
    /// without a host.
    bool ResetBullet(Unit* hostUnit, const Engine::Vector3& startPos,
                     const Engine::Vector3& lookVectorOverride);
    /// The full reset: along `lookVectorOverride`, or world forward when it is zero.
    bool ResetBullet(int hostUnitHash, const UnitStat& statSnapshot, E_Camp targetCamp,
                     const Engine::Vector3& startPos, const Engine::Vector3& lookVectorOverride);
    /// Fires from `hostBullet` with its owner, snapshot, side and direction; from its position
    /// when `startPosOverride` is zero. False (logged) without a host.
    bool ResetBullet(Bullet* hostBullet, const Engine::Vector3& startPosOverride,
                     const Engine::Vector3& lookVectorOverride);

    /// Plays an effect; a zero position means here, a zero look means along this bullet.
    Effect* CreateEffect(std::string_view effectId, const Engine::Vector3& startPos,
                         const Engine::Vector3& lookVectorOverride);
    /// Spawns a follow-up bullet from this one, where it is, along its direction.
    Bullet* CreateBullet(std::string_view bulletId);

    /// Ends the flight and returns to the pool; nothing when not alive.
    void Die();
    /// The life ran out: spawns the record's LifeTimeDeadBullet first, then dies.
    void Die_LifeTime();
    /// Damages `target` once per flight, then hit effect, hit bullet, knock-back, stun, and death
    /// unless the record penetrates. Nothing for a missing, dead or already hit target.
    void DoDamageToUnit(Unit* target);

    bool IsAlive() const { return _isAlive; }
    bool IsCrit() const { return _isCrit; }
    void SetIsCrit(bool isCrit) { _isCrit = isCrit; }
    int HostUnitHash() const { return _hostUnitHash; }
    const UnitStat& StatSnapshot() const { return _statSnapshot; }
    E_Camp TargetCamp() const { return _targetCamp; }
    /// The record; null before Init.
    const Kelvaro::Statics::BulletInfo* Info() const { return _info; }
    const Engine::Vector3& LookVector() const { return _lookVector; }
    /// Keeps the horizontal part, normalised, and turns the bullet along it (zero is ignored).
    void SetLookVector(const Engine::Vector3& lookVector);

    // Pool-object interface.
    PoolBase<Bullet>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<Bullet>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override;
    void OnTerminate() override {}
    std::string_view GetObjectPoolId() const override;

    void Awake() override;
    void Update() override;
    /// Switched off from outside while alive (its unit went back to its pool, say): the life ends
    /// and the object goes back to its own pool rather than waking up again with its carrier.
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    bool initialized = false;

private:
    void SetLayerFor(E_Camp targetCamp);
    void Touch(Engine::Collider& other);
    bool WasHit(int unitHash) const;

    Engine::Collider* _col = nullptr;
    Common::GameTimer _lifeTimeTimer;
    Engine::Vector3 _lookVector{0.0f, 0.0f, 1.0f};
    const Kelvaro::Statics::BulletInfo* _info = nullptr;
    bool _isAlive = false;
    int _hostUnitHash = -1;
    UnitStat _statSnapshot;
    E_Camp _targetCamp = E_Camp::None;
    Engine::Vector3 _startPos{0.0f};
    Engine::Vector3 _velocity{0.0f};
    Engine::Vector3 _facedAlong{0.0f};  // the velocity the object was last turned to
    // A short list: a bullet meets a handful of units, and clearing it keeps its storage.
    std::vector<int> _hitUnits;
    bool _isCrit = false;
    PoolBase<Bullet>* _ownPool = nullptr;
};

}  // namespace Dunvarra::Battle
