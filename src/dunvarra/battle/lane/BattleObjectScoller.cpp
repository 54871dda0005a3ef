#include "dunvarra/battle/lane/BattleObjectScoller.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

BattleObjectScoller::BattleObjectScoller(Engine::Camera* targetCam, int startOffsetZ, float scrollInterval)
    : _targetCam(targetCam), _startOffsetZ(startOffsetZ), _scrollInterval(scrollInterval) {}

void BattleObjectScoller::Update() {
    const Engine::Camera* camera = _targetCam.Get();
    if (camera == nullptr) {
        // Once per scroller: the binding cannot come back by itself, so every frame would repeat it.
        if (!_missingCameraLogged)
            Engine::Log::Error("BattleGroundScoll: 따라갈 카메라가 지정되지 않았습니다!!");
        _missingCameraLogged = true;
        return;
    }
    if (!(_scrollInterval > 0.0f)) return;  // a zero or negative step would divide by nothing
    const float cameraZ = camera->GetTransform().Position().z;
    const int index =
        static_cast<int>(std::trunc((cameraZ + static_cast<float>(_startOffsetZ)) / _scrollInterval));
    if (index == _curScrollIndex) return;
    _curScrollIndex = index;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 position = t.Position();
    position.z = _scrollInterval * static_cast<float>(index);
    t.SetPosition(position);
}

}  // namespace Dunvarra::Battle
