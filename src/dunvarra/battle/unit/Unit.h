#pragma once

#include <map>
#include <string>
#include <string_view>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/state/UnitStateMachine.h"
#include "dunvarra/battle/state/UnitStates.h"
#include "dunvarra/battle/unit/BattleObject.h"
#include "dunvarra/battle/unit/E_Camp.h"
#include "dunvarra/battle/unit/UnitDeath.h"
#include "dunvarra/battle/unit/UnitFlight.h"
#include "dunvarra/battle/unit/UnitHealth.h"
#include "dunvarra/battle/unit/UnitMovement.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Kelvaro::Statics {
class UnitInfo;
}

namespace Dunvarra::Battle {

class Bullet;
class Effect;
class CharacterSkin;
class UnitBasicCompos;
class UnitAIBase;
class BattleUnitShadowManager;
class BattleUnitAtkRangeManager;
class BattleWeapon;
class DropItem_Gold;
class DropItem_Weapon;

/// The joystick's way into a character.
class IPlayableCharacter {
public:
    virtual ~IPlayableCharacter() = default;
    virtual void BeginControl() = 0;
    /// `radian` is the stick's direction (0 = up the screen), `factor` its deflection 0..1.
    virtual void UpdateMoveFactor(float radian, float factor) = 0;
    virtual void FinishMoveFactor() = 0;
    virtual void FinishControl() = 0;
};

/// The parts of a unit's template that the unit works with (what an editor would bind).
struct UnitParts {
    UnitBasicCompos* basicCompos = nullptr;
    CharacterSkin* skin = nullptr;
    Engine::SphereCollider* colPush = nullptr;
    Engine::SphereCollider* colHit = nullptr;
    Engine::Rigidbody* rigid = nullptr;
    UnitAIBase* ai = nullptr;
};

/// A fighting character: stats, camp, its state machine and optional AI, its own bullets and
/// effects, and the way back to its pool. Its parts own the rest: health and the damage path
/// (UnitHealth), walking and facing (UnitMovement), knock-back, flight and stun (UnitFlight),
/// death, drops and necromancy (UnitDeath); the members below that only forward keep the unit's
/// own names working for its callers. Everything runs on battle time.
///
/// Lifecycle: made once by its pool (or placed, for the player) -> Init once -> ResetUnit on every
/// spawn -> alive -> Die -> DeadProc -> Release after a wait -> back in the pool.
class Unit : public BattleObject,
             public IPlayableCharacter,
             public IPoolObject<Unit>,
             public IPoolObjectWithName {
public:
    static constexpr float ROTATE_FACTOR = 15.0f;
    static constexpr int ANIM_LAYER_MOVE = 0;
    static constexpr int ANIM_LAYER_STATE = 1;

    // Animation state and parameter hashes.
    static constexpr int HASH_Summon = Engine::Animator::StringToHash("Summon");
    static constexpr int HASH_Idle = Engine::Animator::StringToHash("Idle");
    static constexpr int HASH_Move = Engine::Animator::StringToHash("Move");
    static constexpr int HASH_Attack = Engine::Animator::StringToHash("Attack");
    static constexpr int HASH_Attack2 = Engine::Animator::StringToHash("Attack2");
    static constexpr int HASH_Attack3 = Engine::Animator::StringToHash("Attack3");
    static constexpr int HASH_Airborne = Engine::Animator::StringToHash("Airborne");
    static constexpr int HASH_Stun = Engine::Animator::StringToHash("Stun");
    static constexpr int HASH_Die = Engine::Animator::StringToHash("Die");
    static constexpr int HASH_Skill_Casting = Engine::Animator::StringToHash("Skill_Casting");
    static constexpr int HASH_Skill1 = Engine::Animator::StringToHash("Skill1");
    static constexpr int HASH_Skill2 = Engine::Animator::StringToHash("Skill2");
    static constexpr int HASH_Skill3 = Engine::Animator::StringToHash("Skill3");
    static constexpr int HASH_Skill4 = Engine::Animator::StringToHash("Skill4");
    static constexpr int HASH_Swap = Engine::Animator::StringToHash("Swap");
    static constexpr int HASH_Covering_Stand_Enter = Engine::Animator::StringToHash("Covering_Stand_Enter");
    static constexpr int HASH_Covering_Stand_Idle = Engine::Animator::StringToHash("Covering_Stand_Idle");
    static constexpr int HASH_Covering_Stand_Attack = Engine::Animator::StringToHash("Covering_Stand_Attack");
    static constexpr int HASH_Covering_Crouch_Enter = Engine::Animator::StringToHash("Covering_Crouch_Enter");
    static constexpr int HASH_Covering_Crouch_Idle = Engine::Animator::StringToHash("Covering_Crouch_Idle");
    static constexpr int HASH_Covering_Crouch_Attack =
        Engine::Animator::StringToHash("Covering_Crouch_Attack");
    static constexpr int HASH_MoveSpeed = Engine::Animator::StringToHash("MoveSpeed");

    Unit();
    ~Unit() override;

    /// What the template binds; call before Init.
    void BindParts(const UnitParts& parts);

    // IPlayableCharacter.
    void BeginControl() override {}
    void UpdateMoveFactor(float radian, float factor) override { _movement.UpdateMoveFactor(radian, factor); }
    void FinishMoveFactor() override { _movement.FinishMoveFactor(); }
    void FinishControl() override {}

    // Pool object.
    /// The unit record's key: the name of the pool it belongs to.
    std::string_view GetObjectPoolId() const override;
    PoolBase<Unit>* OwnPool() const override { return _ownPool; }
    void SetOwnPool(PoolBase<Unit>* pool) override { _ownPool = pool; }
    void OnGenerate() override {}
    /// Puts the unit under its side's battle layer.
    void OnGet() override;
    void OnReturn() override {}
    void OnTerminate() override {}

    // Lifecycle.
    /// Once per unit object; later calls return at once.
    virtual void Init(const Kelvaro::Statics::UnitInfo& info);
    /// Returns the unit to its pool (nothing for the player).
    virtual void Release();
    /// Every spawn: placed at `startPos` facing `lookVector`, stats from the record, alive, idle.
    virtual void ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector);
    void Update() override;
    /// The per-frame step: timers, states, AI and flight.
    virtual void UpdateUnit();

