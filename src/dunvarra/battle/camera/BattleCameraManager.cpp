#include "dunvarra/battle/camera/BattleCameraManager.h"

#include <algorithm>
#include <vector>

#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

namespace {
// The close intro shot, from in front of the player and to its side.
constexpr float StartShotRadius = 5.8f;
constexpr float StartShotAzimuth = 148.0f;
constexpr float StartShotElevation = 68.0f;
const Engine::Vector3 StartShotOffset{0.0f, 0.54f, 0.0f};
// The close front view of the player for the upgrade panel.
constexpr float DetailRadius = 4.5f;
constexpr float DetailAzimuth = 0.0f;
constexpr float DetailElevation = 63.0f;
const Engine::Vector3 DetailOffset{0.0f, 0.47f, 0.0f};
// How far the look point leans ahead of or behind the player, and the widest pull-back.
constexpr float MaxLean = 2.5f;
constexpr float SpreadMargin = 10.0f;
constexpr float MaxRadiusFactor = 1.5f;
}  // namespace

BattleCameraManager::BattleCameraManager(Engine::Camera* mainCam, Tracker* tracker)
    : _mainCam(mainCam), _tracker(tracker) {}

void BattleCameraManager::Init(Player* player) {
    _player = player;
    if (!_tracker) {
        Engine::Log::Error("<color=green>BattleCameraManager Tracker가 Bind되어 있지 않습니다!</color>");
    } else {
        if (player != nullptr) _tracker->SetTarget(&player->GetTransform());
        _startCamRadius = _tracker->Radius();
        _startCamAzimuth = _tracker->Azimuth();
        _startCamElevation = _tracker->Elevation();
        _startBeginPos = _tracker->BeginOffset();
    }
    SetViewMode(E_CameraViewMode::Battle_Start);
}

void BattleCameraManager::SetTrackerValues(float radius, float azimuth, float elevation,
                                           const Engine::Vector3& beginOffset) {
    if (!_tracker) return;
    _tracker->SetRadius(radius);
    _tracker->SetAzimuth(azimuth);
    _tracker->SetElevation(elevation);
    _tracker->SetBeginOffset(beginOffset);
}

void BattleCameraManager::ApplyStartValues() {
    SetTrackerValues(_startCamRadius, _startCamAzimuth, _startCamElevation, _startBeginPos);
}

// The stored mode changes last: each branch reads the mode it leaves.
void BattleCameraManager::SetViewMode(E_CameraViewMode value) {
    if (_tracker) {
        switch (value) {
            case E_CameraViewMode::Battle_Start:
                StopCamRoutine();
                _tracker->SetImmediately(true);
                SetTrackerValues(StartShotRadius, StartShotAzimuth, StartShotElevation, StartShotOffset);
                break;
            case E_CameraViewMode::Battle_Normal:
                _tracker->SetImmediately(false);
                if (_viewMode == E_CameraViewMode::PlayerDetailView ||
                    _viewMode == E_CameraViewMode::Battle_Start) {
                    StartBlend(_startCamRadius, _startCamAzimuth, _startCamElevation, _startBeginPos);
                } else {
                    ApplyStartValues();
                    UpdateCamDistance_WithEnemy();
                }
                break;
            case E_CameraViewMode::Battle_VictoryFocus:
                ApplyStartValues();
                _tracker->SetBeginOffset(Engine::Vector3(0.0f));
                break;
            case E_CameraViewMode::PlayerDetailView:
                StartBlend(DetailRadius, DetailAzimuth, DetailElevation, DetailOffset);
                FaceTheCamera();
                break;
            case E_CameraViewMode::None:
                ApplyStartValues();
                UpdateCamDistance_WithEnemy();
                break;
        }
    }
    _viewMode = value;
}

void BattleCameraManager::FocusCameraAndReturn(Engine::Transform* target, float /*time*/) {
    SetViewMode(E_CameraViewMode::Battle_VictoryFocus);
    // Not kept as the running blend: stopping a blend must not cut the focus short.
    StartCoroutine(CO_FocusCameraAndReturn(this, target));
}

