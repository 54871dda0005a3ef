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
/// For now it keeps the camera on the player with the start framing and the victory focus;
/// the blends between modes and the framing of the fight come with the full camera.
class BattleCameraManager : public Engine::Behaviour {
public:
    BattleCameraManager() = default;
    BattleCameraManager(Engine::Camera* mainCam, Tracker* tracker);

    void Init(Player* player);
    Engine::Camera* MainCam() const { return _mainCam.Get(); }
    Tracker* GetTracker() const { return _tracker.Get(); }
    E_CameraViewMode ViewMode() const { return _viewMode; }
    void SetViewMode(E_CameraViewMode value);
    /// Looks at `target` for 2 s of engine time, then back at the player in the normal mode.
    void FocusCameraAndReturn(Engine::Transform* target, float time);

private:
    static Engine::Routine CO_FocusCameraAndReturn(BattleCameraManager* self,
                                                   Engine::Ref<Engine::Transform> target);
    void ApplyStartValues();

    Engine::Ref<Engine::Camera> _mainCam;
    Engine::Ref<Tracker> _tracker;
    Engine::Ref<Player> _player;
    E_CameraViewMode _viewMode = E_CameraViewMode::Battle_Normal;
    float _startCamRadius = 0.0f;
    float _startCamAzimuth = 0.0f;
    float _startCamElevation = 0.0f;
    Engine::Vector3 _startBeginPos{0.0f};
};

}  // namespace Dunvarra::Battle