    // State control.
    /// Fails (false) when not state-changeable and not forced. `stateLockTime` > 0 keeps other
    /// unforced changes out for that many seconds.
    bool ChangeState(E_UnitState state, bool force = false, float stateLockTime = 0.0f);
    void DoIdle(bool force = false);
    /// The end of a timed state: back to idle (and on to the skipping walk in that phase).
    void TerminateState();
    void DoStageSkipState();
    bool TryDoBasicAttack(float stateLockTime, bool force = false);
    void CrossFadeAnim(int stateHash, int layer, float normalizedTime = 0.0f);

    // Movement, forwarded to UnitMovement.
    void MoveToDest(const Engine::Vector3& destPos) { _movement.MoveToDest(destPos); }
    void Move(const Engine::Vector3& moveAmount) { _movement.Move(moveAmount); }
    bool TryMoveToTargetWithMoveSpeed(const Engine::Transform& target, float moveSpeed) {
        return _movement.TryMoveToTargetWithMoveSpeed(target, moveSpeed);
    }
    bool TryMoveToTargetWithMoveSpeed(const Engine::Vector3& targetPos, float moveSpeed) {
        return _movement.TryMoveToTargetWithMoveSpeed(targetPos, moveSpeed);
    }
    void Look(const Engine::Transform& target) { _movement.Look(target); }
    const Engine::Vector3& LookVector() const { return _movement.LookVector(); }
    void SetLookVector(const Engine::Vector3& lookVector) { _movement.SetLookVector(lookVector); }
    bool IsMoving() const { return _movement.IsMoving(); }
    void SetIsMoving(bool isMoving) { _movement.SetIsMoving(isMoving); }
    bool IsManualMoving() const { return _movement.IsManualMoving(); }
    void Teleport(const Engine::Vector3& pos) { _movement.Teleport(pos); }

