#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
}

namespace Dunvarra::Battle {

/// Moves a ground or background piece up the lane in whole steps as the camera advances, so the
/// lane never ends: the piece only has to cover a little more than what the camera sees.
class BattleObjectScoller : public Engine::Behaviour {
public:
    BattleObjectScoller() = default;
    BattleObjectScoller(Engine::Camera* targetCam, int startOffsetZ, float scrollInterval = 10.0f);

    void Update() override;

    int CurScrollIndex() const { return _curScrollIndex; }
    float ScrollInterval() const { return _scrollInterval; }

private:
    Engine::Ref<Engine::Camera> _targetCam;
    int _startOffsetZ = 0;
    float _scrollInterval = 10.0f;
    int _curScrollIndex = 0;
    bool _missingCameraLogged = false;
};

}  // namespace Dunvarra::Battle
