#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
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
/// phase is BATTLE and ends the stage on the kill that reaches the target. Weapon drops, the
/// portal's animation and the boss health bar come with the later wave work.
class BattleEnemySummonManager : public Engine::Behaviour {
public:
    BattleEnemySummonManager() = default;
    /// `portalAnchor` is where enemies come out; `portalLook` is the portal's visible object.
    BattleEnemySummonManager(Engine::Transform* portalAnchor, Engine::GameObject* portalLook);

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
    void SummonUnit(E_EnemyType type, const Engine::Vector3& startPos);
    void SummonRandomUnit(const Engine::Vector3& startPos);
    Unit* CreateUnit(E_EnemyType type, const Engine::Vector3& startPos);
    Unit* CreateRandomUnit(const Engine::Vector3& startPos);

    void Update() override;
    void OnDestroy() override;

    Engine::Transform* PortalAnchor() const { return _portalAnchor.Get(); }
    bool IsEnemySummoning() const { return _isEnemySummoning; }
    int KillCount() const { return _killCount; }
    /// The current stage's kill target minus the kills so far.
    int RemainCount() const;
    int SummonCount() const { return _curSummonCount; }
    bool IsSummonFinished() const { return _isStop; }
    int WaveCount() const { return _curWaveCount; }
    Engine::Event<int>& OnKillCountChanged() { return _onKillCountChanged; }

private:
    static Engine::Routine CO_SummonEnemy_Stage1(BattleEnemySummonManager* self);
    static E_EnemyType RandomType();
    void SetPortalOpen(bool open);

    Engine::Ref<Engine::Transform> _portalAnchor;
    Engine::Ref<Engine::GameObject> _portalLook;
    Common::GameTimer _summonTimer;
    bool _isEnemySummoning = false;
    int _curSummonCount = 0;
    int _killCount = 0;
    bool _isStop = false;
    static constexpr float _summonCoolTime = 1.0f;
    int _curWaveCount = 0;
    Engine::Event<int> _onKillCountChanged;
    bool _isInitialized = false;
    Engine::ListenerId _killListener = 0;
};

}  // namespace Dunvarra::Battle
