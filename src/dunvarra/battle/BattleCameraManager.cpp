/*
 * Frames the battle by writing radius, azimuth, elevation and begin offset into a Tracker, which
 * does the actual moving. Init has to run first, while the tracker still holds its own framing: it
 * saves those four values, and Battle_Normal, Battle_VictoryFocus and None are built from them. A
 * focus points the tracker at another transform from a coroutine, then gives it back to the player
 * and returns to Battle_Normal.
 */
#include "dunvarra/battle/BattleCameraManager.h"

#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/Tracker.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

BattleCameraManager::BattleCameraManager(Engine::Camera* mainCam, Tracker* tracker)
    : _mainCam(mainCam), _tracker(tracker) {}

void BattleCameraManager::Init(Player* player) {
    _player = player;
    if (!_tracker) {
        Engine::Log::Error("<color=green>BattleCameraManager Tracker가 Bind되어 있지 않습니다!</color>");
    } else {
        // With a null player the tracker keeps the target it already had.
        if (player != nullptr) _tracker->SetTarget(&player->GetTransform());
        // Saved before SetViewMode below writes the Battle_Start preset; in the other order the
        // radius kept for normal play would be 5.8 instead of the tracker's own.
        _startCamRadius = _tracker->Radius();
        _startCamAzimuth = _tracker->Azimuth();
        _startCamElevation = _tracker->Elevation();
        _startBeginPos = _tracker->BeginOffset();
    }
    SetViewMode(E_CameraViewMode::Battle_Start);
}

void BattleCameraManager::ApplyStartValues() {
    if (!_tracker) return;
    _tracker->SetRadius(_startCamRadius);
    _tracker->SetAzimuth(_startCamAzimuth);
    _tracker->SetElevation(_startCamElevation);
    _tracker->SetBeginOffset(_startBeginPos);
}

// The framing jumps between modes for now; the half-second blends come with the full camera.
void BattleCameraManager::SetViewMode(E_CameraViewMode value) {
    if (_tracker) {
        switch (value) {
            case E_CameraViewMode::Battle_Start:
                // Stays on through the later modes until Battle_Normal switches it off, since no
                // other case touches it.
                _tracker->SetImmediately(true);
                _tracker->SetRadius(5.8f);
                _tracker->SetAzimuth(148.0f);
                _tracker->SetElevation(68.0f);
                _tracker->SetBeginOffset({0.0f, 0.54f, 0.0f});
                break;
            case E_CameraViewMode::Battle_VictoryFocus:
                ApplyStartValues();
                // Has to follow ApplyStartValues, which writes the saved begin offset and would
                // undo this zero.
                _tracker->SetBeginOffset(Engine::Vector3(0.0f));
                break;
            case E_CameraViewMode::PlayerDetailView:
                _tracker->SetRadius(4.5f);
                _tracker->SetAzimuth(0.0f);
                _tracker->SetElevation(63.0f);
                _tracker->SetBeginOffset({0.0f, 0.47f, 0.0f});
                break;
            case E_CameraViewMode::Battle_Normal:
                _tracker->SetImmediately(false);
                ApplyStartValues();
                break;
            case E_CameraViewMode::None:
                ApplyStartValues();
                break;
        }
    }
    // Recorded even without a tracker, so ViewMode() reports the requested mode although nothing
    // was framed.
    _viewMode = value;
}

void BattleCameraManager::FocusCameraAndReturn(Engine::Transform* target, float /*time*/) {
    SetViewMode(E_CameraViewMode::Battle_VictoryFocus);
    StartCoroutine(CO_FocusCameraAndReturn(this, target));
}

// Every focus lasts 2 s of engine time, whatever the caller asked.
Engine::Routine BattleCameraManager::CO_FocusCameraAndReturn(BattleCameraManager* self,
                                                             Engine::Ref<Engine::Transform> target) {
    if (self->_tracker && target) self->_tracker->SetTarget(target.Get());
    co_await Engine::WaitForSeconds(2.0);
    // Tracker and player are tested after the wait, not before it, because either reference may
    // have become empty in the meantime.
    if (self->_tracker && self->_player) self->_tracker->SetTarget(&self->_player->GetTransform());
    self->SetViewMode(E_CameraViewMode::Battle_Normal);
}

}  // namespace Dunvarra::Battle
