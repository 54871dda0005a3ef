#pragma once

#include "engine/RenderSettings.h"

namespace Content::Battle {

/// The battle lane's scene look (see Engine::SceneLook) at a quality: the lane is flat ground at
/// height 0 under a sky that darkens upward, and the far lane fades into the haze. High adds the
/// sun's shadows and the glowing (additive) parts of effects, and keeps finer round shapes.
Engine::SceneLook BattleLook(bool high);

}  // namespace Content::Battle
