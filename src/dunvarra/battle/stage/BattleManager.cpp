/*
 * Ties one battle scene together: it holds the bound scene parts, starts every service and pool in
 * a fixed order, and then drives the stage loop and the spawner each frame. Start runs RunStartUp,
 * which ends by starting the battle; Update and LateUpdate carry it on from there. Other code
 * reaches the scene through the static Shared, set in Awake and cleared in OnDestroy. Pausing and
 * quitting save the user data, and quitting also releases the pools.
 */
#include "dunvarra/battle/stage/BattleManager.h"

#include <utility>

#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/common/GraphicsSettings.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FacadeReset.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/util/FrameHelper.h"

namespace Dunvarra::Battle {

using Common::UserData;
using Type = Common::UserData::E_UserDataType;

namespace {
Engine::Ref<BattleManager> _shared;
// Names of the start-up steps begun so far, static so that they can be read without a manager.
std::vector<std::string> _startUpSteps;

// Both statics outlive a scene, so a reset clears them before they can carry over into the next
// run.
const Engine::FacadeReset::Registrar battleManagerReset{"BattleManager", Engine::FacadeReset::GameOrder, [] {
                                                            _shared.Reset();
                                                            _startUpSteps.clear();
                                                        }};

}  // namespace

BattleManager::BattleManager() = default;

BattleManager::BattleManager(Bindings bindings)
    : _camAni(bindings._camAni),
      _player(bindings._player),
      _cameraManager(bindings._cameraManager),
      _summonManager(bindings._summonManager),
      _skillPreviewManager(bindings._skillPreviewManager),
      _battleUiMain(bindings._battleUiMain),
      _outgameUiMain(bindings._outgameUiMain),
      _t_PlayerLayer(bindings._t_PlayerLayer),
      _t_EnemyLayer(bindings._t_EnemyLayer),
      _t_BulletLayer(bindings._t_BulletLayer),
      _t_ItemLayer(bindings._t_ItemLayer),
      _t_EffectLayer(bindings._t_EffectLayer),
      _t_GroundLayer(bindings._t_GroundLayer),
      _spawner(*this, bindings.LOG) {
    // Null entries are kept so that indexes match the bound list; ChangeBG checks each one before
    // using it.
    for (Engine::GameObject* background : bindings._backGrounds)
        _backGrounds.emplace_back(background);
}

BattleManager::~BattleManager() = default;

// Logs an error when there is no manager, so code that may run without one asks Exists first.
BattleManager* BattleManager::Shared() {
    if (!_shared) {
        Engine::Log::Error("BattleManager instance does not exist");
        return nullptr;
    }
    return _shared.Get();
}

bool BattleManager::Exists() {
    return static_cast<bool>(_shared);
}

const std::vector<std::string>& BattleManager::StartUpSteps() {
    return _startUpSteps;
}

void BattleManager::Awake() {
    // The latest manager to wake replaces any earlier one.
    _shared = this;
}

void BattleManager::OnDestroy() {
    // The listener captures this manager, so it must be gone before the manager is. An id of 0
    // means none was added, as when the manager is destroyed before Start.
    if (_timeScaleListener != 0) TimeManager::OnTimeScaleChanged().RemoveListener(_timeScaleListener);
    _timeScaleListener = 0;
    // A newer manager may already have taken the place; only the current holder clears it.
    if (_shared.Get() == this) _shared.Reset();
}

void BattleManager::Start() {
    RunStartUp();
}

// The order matters: the pools need the tables and the save, the player needs the pools, and the
// first stage needs everything.
void BattleManager::RunStartUp() {
    // Each name is recorded before its step runs, so if start-up stops halfway the last name is
    // the step that was running.
    const auto step = [](const char* name) { _startUpSteps.emplace_back(name); };
    _startUpSteps.clear();

    step("Application");
    // The player's frame cap (60 until chosen); only the window's real clock follows it.
    Engine::Application::SetTargetFrameRate(Common::GraphicsSettings::FrameCap());
    Engine::Application::SetMultiTouchEnabled(true);
    Engine::Input::SetMultiTouchEnabled(true);
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);

    step("Co_FrameHelperClear");
    StartCoroutine(Co_FrameHelperClear());

    step("LocalDataManager.Init");
    Common::LocalDataManager::Init();
    step("UserData.Init");
    UserData::Init();
    step("TimeManager.Reset");
    TimeManager::Reset();

