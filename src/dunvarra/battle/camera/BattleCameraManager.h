#pragma once

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Player;
class Tracker;

enum class E_CameraViewMode : int {
    None = 0,
    Battle_Normal = 1,
    Battle_VictoryFocus = 2,
    PlayerDetailView = 3,
    Battle_Start = 4
};

/// Chooses how the battle camera frames the scene; the Tracker on the camera does the moving.
/// A close intro shot while a stage starts, a framing that widens and leans forward to keep the
/// fight in view, a focus on the last enemy hit at a stage win and a close front view of the
/// player for the upgrade panel. Changes between modes blend over half a second of engine time,
/// so slow motion never slows the camera.
class BattleCameraManager : public Engine::Behaviour {
public:
    /// Seconds of the blends between modes.
    static constexpr float _cameraZoomDuration = 0.5f;
    /// Seconds of engine time every focus lasts, whatever the caller asks.
    static constexpr float FocusDuration = 2.0f;

    BattleCameraManager() = default;
    BattleCameraManager(Engine::Camera* mainCam, Tracker* tracker);

    /// Once at scene start: follows the player and remembers the tracker's values as the start
    /// framing.
    void Init(Player* player);
    Engine::Camera* MainCam() const { return _mainCam.Get(); }
    Tracker* GetTracker() const { return _tracker.Get(); }
    E_CameraViewMode ViewMode() const { return _viewMode; }
    void SetViewMode(E_CameraViewMode value);
    /// Looks at `target` for 2 s of engine time, then back at the player in the normal mode.
    void FocusCameraAndReturn(Engine::Transform* target, float time);
    /// Frames the player, the enemies and, while waves are coming, the portal.
    void UpdateCamDistance_WithEnemy();
    /// Whether a blend between modes is under way.
    bool IsBlending() const { return _camRoutine.IsRunning(); }

    float StartCamRadius() const { return _startCamRadius; }
    float StartCamAzimuth() const { return _startCamAzimuth; }
    float StartCamElevation() const { return _startCamElevation; }
    const Engine::Vector3& StartBeginPos() const { return _startBeginPos; }

    void Update() override;

private:
    static Engine::Routine CO_FocusCameraAndReturn(BattleCameraManager* self,
                                                   Engine::Ref<Engine::Transform> target);
    static Engine::Routine CO_LerpCameraValues(BattleCameraManager* self, float radius, float azimuth,
                                               float elevation, Engine::Vector3 beginOffset, float time);
    void StopCamRoutine();
    void StartBlend(float radius, float azimuth, float elevation, const Engine::Vector3& beginOffset);
    void SetTrackerValues(float radius, float azimuth, float elevation, const Engine::Vector3& beginOffset);
    void ApplyStartValues();
    void FaceTheCamera();

    Engine::Ref<Engine::Camera> _mainCam;
    Engine::Ref<Tracker> _tracker;
    Engine::Ref<Player> _player;
    E_CameraViewMode _viewMode = E_CameraViewMode::Battle_Normal;
    float _startCamRadius = 0.0f;
    float _startCamAzimuth = 0.0f;
    float _startCamElevation = 0.0f;
    Engine::Vector3 _startBeginPos{0.0f};
    Engine::RoutineHandle _camRoutine;
};

}  // namespace Dunvarra::Battle
