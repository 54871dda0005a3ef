#pragma once

#include "engine/RenderSettings.h"

namespace Content::Battle {

/// The battle lane's scene look (see Engine::SceneLook): the lane is flat ground at height 0
/// under a sky that darkens upward, the far lane fades into the haze, the sun casts shadows and
/// units catch a rim of its light. The quality setting (Engine::RenderQuality) trims it.
Engine::SceneLook BattleLook();

}  // namespace Content::Battle