    // Physical reactions, forwarded to UnitFlight.
    void KnockBack(Engine::Vector3 pushDir, float pushAmount, float jumpHeightAdd,
                   bool changeStateToAirborne) {
        _flight.KnockBack(pushDir, pushAmount, jumpHeightAdd, changeStateToAirborne);
    }
    void Airborne(float time, float jumpHeight, const Engine::Vector3& destWorldPos,
                  bool changeStateToAirborne) {
        _flight.Airborne(time, jumpHeight, destWorldPos, changeStateToAirborne);
    }
    void FinishAirborne() { _flight.FinishAirborne(); }
    void Stun(float time) { _flight.Stun(time); }
    void FinishStun() { _flight.FinishStun(); }

    // Combat.
    Bullet* CreateBullet(std::string_view bulletId, Unit* targetUnit);
    Bullet* CreateBullet(std::string_view bulletId, const Engine::Vector3& lookVectorOverride,
                         const Engine::Vector3& forcePosition);
    Effect* CreateEffect(std::string_view effectID, const Engine::Vector3& offset);
    void FireSingleBasicAttackBullet();
    void FireSingleSkillBullet(int bulletIndex);

    // Health, forwarded to UnitHealth.
    void Damaged(Bullet* hitBullet) { _health.Damaged(hitBullet); }
    void Damaged(const Engine::BigInt& finalDamage, bool isCrit, Unit* hostUnit) {
        _health.Damaged(finalDamage, isCrit, hostUnit);
    }
    void Heal(const Engine::BigInt& amount) { _health.Heal(amount); }
    void Heal_FullHp() { _health.Heal_FullHp(); }
    void RefillFullHp() { _health.RefillFullHp(); }
    void ShowHpBar(float turnOffTime) { _health.ShowHpBar(turnOffTime); }
    void HideHpBar() { _health.HideHpBar(); }

