#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/battle/stage/BattleCurtain.h"
#include "dunvarra/battle/stage/BossTimeLimit.h"
#include "dunvarra/battle/stage/E_GamePhase.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"
#include "engine/BigInt.h"
#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Unit;
class Player;
class Summon;
class Enemy;
class Bullet;
class Effect;
class BattleCameraManager;
class BattleEnemySummonManager;
class BattleSkillPreview;
class BattleUIMain;
class OutgameUIMain;
class Tracker;
class FX_DeadBone;
class BattleDropItem;
class DropItem_Weapon;
class DropItem_Gold;
enum class E_Camp : int;

/// The controller of the game scene: runs its start-up, the phase machine and the stage loop,
/// keeps the registries of living enemies, summons, experience bones and drop items, and is the
/// one way battle code creates objects and asks for targets. One per game scene, reached through
/// Shared().
class BattleManager : public Engine::Behaviour {
public:
    /// What the scene binds; the manager never writes these.
    struct Bindings {
        bool LOG = false;
        Engine::Animator* _camAni = nullptr;
        Battle::Player* _player = nullptr;
        BattleCameraManager* _cameraManager = nullptr;
        BattleEnemySummonManager* _summonManager = nullptr;
        BattleSkillPreview* _skillPreviewManager = nullptr;
        Battle::BattleUIMain* _battleUiMain = nullptr;
        Battle::OutgameUIMain* _outgameUiMain = nullptr;
        Engine::Transform* _t_PlayerLayer = nullptr;
        Engine::Transform* _t_EnemyLayer = nullptr;
        Engine::Transform* _t_BulletLayer = nullptr;
        Engine::Transform* _t_ItemLayer = nullptr;
        Engine::Transform* _t_EffectLayer = nullptr;
        Engine::Transform* _t_GroundLayer = nullptr;
        std::vector<Engine::GameObject*> _backGrounds;
    };

    /// Holds a unit and its squared distance while GetNearEnemies sorts.
    struct UnitLengthPair {
        Unit* unit = nullptr;
        float Length = 0.0f;
    };

    using UnitEvent = Engine::Event<Unit*>;

    BattleManager();
    explicit BattleManager(Bindings bindings);
    ~BattleManager() override;

    /// The scene's manager; null, with the error logged, when there is none.
    static BattleManager* Shared();
    /// Whether a manager exists, without the error Shared logs when none does.
    static bool Exists();
    /// The names of the start-up steps of the last scene start, in the order they ran.
    static const std::vector<std::string>& StartUpSteps();

    static constexpr std::string_view ToastPopupPool = "Toast_Popup";
    static constexpr std::string_view ToastPopupPath = "Prefabs/UIs/Toast_Popup";

    // Engine lifecycle: creation sets the shared instance, the scene start runs the start-up.
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Counts the boss limit after the frame's updates, where the boss bar once counted it.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Read-only accessors.
    Engine::Camera* MainCam() const;
    Battle::Player* Player() const { return _player.Get(); }
    /// The instance id of the player's object; computed on first use, 0 without a player.
    int PlayerHash();
    BattleCameraManager* CameraManager() const { return _cameraManager.Get(); }
    BattleEnemySummonManager* SummonManager() const { return _summonManager.Get(); }
    Battle::Tracker* Tracker() const;
    BattleSkillPreview* SkillPreviewManager() const { return _skillPreviewManager.Get(); }
    Battle::BattleUIMain* BattleUIMain() const { return _battleUiMain.Get(); }
    Battle::OutgameUIMain* OutgameUIMain() const { return _outgameUiMain.Get(); }
    Engine::Transform* T_PlayerLayer() const { return _t_PlayerLayer.Get(); }
    Engine::Transform* T_EnemyLayer() const { return _t_EnemyLayer.Get(); }
    Engine::Transform* T_BulletLayer() const { return _t_BulletLayer.Get(); }
    Engine::Transform* T_ItemLayer() const { return _t_ItemLayer.Get(); }
    Engine::Transform* T_EffectLayer() const { return _t_EffectLayer.Get(); }
    Engine::Transform* T_GroundLayer() const { return _t_GroundLayer.Get(); }
    E_GamePhase Phase() const { return _phase; }
    bool IsBattlePhase() const { return _phase == E_GamePhase::BATTLE; }
    /// The curtain between stages and the boss stage's limit: the battle's rules, which the HUD
    /// only shows.
    BattleCurtain& Curtain() { return _curtain; }
    BossTimeLimit& BossLimit() { return _bossTimeLimit; }
    /// New lists, in instance-id order.
    std::vector<Unit*> Enemies() const;
    std::vector<Unit*> Allies() const;
    std::vector<BattleDropItem*> DropItmes() const;
    /// Counts without copying, for reports and tests.
    int EnemyCount() const { return static_cast<int>(_enemies.size()); }
    int AllyCount() const { return static_cast<int>(_allies.size()); }
    int BackgroundIndex() const { return __curBgIndex; }
    float NextWaveStartZ() const { return nextWaveStartZ; }

