#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/battle/stage/BattleFader.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/stage/BattleToasts.h"
#include "dunvarra/battle/stage/E_GamePhase.h"
#include "dunvarra/common/E_ItemType.h"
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

/// The controller of the game scene: holds what the scene binds, runs the start-up and the
/// per-frame step, and owns the parts the battle runs on: the registries and target queries
/// (BattleRegistry), the creation of objects (BattleSpawner), the phase machine and stage loop
/// (BattleStageLoop), the fades (BattleFader) and the toasts (BattleToasts). One per game scene,
/// reached through Shared(); each part is also reached on its own (BattleRegistry::Shared() ...).
/// The members below that only forward keep the manager's own names working for its callers.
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

    using UnitLengthPair = BattleRegistry::UnitLengthPair;
    using UnitEvent = BattleRegistry::UnitEvent;

    BattleManager();
    explicit BattleManager(Bindings bindings);
    ~BattleManager() override;

    /// The scene's manager; null, with the error logged, when there is none.
    static BattleManager* Shared();
    /// Whether a manager exists, without the error Shared logs when none does.
    static bool Exists();
    /// The names of the start-up steps of the last scene start, in the order they ran.
    static const std::vector<std::string>& StartUpSteps();
    /// The part `part` of the scene's manager; null when there is none, with Shared's error
    /// unless `logMissing` is false.
    template <typename Part>
    static Part* SharedPart(Part& (BattleManager::*part)(), bool logMissing = true) {
        if (!logMissing && !Exists()) return nullptr;
        BattleManager* manager = Shared();
        return manager != nullptr ? &(manager->*part)() : nullptr;
    }

    static constexpr std::string_view ToastPopupPool = BattleToasts::ToastPopupPool;
    static constexpr std::string_view ToastPopupPath = BattleToasts::ToastPopupPath;

    // Engine lifecycle: creation sets the shared instance, the scene start runs the start-up.
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Counts the boss limit after the frame's updates, where the boss bar once counted it.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The parts.
    BattleRegistry& Registry() { return _registry; }
    const BattleRegistry& Registry() const { return _registry; }
    BattleSpawner& Spawner() { return _spawner; }
    BattleStageLoop& StageLoop() { return _stageLoop; }
    const BattleStageLoop& StageLoop() const { return _stageLoop; }
    BattleFader& Fader() { return _fader; }
    BattleToasts& Toasts() { return _toasts; }

    // What the scene binds.
    Engine::Camera* MainCam() const;
    Battle::Player* Player() const { return _player.Get(); }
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
    int BackgroundIndex() const { return _curBgIndex; }
    int BackgroundCount() const { return static_cast<int>(_backGrounds.size()); }
    /// The background object `index` (null outside 0 .. BackgroundCount() - 1).
    Engine::GameObject* BackGround(int index) const {
        return index >= 0 && index < BackgroundCount() ? _backGrounds[static_cast<std::size_t>(index)].Get()
                                                       : nullptr;
    }

    bool IsAuto() const { return _isAuto; }
    /// Also lights the HUD's auto button and saves the battle section.
    void SetIsAuto(bool value);
    void ChangeBG();
    void RefreshEquippedWeapon();

    /// Calls `onFinish` after `waitTime` seconds of engine time (not slowed by slow motion), on a
    /// routine of the shared manager that phase changes do not cancel.
    static void WaitAndAction(float waitTime, std::function<void()> onFinish);
    static E_Camp GetOppositeCamp(E_Camp hostCamp);
    /// True when a uniform draw in [0, 1] is below `rate`.
    static bool RateCheck(float rate);
    void UpdateAllAnimSpeed(float _timeScale);

    // Forwarded to the stage loop.
    E_GamePhase Phase() const { return _stageLoop.Phase(); }
    bool IsBattlePhase() const { return _stageLoop.IsBattlePhase(); }
    float NextWaveStartZ() const { return _stageLoop.NextWaveStartZ(); }
    static int CurStage() { return BattleStageLoop::CurStage(); }
    static void SetCurStage(int value) { BattleStageLoop::SetCurStage(value); }
    void ChangePhase(E_GamePhase phase) { _stageLoop.ChangePhase(phase); }
    void RestartBattle() { _stageLoop.RestartBattle(); }
    void FadeOutAndRestartBattle() { _stageLoop.FadeOutAndRestartBattle(); }
    void StageClear(Unit* lastHitUnit) { _stageLoop.StageClear(lastHitUnit); }
    void IncreaseClearedStage() { _stageLoop.IncreaseClearedStage(); }
    void TimeOut() { _stageLoop.TimeOut(); }
    void Defeat() { _stageLoop.Defeat(); }

    // Forwarded to the spawner.
    Bullet* CreateBullet(std::string_view bulletID, Unit* hostUnit, const Engine::Vector3& lookVectorOverride,
                         const Engine::Vector3& forcePosition) {
        return _spawner.CreateBullet(bulletID, hostUnit, lookVectorOverride, forcePosition);
    }
    Effect* CreateEffect(std::string_view effectID, const Engine::Vector3& startPos,
                         const Engine::Vector3& lookVector) {
        return _spawner.CreateEffect(effectID, startPos, lookVector);
    }
    void SummonEnemy(std::string_view unitId, const Engine::Vector3& startPos) {
        _spawner.SummonEnemy(unitId, startPos);
    }
    Unit* CreateEnemy(std::string_view unitID, const Engine::Vector3& startPos, bool isBoss) {
        return _spawner.CreateEnemy(unitID, startPos, isBoss);
    }
    void SummonSummon(std::string_view summonId, const Engine::Vector3& startPos,
                      const Engine::Vector3& lookVec) {
        _spawner.SummonSummon(summonId, startPos, lookVec);
    }
    Unit* CreateSummon(std::string_view summonId, const Engine::Vector3& startPos,
                       const Engine::Vector3& lookVec) {
        return _spawner.CreateSummon(summonId, startPos, lookVec);
    }
    void RefreshSummonsInBattle() { _spawner.RefreshSummonsInBattle(); }
    Engine::Vector3 GetSummonAlignPos(Summon* summonUnit) { return _spawner.GetSummonAlignPos(summonUnit); }
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId) {
        return _spawner.GetSummonAlignPos(summonId);
    }
    Engine::Vector3 GetSummonAlignPos(std::string_view summonId, bool isRange) {
        return _spawner.GetSummonAlignPos(summonId, isRange);
    }
    DropItem_Weapon* CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& startPos) {
        return _spawner.CreateDropWeapon(weaponKey, startPos);
    }
    DropItem_Gold* CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& startPos) {
        return _spawner.CreateDropGold(rewardAmount, startPos);
    }
    void ReleaseAllBullets() { _spawner.ReleaseAllBullets(); }
    void ReleaseAllEffects() { _spawner.ReleaseAllEffects(); }

    // Forwarded to the registries.
    std::vector<Unit*> Enemies() const { return _registry.Enemies(); }
    std::vector<Unit*> Allies() const { return _registry.Allies(); }
    std::vector<BattleDropItem*> DropItmes() const { return _registry.DropItmes(); }
    int EnemyCount() const { return _registry.EnemyCount(); }
    int AllyCount() const { return _registry.AllyCount(); }
    UnitEvent& OnEnemyRegisted() { return _registry.OnEnemyRegisted(); }
    UnitEvent& OnEnemyUnregisted() { return _registry.OnEnemyUnregisted(); }
    UnitEvent& OnAllyRegisted() { return _registry.OnAllyRegisted(); }
    UnitEvent& OnAllyUnregisted() { return _registry.OnAllyUnregisted(); }
    int PlayerHash() { return _registry.PlayerHash(); }
    void RegistEnemy(Unit* e) { _registry.RegistEnemy(e); }
    void UnRegistEnemy(Unit* e) { _registry.UnRegistEnemy(e); }
    void RegistSummon(Unit* e) { _registry.RegistSummon(e); }
    void UnRegistSummon(Unit* e) { _registry.UnRegistSummon(e); }
    void RegistExpBones(FX_DeadBone* fx) { _registry.RegistExpBones(fx); }
    void UnregistAndEatExpBones() { _registry.UnregistAndEatExpBones(); }
    void RegistDropItem(BattleDropItem* dropItem) { _registry.RegistDropItem(dropItem); }
    void UnregistDropItem(BattleDropItem* dropItem) { _registry.UnregistDropItem(dropItem); }
    void UnregistAndEatDropItems() { _registry.UnregistAndEatDropItems(); }
    Unit* GetNearestEnemy(const Engine::Vector3& targetPos) const {
        return _registry.GetNearestEnemy(targetPos);
    }
    std::vector<UnitLengthPair> GetNearEnemies(const Engine::Vector3& targetPos, float rangeLimit,
                                               int countLimit) const {
        return _registry.GetNearEnemies(targetPos, rangeLimit, countLimit);
    }
    Unit* GetNearestEnemy_InNearPlayer(const Engine::Vector3& targetPos, const Engine::Vector3& playerPos,
                                       float limitRangeWithPlayer) const {
        return _registry.GetNearestEnemy_InNearPlayer(targetPos, playerPos, limitRangeWithPlayer);
    }
    Unit* GetNearestAlly(const Engine::Vector3& targetPos) const {
        return _registry.GetNearestAlly(targetPos);
    }
    Unit* GetUnitByHash(int unitHash) { return _registry.GetUnitByHash(unitHash); }
    void KillAllEnemies() { _registry.KillAllEnemies(); }
    void ReleaseAllEnemies() { _registry.ReleaseAllEnemies(); }
    void ReleaseAllAllies() { _registry.ReleaseAllAllies(); }

    // Forwarded to the toasts.
    void InitToastPopups() { _toasts.InitToastPopups(); }
    void CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                          std::string_view itemAmount) {
        _toasts.CreateToastPopup(content, itemType, itemAmount);
    }
    void CreateToastPopup(std::string_view content, const std::string& itemSprite) {
        _toasts.CreateToastPopup(content, itemSprite);
    }

private:
    void RunStartUp();
    void UpdateDevelopmentKeys();
    /// The development key D: the upgrade panel on its level purchase, the weapon skills hidden.
    void ShowUpgradePanel();
    static Engine::Routine CO_WaitAndAction(float waitTime, std::function<void()> onFinish);
    static Engine::Routine Co_FrameHelperClear();

    Engine::Ref<Engine::Animator> _camAni;
    Engine::Ref<Battle::Player> _player;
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
    int _curBgIndex = 0;
    Engine::ListenerId _timeScaleListener = 0;
    // The parts read the bindings above through the manager, so they come after them.
    BattleRegistry _registry{*this};
    BattleSpawner _spawner{*this, false};
    BattleStageLoop _stageLoop{*this};
    BattleFader _fader{*this};
    BattleToasts _toasts{*this};
};

}  // namespace Dunvarra::Battle
