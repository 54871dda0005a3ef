/*
 * Runs a unit's life: one set-up, a full reset at each spawn, a step per frame and the rules for
 * changing state. Parts are bound first, then Init builds the states, and only then can ResetUnit
 * bring the unit to life. State changes go through ChangeState, which refuses unforced ones while
 * the unit is locked, stunned, airborne or dead. Skin, AI and the small components may be absent,
 * so they are looked up at each use and skipped when null.
 */
#include "dunvarra/battle/unit/Unit.h"

#include <algorithm>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/pool/PoolBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBasicCompos.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

std::string UnitObjectName(const Unit* unit) {
    return unit != nullptr ? unit->Name() : std::string();
}

Unit::Unit() = default;
Unit::~Unit() = default;

// Init already hooks up the skin's events and the AI, so a part bound after it would miss that
// step.
void Unit::BindParts(const UnitParts& parts) {
    _basicCompos = parts.basicCompos;
    _skin = parts.skin;
    _colPush = parts.colPush;
    _colHit = parts.colHit;
    _rigid = parts.rigid;
    _ai = parts.ai;
}

// The view points into the record's key, so it is valid only as long as the record is. Before Init
// it is empty.
std::string_view Unit::GetObjectPoolId() const {
    return _info != nullptr ? std::string_view(_info->key) : std::string_view();
}

// The layer follows the object type, not the camp, so the type must be set before the unit leaves
// its pool. Other types, and a side without a layer, keep their present parent.
void Unit::OnGet() {
    BattleManager* manager = BattleManager::Shared();
    if (manager == nullptr) return;
    Engine::Transform* layer = nullptr;
    if (_battleObjectType == E_BattleObjectType::ALLY) layer = manager->T_PlayerLayer();
    if (_battleObjectType == E_BattleObjectType::ENEMY) layer = manager->T_EnemyLayer();
    if (layer != nullptr) GetTransform().SetParent(layer);
}

void Unit::Init(const Kelvaro::Statics::UnitInfo& info) {
    if (initialized) return;
    // Only the address is kept, so the record has to outlive the unit.
    _info = &info;
    initialized = true;
    BuildStates();

    _stateLockTimer.SetRepeat(false);
    _flight.Init();
    _death.Init();
    _health.Init();

    if (CharacterSkin* skin = _skin.Get()) skin->SetAnimEventTargetUnit(this);

    _flight.CreateStunFx(T_OverHead());

    // The AI comes last, so it is handed a unit whose states, timers and parts are ready.
    if (UnitAIBase* ai = _ai.Get()) ai->InitAI(this);
}

void Unit::BuildStates() {
    // The table points at state objects that are members of this unit, and the machine is given
    // the table's address. A new state needs an entry here as well as its member.
    _stateSet = {
        {E_UnitState::Summon, &_stateSummon}, {E_UnitState::Idle, &_stateIdle},
        {E_UnitState::Attack, &_stateAttack}, {E_UnitState::Airborne, &_stateAirborne},
        {E_UnitState::Stun, &_stateStun},     {E_UnitState::Swap, &_stateSwap},
        {E_UnitState::Die, &_stateDie},       {E_UnitState::Skill1, &_stateSkill1},
        {E_UnitState::Skill2, &_stateSkill2}, {E_UnitState::Skill3, &_stateSkill3},
        {E_UnitState::Skill4, &_stateSkill4}, {E_UnitState::StageSkipping, &_stateStageSkipping},
    };
    _stateMachine.InitWithHostUnit(&_stateSet, this, this);
}

void Unit::Release() {
    if (PoolBase<Unit>* pool = _ownPool) pool->Return(*this);
}

// Clears whatever the last life left behind, since pooled units are used again. The order matters:
// timers stop before the unit is placed, and stats and the alive flag are set before the state
// machine and the AI start.
void Unit::ResetUnit(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) {
    SetAnimSpeed(1.0f);
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.0f));
    // Stopped first, so that the placement below lands on the ground even after a cut flight.
    _flight.StopTimers();
    _death.StopTimers();
    _stateLockTimer.Stop();
    _health.StopFlash();
    MoveToDest(startPos);
    SetLookVector(lookVector);

    if (CharacterSkin* skin = _skin.Get()) {
        skin->SetWeaponVisible(true);
        skin->SetEnableRagdoll(false);
        skin->ResetAllMaterials();
    }
    if (BattleUnitShadowManager* shadow = ShadowManager()) shadow->ShowShadow();
    if (BattleUnitAtkRangeManager* range = AtkRangeManager()) range->Init(this);

    State_MoveSpeedMult = 0.0f;
    State_LookAimingEnemy = false;
    _movement.ResetMoving();
    if (Engine::Animator* anim = Anim()) anim->Rebind();
    _flight.HideStunFx();

    ResetStatFromInfo();
    _isAlive = true;
    // A former boss comes back as an ordinary unit, so SetIsBoss has to be called after the reset.
    _isBoss = false;
    _flight.ResetWallHit();
    if (Engine::SphereCollider* push = _colPush.Get()) push->SetEnabled(true);
    ChangeState(E_UnitState::Idle, true);
    if (UnitAIBase* ai = _ai.Get()) ai->ResetAI();
}

void Unit::ResetStatFromInfo() {
    // The maximum is set first because SetHp clamps to it: with an old maximum of 100, health
    // would stop at 100 instead of 999. Health and attack do not come from the record; the player
    // replaces these values in ReApplyStat.
    _stat.MaxHp = 999;
    SetHp(999);
    _stat.Attack = 999;
    if (_info == nullptr) return;
    _stat.AtkSpd = _info->AtkSpd;
    _stat.AtkRange = _info->AtkRange;
    _stat.BattleRange = _info->BattleRange;
    _stat.MoveSpeed = _info->MoveSpeed;
}

