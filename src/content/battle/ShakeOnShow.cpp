/*
 * Passes the configured strength and duration on at every enable.
 */
#include "content/battle/ShakeOnShow.h"

#include "engine/CameraShake.h"

namespace Content::Battle {

void ShakeOnShow::OnEnable() {
    Engine::CameraShake::Shake(_strength, _seconds);
}

}  // namespace Content::Battle