    step("SoundManager.Init");
    if (Common::SoundManager* sound = Common::SoundManager::Shared()) {
        sound->Init();
        sound->PlayBgm("BattleBGM");
    }

    step("SummonManager.Init");
    if (_summonManager) _summonManager->Init();

    step("RefreshSummonsTimer");
    _spawner.InitRefreshTimer();

    // A missing player is only logged: the steps below either check for it or pass null on.
    if (!_player) Engine::Log::Error("<color=green>BattleManager에 Player가 Bind되어 있지 않습니다!</color>");

    step("BattleHpBarPool");
    BattleHpBarPool::InitObjectPool();
    step("BulletPool");
    BulletPool::InitObjectPool();
    step("EffectPool");
    EffectPool::InitObjectPool();
    step("MonoPool");
    MonoPool::InitObjectPool();
    step("BattleDmgFontPool");
    BattleDmgFontPool::InitObjectPool();
    step("UnitPool");
    UnitPool::InitObjectPool();

    step("SkillPreview.Init");
    // The preview gets the player before InitPlayerInfo has run, so its Init cannot count on that
    // information.
    if (_skillPreviewManager) _skillPreviewManager->Init(_player.Get());
    step("InitToastPopups");
    _toasts.InitToastPopups();
    step("OnTimeScaleChanged");
    // The id is kept because OnDestroy needs it to remove the listener.
    _timeScaleListener =
        TimeManager::OnTimeScaleChanged().AddListener([this](float scale) { UpdateAllAnimSpeed(scale); });

    step("Player.InitPlayerInfo");
    if (_player) _player->InitPlayerInfo();

    step("CameraManager.Init");
    if (_cameraManager) _cameraManager->Init(_player.Get());
    step("BossTimeLimit.Init");
    // The loop is looked up when the time runs out rather than captured now, so a time-out with no
    // loop left does nothing.
    _stageLoop.BossLimit().Init([] {
        if (BattleStageLoop* loop = BattleStageLoop::SharedOrNull()) loop->TimeOut();
    });
    step("BattleUIMain.Init");
    if (_battleUiMain) _battleUiMain->Init(_player.Get());
    step("OutgameUIMain.Init");
    if (_outgameUiMain) _outgameUiMain->Init();

    step("IsAuto");
    // Puts the saved choice into the flag and the HUD button through the same path as a later
    // change, so it also writes the same value back. It needs the user data loaded and comes after
    // the HUD's Init.
    SetIsAuto(UserData::Battle().IsAutoBattle());

    step("RestartBattle");
    _stageLoop.RestartBattle();
}

void BattleManager::LateUpdate() {
    // Ticks on TimeManager's delta, not the engine's frame time that the curtain fades use.
    _stageLoop.BossLimit().Tick(TimeManager::deltaTime());
}

Engine::Routine BattleManager::Co_FrameHelperClear() {
    co_await Engine::WaitForSeconds(1.5);
    Kelvaro::Util::FrameHelper::Clear();
}

// Keys come first, so a stage cleared by key is already cleared when the stage loop updates in the
// same frame.
void BattleManager::Update() {
    UpdateDevelopmentKeys();
    _stageLoop.Update();
    _spawner.Update();
}

void BattleManager::UpdateDevelopmentKeys() {
    if (!Kelvaro::BuildTools::BuildSetting::IS_DEV()) return;
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Q) && _stageLoop.IsBattlePhase()) {
        Engine::Log::Error("Clear");
        _stageLoop.StageClear(nullptr);
    }
    // The phase is asked again here because the Q branch above may just have cleared the stage.
    if (Input::GetKeyDown(KeyCode::E) && _stageLoop.IsBattlePhase()) {
        Engine::Log::Error("Clear Back");
        // The stage is moved before the clear, so StageClear runs with the new number: from stage
        // 10 it is set to 8 first.
        BattleStageLoop::SetCurStage(BattleStageLoop::CurStage() - 2);
        _stageLoop.StageClear(nullptr);
    }
    if (Input::GetKeyDown(KeyCode::A)) SetIsAuto(!_isAuto);
    if (Input::GetKeyDown(KeyCode::S) && _player) _player->SwapToNextWeapon();
    if (Input::GetKeyDown(KeyCode::D) && _battleUiMain) ShowUpgradePanel();
}