void BattleCameraManager::UpdateCamDistance_WithEnemy() {
    if (!_tracker || !_player || !BattleManager::Exists()) return;
    const BattleManager& manager = *BattleManager::Shared();
    const BattleEnemySummonManager* waves = manager.SummonManager();
    const Engine::Transform* portal = waves != nullptr ? waves->PortalAnchor() : nullptr;
    const bool summoning = waves != nullptr && waves->IsEnemySummoning() && portal != nullptr;
    if (manager.EnemyCount() == 0 && !summoning) {
        _tracker->SetRadius(_startCamRadius);
        _tracker->SetBeginOffset(_startBeginPos);
        return;
    }
    const float pz = _player->GetTransform().Position().z;
    float lo = pz;
    float hi = pz;
    float sum = pz;
    int count = 1;
    const auto take = [&](float z) {
        sum += z;
        hi = std::max(hi, z);
        lo = std::min(lo, z);
        ++count;
    };
    for (const Unit* enemy : manager.Enemies())
        take(enemy->GetTransform().Position().z);
    // The portal counts like one more enemy: the next wave is part of the fight.
    if (summoning) take(portal->Position().z);
    const float spread = std::max(hi - pz, pz - lo);
    const float lean = std::clamp(sum / static_cast<float>(count) - pz, -MaxLean, MaxLean);
    _tracker->SetBeginOffset({0.0f, 0.0f, lean});
    _tracker->SetRadius(
        std::clamp(spread + SpreadMargin, _startCamRadius, _startCamRadius * MaxRadiusFactor));
}

void BattleCameraManager::Update() {
    if (_viewMode != E_CameraViewMode::Battle_Normal || _camRoutine.IsRunning()) return;
    const BattleStageLoop* stageLoop = BattleStageLoop::SharedOrNull();
    if (stageLoop == nullptr || !stageLoop->IsBattlePhase()) return;
    UpdateCamDistance_WithEnemy();
}

void BattleCameraManager::StopCamRoutine() {
    if (_camRoutine.IsRunning()) StopCoroutine(_camRoutine);
    _camRoutine = {};
}

void BattleCameraManager::StartBlend(float radius, float azimuth, float elevation,
                                     const Engine::Vector3& beginOffset) {
    StopCamRoutine();
    _camRoutine = StartCoroutine(
        CO_LerpCameraValues(this, radius, azimuth, elevation, beginOffset, _cameraZoomDuration));
}

// The upgrade panel shows the player's front: it turns round toward the camera behind it.
void BattleCameraManager::FaceTheCamera() {
    if (_player) _player->SetLookVector({0.0f, 0.0f, -1.0f});
}

// Counts engine frame time, so the blend keeps its length under slow and stop motion. The
// tracker jumps meanwhile, so the camera shows every step of the blend and no easing lags it.
Engine::Routine BattleCameraManager::CO_LerpCameraValues(BattleCameraManager* self, float radius,
                                                         float azimuth, float elevation,
                                                         Engine::Vector3 beginOffset, float time) {
    if (!self->_tracker) co_return;
    self->_tracker->SetImmediately(true);
    const Tracker& from = *self->_tracker;
    const float fromRadius = from.Radius();
    const float fromAzimuth = from.Azimuth();
    const float fromElevation = from.Elevation();
    const Engine::Vector3 fromOffset = from.BeginOffset();
    float elapsed = 0.0f;
    while (elapsed < time) {
        const float f = std::clamp(elapsed / time, 0.0f, 1.0f);
        // Azimuth as a plain number: a blend from 148 to 0 turns back the way it came.
        self->SetTrackerValues(
            fromRadius + (radius - fromRadius) * f, fromAzimuth + (azimuth - fromAzimuth) * f,
            fromElevation + (elevation - fromElevation) * f, fromOffset + (beginOffset - fromOffset) * f);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    self->SetTrackerValues(radius, azimuth, elevation, beginOffset);
    if (self->_tracker) self->_tracker->SetImmediately(false);
}

// Every focus lasts 2 s of engine time, whatever the caller asked.
Engine::Routine BattleCameraManager::CO_FocusCameraAndReturn(BattleCameraManager* self,
                                                             Engine::Ref<Engine::Transform> target) {
    if (self->_tracker && target) self->_tracker->SetTarget(target.Get());
    co_await Engine::WaitForSeconds(FocusDuration);
    if (self->_tracker && self->_player) self->_tracker->SetTarget(&self->_player->GetTransform());
    self->SetViewMode(E_CameraViewMode::Battle_Normal);
}

}  // namespace Dunvarra::Battle
