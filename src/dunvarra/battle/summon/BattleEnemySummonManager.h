#pragma once

#include <string>

#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Unit;

enum class E_EnemyType : int { None = 0, Tanker = 1, Melee = 2, Ranged = 3 };

/// The unit record key of an enemy type ("E_Tanker", "E_Melee", "E_Ranged"); empty for None.
const char* EnemyTypeKey(E_EnemyType type);

/// Opens the portal ahead of the player when a stage's battle begins, sends waves out of it until
/// the stage's kill target is covered (the boss alone on a boss stage), counts kills while the
/// phase is BATTLE, ends the stage on the kill that reaches the target and drops weapon cards for
/// boss kills and stage-clearing kills.
class BattleEnemySummonManager : public Engine::Behaviour {
public:
    /// What the scene binds; never written by the manager.
    struct Bindings {
        /// Marks a rectangular summon area (its scale x 10 on x and z); hidden at start.
        Engine::GameObject* _summonAreaObj = nullptr;
        /// Where enemies come out; moved along the lane at each stage's start.
        Engine::Transform* _portalAnchor = nullptr;
        /// The portal's look: state "Gate_Starting", bool "IsOpen"; its object is shown and hidden.
        Engine::Animator* _anim_Portal_Red = nullptr;
    };

    static constexpr const char* PortalStartState = "Gate_Starting";
    static constexpr const char* PortalOpenParameter = "IsOpen";

    BattleEnemySummonManager() = default;
    explicit BattleEnemySummonManager(const Bindings& bindings);

    /// Once, at scene start: wave timer, kill counting, the portal hidden.
    void Init();
    /// A stage's battle begins: counters reset, portal opened 9 units ahead of the player, the
    /// first wave 0.8 s of battle time later.
    void ReStartEnemySummoning();
    void StopEnemySummoning();
    void StageClear() { _isStop = true; }
    /// Listener of the battle manager's enemy-unregistered event.
    void IncreaseKillCount(Unit* e);
    /// The wave timer's alarm.
    void SummonEnemyWave();
    void CreateBoss();
    void CreateEnemyBunch_FrontLine(int summonCount);
    void CreateEnemyBunch_Stage1(int summonCount);
    /// Enemies burst straight out of the portal, one every 0.05 s of battle time.
    void CreateEnemyBunch_NearPortal(int summonCount);
    /// One cluster 5 units from the player in a random ground direction.
    void CreateEnemyBunch_Group(int summonCount);
    /// A loose ring around the player, its radius wandering from 3.
    void CreateEnemyBunch_360(int summonCount);
    void SummonUnit(E_EnemyType type, const Engine::Vector3& startPos);
    void SummonRandomUnit(const Engine::Vector3& startPos);
    Unit* CreateUnit(E_EnemyType type, const Engine::Vector3& startPos);
    Unit* CreateRandomUnit(const Engine::Vector3& startPos);

    void Update() override;
    void OnDestroy() override;

    Engine::Transform* PortalAnchor() const { return _portalAnchor.Get(); }
    Engine::Animator* PortalAnimator() const { return _anim_Portal_Red.Get(); }
    /// The portal's "IsOpen" (false without a bound portal).
    bool IsPortalOpen() const;
    bool IsEnemySummoning() const { return _isEnemySummoning; }
    int KillCount() const { return _killCount; }
    /// The current stage's kill target minus the kills so far.
    int RemainCount() const;
    int SummonCount() const { return _curSummonCount; }
    bool IsSummonFinished() const { return _isStop; }
    int WaveCount() const { return _curWaveCount; }
    Engine::Event<int>& OnKillCountChanged() { return _onKillCountChanged; }
    /// The summon area in lane coordinates: x, z of its corner, width on x, height on z.
    const Engine::UI::Rect& SummonAreaRect() const { return _summonAreaRect; }
    bool IsSummonAreaRestricted() const { return false; }
    Engine::Vector3 CropBattleArea(const Engine::Vector3& pos) const { return pos; }

    static constexpr float _summonCoolTime = 1.0f;
    /// The flight out of the portal: its length (battle seconds) and apex height.
    static constexpr float BurstTime = 0.5f;
    static constexpr float BurstApex = 0.3f;

private:
    static Engine::Routine CO_SummonEnemy_Stage1(BattleEnemySummonManager* self);
    static Engine::Routine CO_SummonEnemyFromPortal(BattleEnemySummonManager* self, int summonCount);
    static E_EnemyType RandomType();
    Engine::Vector3 PortalPosition() const;
    void SetPortalVisible(bool visible);
    void SetPortalOpen(bool open);
    /// Burst out of the portal towards the player: the look and a knock-back along it.
    static void BurstOut(Unit& unit, const Engine::Vector3& look);
    static Engine::Routine WaitBattleSeconds(float seconds);
    static Engine::Vector3 PlayerPosition();
    static Engine::Vector3 RandomGroundDirection();
    /// "W_L_DB" on stage 1, "W_R_RV" on stage 2, else a fresh weapon draw.
    static std::string StageClearWeaponKey(int stage);
    /// Empty when the draw has nothing.
    static std::string DrawnWeaponKey();
    static void DropWeapon(Unit& e, const std::string& weaponKey);

    Engine::Ref<Engine::GameObject> _summonAreaObj;
    Engine::Ref<Engine::Transform> _portalAnchor;
    Engine::Ref<Engine::Animator> _anim_Portal_Red;
    Common::GameTimer _summonTimer;
    bool _isEnemySummoning = false;
    int _curSummonCount = 0;
    int _killCount = 0;
    bool _isStop = false;
    Engine::UI::Rect _summonAreaRect;
    int _curWaveCount = 0;
    Engine::Event<int> _onKillCountChanged;
    bool _isInitialized = false;
    Engine::ListenerId _killListener = 0;
};

}  // namespace Dunvarra::Battle