void BattleManager::ShowUpgradePanel() {
    // Each link may be missing, without a HUD or without its bottom part, and then no panel is
    // shown.
    BattleUI_Bottom* bottom = _battleUiMain ? _battleUiMain->BottomUI() : nullptr;
    if (UI::BattleUI_Upgrade* panel = bottom ? bottom->UpgradeUI() : nullptr) {
        panel->Show();
        panel->ShowContents_Upgrade();
    }
    _battleUiMain->SetWeaponSkillVisible(false);
}

void BattleManager::OnApplicationPause(bool /*paused*/) {
    // The flag is ignored, so going into a pause and coming out of it both save. Before
    // UserData::Init there is nothing loaded to save.
    if (UserData::Initialized()) UserData::SaveAll();
}

void BattleManager::OnApplicationQuit() {
    if (UserData::Initialized()) UserData::SaveAll();
    // Counterpart of the InitObjectPool calls in RunStartUp: a pool added there needs its release
    // here.
    BulletPool::ReleasePool();
    EffectPool::ReleasePool();
    UnitPool::ReleasePool();
    MonoPool::ReleasePool();
    BattleHpBarPool::ReleasePool();
    BattleDmgFontPool::ReleasePool();
}

// Null without a camera manager, so callers must check the result.
Engine::Camera* BattleManager::MainCam() const {
    return _cameraManager ? _cameraManager->MainCam() : nullptr;
}

Battle::Tracker* BattleManager::Tracker() const {
    return _cameraManager ? _cameraManager->GetTracker() : nullptr;
}

// Single place that changes the auto mode: the flag, the HUD highlight and the saved value move
// together, and every call writes the battle save.
void BattleManager::SetIsAuto(bool value) {
    _isAuto = value;
    if (_battleUiMain) _battleUiMain->SetAutoButtonHighlight(value);
    UserData::Battle().SetIsAutoBattle(value);
    UserData::Save(Type::Battle);
}

// The wait runs as a routine on the shared manager; with no manager the action is dropped and
// never called.
void BattleManager::WaitAndAction(float waitTime, std::function<void()> onFinish) {
    BattleManager* manager = Shared();
    if (manager == nullptr) return;
    manager->StartCoroutine(CO_WaitAndAction(waitTime, std::move(onFinish)));
}

Engine::Routine BattleManager::CO_WaitAndAction(float waitTime, std::function<void()> onFinish) {
    co_await Engine::WaitForSeconds(waitTime);
    if (onFinish) onFinish();
}

// Only Ally and Enemy have an opposite; any other camp is logged and gives None, which callers
// must be ready for.
E_Camp BattleManager::GetOppositeCamp(E_Camp hostCamp) {
    switch (hostCamp) {
        case E_Camp::Ally:
            return E_Camp::Enemy;
        case E_Camp::Enemy:
            return E_Camp::Ally;
        default:
            break;
    }
    Engine::Log::Error("There is no opposite camp of : " + std::string(ToString(hostCamp)));
    return E_Camp::None;
}

bool BattleManager::RateCheck(float rate) {
    // The comparison is strict: at a rate of 0.25 a draw of 0.2 passes and a draw of exactly 0.25
    // fails.
    return Engine::Random::Value() < rate;
}

// Reaches the units that are under the two layers at the moment of the call; one added later is
// not touched until the scale changes again.
void BattleManager::UpdateAllAnimSpeed(float _timeScale) {
    // The player is set on its own, whichever parent it has, and skipped in the loop below so that
    // it is not set twice.
    if (_player) _player->SetAnimSpeed(_timeScale);
    for (const Engine::Ref<Engine::Transform>* layer : {&_t_EnemyLayer, &_t_PlayerLayer}) {
        if (!*layer) continue;
        for (Unit* unit : (*layer)->GetGameObject().GetComponentsInChildren<Unit>())
            if (unit != _player.Get()) unit->SetAnimSpeed(_timeScale);
    }
}

// Steps to the next background and wraps at the end: with three of them, index 2 becomes 3 and
// then 0.
void BattleManager::ChangeBG() {
    if (_backGrounds.empty()) return;
    _curBgIndex += 1;
    if (_curBgIndex >= static_cast<int>(_backGrounds.size())) _curBgIndex = 0;
    // Every entry is switched, not just the old and the new one, so at most one stays active
    // whatever was shown before.
    for (std::size_t i = 0; i < _backGrounds.size(); ++i)
        if (_backGrounds[i]) _backGrounds[i]->SetActive(static_cast<int>(i) == _curBgIndex);
}

void BattleManager::RefreshEquippedWeapon() {
    if (_player) _player->RefreshEquippedWeapon();
}

}  // namespace Dunvarra::Battle