    UnitEvent& OnEnemyRegisted() { return _onEnemyRegisted; }
    UnitEvent& OnEnemyUnregisted() { return _onEnemyUnregisted; }
    UnitEvent& OnAllyRegisted() { return _onAllyRegisted; }
    UnitEvent& OnAllyUnregisted() { return _onAllyUnregisted; }

    bool IsAuto() const { return _isAuto; }
    /// Also lights the HUD's auto button and saves the battle section.
    void SetIsAuto(bool value);
    /// The stage being played, kept in the user data's battle section. Setting does not save.
    static int CurStage();
    static void SetCurStage(int value);

    // The phase machine and the stage loop.
    void ChangePhase(E_GamePhase phase);
    /// Clears the field and enters BATTLE_STARTING.
    void RestartBattle();
    /// Locks the controls, waits 1.5 s, fades out, restarts.
    void FadeOutAndRestartBattle();
    /// Ends a won stage; only in BATTLE. `lastHitUnit` may be null.
    void StageClear(Unit* lastHitUnit);
    /// Advances the stage unless it is the last milestone's; saves battle then currency.
    void IncreaseClearedStage();
    /// Stage penalty and phase change; only in BATTLE.
    void TimeOut();
    void Defeat();

    /// Calls `onFinish` after `waitTime` seconds of engine time (not slowed by slow motion), on a
    /// routine of the shared manager that phase changes do not cancel.
    static void WaitAndAction(float waitTime, std::function<void()> onFinish);
    static E_Camp GetOppositeCamp(E_Camp hostCamp);
    /// True when a uniform draw in [0, 1] is below `rate`.
    static bool RateCheck(float rate);
    void UpdateAllAnimSpeed(float _timeScale);

    // Creation.
    Bullet* CreateBullet(std::string_view bulletID, Unit* hostUnit, const Engine::Vector3& lookVectorOverride,
                         const Engine::Vector3& forcePosition);
    Effect* CreateEffect(std::string_view effectID, const Engine::Vector3& startPos,
                         const Engine::Vector3& lookVector);
    /// Opens a summon spot at `startPos` that creates the enemy a moment later.
    void SummonEnemy(std::string_view unitId, const Engine::Vector3& startPos);
    /// An enemy from the unit pool with the stage's stats, registered; null when none can be made.
    Unit* CreateEnemy(std::string_view unitID, const Engine::Vector3& startPos, bool isBoss);
    void SummonSummon(std::string_view summonId, const Engine::Vector3& startPos,
                      const Engine::Vector3& lookVec);
    /// A summon from the unit pool with its record's numbers, registered; null when none can be made.
    Unit* CreateSummon(std::string_view summonId, const Engine::Vector3& startPos,
                       const Engine::Vector3& lookVec);
    /// The equipped summons are rebuilt 0.5 s of battle time later.
    void RefreshSummonsInBattle();
    void RefreshEquippedWeapon();
    Engine::Vector3 GetSummonAlignPos(Summon* summonUnit);
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId);
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId, bool isRange);
    DropItem_Weapon* CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& startPos);
    DropItem_Gold* CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& startPos);

    // Registries, keyed by the unit's instance id; misuse is logged and ignored.
    void RegistEnemy(Unit* e);
    void UnRegistEnemy(Unit* e);
    void RegistSummon(Unit* e);
    void UnRegistSummon(Unit* e);
    void RegistExpBones(FX_DeadBone* fx);
    void UnregistAndEatExpBones();
    void RegistDropItem(BattleDropItem* dropItem);
    void UnregistDropItem(BattleDropItem* dropItem);
    void UnregistAndEatDropItems();

    // Target queries; distances are between world positions.
    /// Ties keep the earlier enemy in instance-id order; null when there is none.
    Unit* GetNearestEnemy(const Engine::Vector3& targetPos) const;
    /// Enemies with squared distance below rangeLimit² (all when rangeLimit is -1), nearest first,
    /// at most countLimit (none when countLimit <= 0).
    std::vector<UnitLengthPair> GetNearEnemies(const Engine::Vector3& targetPos, float rangeLimit,
                                               int countLimit) const;
    Unit* GetNearestEnemy_InNearPlayer(const Engine::Vector3& targetPos, const Engine::Vector3& playerPos,
                                       float limitRangeWithPlayer) const;
    /// The player unless a summon is strictly closer.
    Unit* GetNearestAlly(const Engine::Vector3& targetPos) const;
    Unit* GetUnitByHash(int unitHash);

    void KillAllEnemies();
    void ReleaseAllEnemies();
    void ReleaseAllAllies();
    void ReleaseAllBullets();
    void ReleaseAllEffects();
    void ChangeBG();

    void InitToastPopups();
    void CreateToastPopup(std::string_view content, Common::E_ItemType itemType, std::string_view itemAmount);
    void CreateToastPopup(std::string_view content, const std::string& itemSprite);

