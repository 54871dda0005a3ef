#pragma once

#include "engine/RenderSettings.h"

namespace Content::Battle {

/// The battle lane's scene look (see Engine::SceneLook): the lane is flat ground at height 0.
Engine::SceneLook BattleLook();

}  // namespace Content::Battle