void Unit::Update() {
    UpdateUnit();
}

void Unit::UpdateUnit() {
    const float deltaTime = TimeManager::deltaTime();
    // Timers run before the states and the AI, so a lock that ends in this frame already lets them
    // act. The flag is read once: a unit that dies during this step starts its release wait in the
    // next frame.
    if (_isAlive) {
        _stateLockTimer.ElapsedTime(deltaTime);
        _flight.UpdateStun(deltaTime);
        _health.UpdateFlash(deltaTime);
        _death.UpdateNecromancing(deltaTime);
        _stateMachine.Update();
        if (UnitAIBase* ai = _ai.Get()) ai->UpdateAI_Alive();
    } else {
        _death.UpdateRelease(deltaTime);
    }
    // Runs for the dead too, so a unit killed in the air or thrown back by its death still
    // finishes its flight.
    _flight.UpdateFlight(deltaTime);
}

// With a lock of 0.5, unforced changes return false for the next half second, while a forced one
// goes through and drops that lock. Force also works on a dead unit.
bool Unit::ChangeState(E_UnitState state, bool force, float stateLockTime) {
    if (!IsStateChangeable() && !force) return false;
    // The flags describe the state being left. They are cleared before the change, so that the new
    // state can set its own on entry.
    State_MoveSpeedMult = 0.0f;
    State_LookAimingEnemy = false;
    State_IsSkill = false;
    _stateLockTimer.Stop();
    _stateMachine.ChangeState(state, this);
    if (stateLockTime > 0.0f) _stateLockTimer.StartTimer(stateLockTime);
    return true;
}

void Unit::DoIdle(bool force) {
    // The rest ends even when the unit is already idle and no state change follows.
    if (UnitAIBase* ai = _ai.Get(); ai != nullptr && ai->IsResting()) ai->StopRest();
    if (!IsIdle()) ChangeState(E_UnitState::Idle, force);
}

void Unit::TerminateState() {
    if (!_isAlive) return;
    // Forced, because the ending state may still hold its lock, such as the 999 seconds of a
    // weapon skill. In the skipping phase the unit then goes straight on to the skipping walk.
    ChangeState(E_UnitState::Idle, true);
    BattleStageLoop* stageLoop = BattleStageLoop::Shared();
    if (stageLoop != nullptr && stageLoop->Phase() == E_GamePhase::BATTLE_STAGE_SKIPPING)
        ChangeState(E_UnitState::StageSkipping, true);
}

void Unit::DoStageSkipState() {
    ChangeState(E_UnitState::StageSkipping, true);
    // The long rest keeps the AI from acting during the skip; DoIdle is what ends it early.
    if (UnitAIBase* ai = _ai.Get()) ai->RestAI(999.0f);
}

bool Unit::TryDoBasicAttack(float stateLockTime, bool force) {
    if (!IsIdle() && !force) return false;
    // An idle unit may still be unchangeable (flying after a push, locked): no attack then, or
    // it would shoot without its attack state and report success.
    if (!ChangeState(E_UnitState::Attack, force, stateLockTime)) return false;
    if (UnitAIBase* ai = _ai.Get()) ai->DoBasicAttackAI();
    return true;
}

void Unit::CrossFadeAnim(int stateHash, int layer, float normalizedTime) {
    if (Engine::Animator* anim = Anim()) anim->CrossFade(stateHash, 0.1f, layer, normalizedTime);
}

bool Unit::IsPlayer() const {
    BattleManager* manager = BattleManager::Shared();
    // Compares identity with the manager's player, so without a manager even the player's own
    // object answers false.
    return manager != nullptr && static_cast<const Unit*>(manager->Player()) == this;
}

float Unit::BasicAttackCoolTime() const {
    // The attack-speed upgrade shortens the cool-down by the share its slot shows.
    const float rate = _stat.AtkSpd * (1.0f + std::max(0.0f, _stat.AtkSpdRate_Add));
    // AtkSpd 2 with an added share of 0.25 gives a rate of 2.5 and a wait of 0.4 seconds. A
    // negative share counts as none. A rate of zero would divide by zero, so it gives a wait too
    // long to end in practice.
    return rate == 0.0f ? 999999.0f : 1.0f / rate;
}

int Unit::HASH_GroundLayer() {
    return Engine::LayerMask::NameToLayer("Ground");
}

Engine::Animator* Unit::Anim() const {
    CharacterSkin* skin = _skin.Get();
    return skin != nullptr ? skin->Anim() : nullptr;
}

Engine::Transform* Unit::T_OverHead() const {
    CharacterSkin* skin = _skin.Get();
    // Falls back to the unit's own transform, so callers such as CreateStunFx get a place to
    // attach to even without a skin.
    return skin != nullptr ? &skin->T_OverHead() : &GetTransform();
}

BattleUnitShadowManager* Unit::ShadowManager() const {
    UnitBasicCompos* compos = _basicCompos.Get();
    return compos != nullptr ? compos->ShadowManager() : nullptr;
}

BattleUnitAtkRangeManager* Unit::AtkRangeManager() const {
    UnitBasicCompos* compos = _basicCompos.Get();
    return compos != nullptr ? compos->AtkRangeManager() : nullptr;
}

void Unit::SetAnimSpeed(float speed) {
    if (Engine::Animator* anim = Anim()) anim->SetSpeed(speed);
}

}  // namespace Dunvarra::Battle