private:
    void RunStartUp();
    void RefreshSummonsInBattle_Proc();
    void PreCalcUnitStat_OfStage(int stage);
    void UpdateDevelopmentKeys();
    /// The development key D: the upgrade panel on its level purchase, the weapon skills hidden.
    void ShowUpgradePanel();
    void EnterBattleStarting();
    void EnterBattle();
    void EnterBattleWin();
    void EnterStageSkipping();
    void EnterWaitingNextWave();
    void EnterDefeatOrTimeOut(std::string_view toastKey);
    void ApplyStagePenaltyAndSave();
    void SetControlsInteractable(bool interactable);
    void FadeIn(std::function<void()> onFullyFadedIn);
    void FadeOut(std::function<void()> onFullyFadedOut);
    static Engine::Routine CO_WaitAndAction(float waitTime, std::function<void()> onFinish);
    static Engine::Routine Co_FrameHelperClear();

    bool LOG = false;
    Engine::Ref<Engine::Animator> _camAni;
    Engine::Ref<Battle::Player> _player;
    int _playerHash = 0;
    Engine::Ref<BattleCameraManager> _cameraManager;
    Engine::Ref<BattleEnemySummonManager> _summonManager;
    Engine::Ref<BattleSkillPreview> _skillPreviewManager;
    Engine::Ref<Battle::BattleUIMain> _battleUiMain;
    Engine::Ref<Battle::OutgameUIMain> _outgameUiMain;
    Engine::Ref<Engine::Transform> _t_PlayerLayer;
    Engine::Ref<Engine::Transform> _t_EnemyLayer;
    Engine::Ref<Engine::Transform> _t_BulletLayer;
    Engine::Ref<Engine::Transform> _t_ItemLayer;
    Engine::Ref<Engine::Transform> _t_EffectLayer;
    Engine::Ref<Engine::Transform> _t_GroundLayer;
    bool _isAuto = false;
    std::vector<Engine::Ref<Engine::GameObject>> _backGrounds;
    int __curBgIndex = 0;
    E_GamePhase _phase = E_GamePhase::BATTLE_STARTING;
    // Pooled objects live for the whole run, so the registries hold plain pointers; ordered maps
    // give the instance-id order every query and release relies on.
    std::map<int, Unit*> _enemies;
    std::map<int, Unit*> _allies;
    std::vector<FX_DeadBone*> _expBones;
    std::map<int, BattleDropItem*> _dropItems;
    Common::GameTimer _refreshSummonsInBattleTimer;
    UnitEvent _onEnemyRegisted;
    UnitEvent _onEnemyUnregisted;
    UnitEvent _onAllyRegisted;
    UnitEvent _onAllyUnregisted;
    float nextWaveStartZ = 0.0f;
    int __calced_stage = -1;
    UnitStat __calced_unitStat;
    Engine::ListenerId _timeScaleListener = 0;
    BattleCurtain _curtain;
    BossTimeLimit _bossTimeLimit;
};

}  // namespace Dunvarra::Battle