    // Death and drops, forwarded to UnitDeath; the player and summons add their own.
    virtual void Die() { _death.Die(); }
    void DieImmediately() { _death.DieImmediately(); }
    /// The death's consequences: fall back, dead look, gold and experience.
    virtual void DeadProc() { _death.DeadProc(); }
    void WaitAndRelease(float waitTime) { _death.WaitAndRelease(waitTime); }
    DropItem_Gold* CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& offset) {
        return _death.CreateDropGold(rewardAmount, offset);
    }
    DropItem_Weapon* CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& offset) {
        return _death.CreateDropWeapon(weaponKey, offset);
    }
    void StartNecromancing() { _death.StartNecromancing(); }
    void StopNecromancing() { _death.StopNecromancing(); }
    void Necromance() { _death.Necromance(); }

    // The parts.
    UnitHealth& Health() { return _health; }
    UnitMovement& Movement() { return _movement; }
    UnitFlight& Flight() { return _flight; }
    UnitDeath& Death() { return _death; }

    // Properties.
    /// The object's instance id: the key of every battle registry.
    int Hash() const { return GetGameObject().GetInstanceID(); }
    bool IsPlayer() const;
    bool IsAlive() const { return _isAlive; }
    bool IsBoss() const { return _isBoss; }
    void SetIsBoss(bool isBoss) { _isBoss = isBoss; }
    E_Camp Camp() const { return _camp; }
    void SetCamp(E_Camp camp) { _camp = camp; }
    UnitStat& Stat() { return _stat; }
    const UnitStat& Stat() const { return _stat; }
    void SetStat(const UnitStat& stat) { _stat = stat; }
    const Engine::BigInt& Hp() const { return _health.Hp(); }
    /// Clamped to [0, MaxHp]; reaching 0 while alive kills the unit.
    void SetHp(const Engine::BigInt& hp) { _health.SetHp(hp); }
    const Kelvaro::Statics::UnitInfo* Info() const { return _info; }
    bool Initialized() const { return initialized; }
    bool IsAirborne() const { return _flight.IsAirborne(); }
    bool IsStun() const { return _flight.IsStun(); }
    bool IsStateLocked() const { return !_stateLockTimer.TimeOver(); }
    bool IsIdle() const { return CurrentStateKey() == E_UnitState::Idle; }
    bool IsStateChangeable() const { return !IsStateLocked() && !IsStun() && !IsAirborne() && _isAlive; }
    bool IsSkillUseable() const { return !IsStun() && !IsAirborne() && _isAlive; }
    bool IsSkillState() const { return State_IsSkill; }
    bool IsNecromanced() const { return _death.IsNecromanced(); }
    bool IsWallHit() const { return _flight.IsWallHit(); }
    E_UnitState CurrentStateKey() const { return _stateMachine.CurrentStateKey(); }
    float MoveSpeed() const { return _stat.MoveSpeed; }
    /// 1 / AtkSpd, or 999999 when AtkSpd is 0.
    float BasicAttackCoolTime() const;
    static int HASH_GroundLayer();
    Engine::Animator* Anim() const;
    Engine::Transform* T_OverHead() const;
    CharacterSkin* Skin() const { return _skin.Get(); }
    UnitAIBase* AI() const { return _ai.Get(); }
    BattleUnitShadowManager* ShadowManager() const;
    BattleUnitAtkRangeManager* AtkRangeManager() const;
    Engine::SphereCollider* ColPush() const { return _colPush.Get(); }
    Engine::SphereCollider* ColHit() const { return _colHit.Get(); }
    /// None for a plain unit; the player's current weapon.
    virtual BattleWeapon* GetCurWeapon() const { return nullptr; }
    /// Animation playback speed of the skin (battle time scale).
    void SetAnimSpeed(float speed);
    /// The basic-attack animation step the player's attack state plays next.
    int CurBasicAtkAnimIndex() const { return _curBasicAtkAnimIndex; }
    void SetCurBasicAtkAnimIndex(int index) { _curBasicAtkAnimIndex = index; }
    const Engine::Vector3& AirborneDestPos() const { return _flight.AirborneDestPos(); }

    bool IsShowHpBar = true;
    float State_MoveSpeedMult = 0.0f;
    bool State_LookAimingEnemy = false;
    bool State_IsSkill = false;

protected:
    // The parts are the unit split by concept: death ends its life and may give it a new AI,
    // movement places its body.
    friend class UnitDeath;
    friend class UnitMovement;

    Engine::Ref<UnitBasicCompos> _basicCompos;
    Engine::Ref<CharacterSkin> _skin;
    Engine::Ref<Engine::SphereCollider> _colPush;
    Engine::Ref<Engine::SphereCollider> _colHit;
    Engine::Ref<Engine::Rigidbody> _rigid;
    Engine::Ref<UnitAIBase> _ai;
    const Kelvaro::Statics::UnitInfo* _info = nullptr;
    bool _isAlive = false;
    bool _isBoss = false;
    E_Camp _camp = E_Camp::None;
    UnitStat _stat;
    Common::GameTimer _stateLockTimer;
    UnitStateMachine<E_UnitState> _stateMachine;
    int _curBasicAtkAnimIndex = 0;
    PoolBase<Unit>* _ownPool = nullptr;
    bool initialized = false;

private:
    void BuildStates();
    void ResetStatFromInfo();

    State_Summon _stateSummon;
    State_Idle _stateIdle;
    State_Attack _stateAttack;
    State_Airborne _stateAirborne;
    State_Stun _stateStun;
    State_Swap _stateSwap;
    State_Skill _stateSkill1{1};
    State_Skill _stateSkill2{2};
    State_Skill _stateSkill3{3};
    State_Skill _stateSkill4{4};
    State_StageSkipping _stateStageSkipping;
    State_Die _stateDie;
    Kelvaro::Util::SimpleFSM::SimpleStateMachine<E_UnitState>::StateSet _stateSet;
    UnitHealth _health{*this};
    UnitMovement _movement{*this};
    UnitFlight _flight{*this};
    UnitDeath _death{*this};
};

}  // namespace Dunvarra::Battle
