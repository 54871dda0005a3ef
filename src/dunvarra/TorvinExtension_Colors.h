#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Routine.h"

namespace Dunvarra::TorvinExtension {

/// Blends the material's colour from `start` to `dest` over `time` seconds of game time, as a
/// routine on `holder`; the first frame shows `start`, the last `dest`.
Engine::RoutineHandle ColorTransition(std::shared_ptr<Engine::Material> material, Engine::Behaviour& holder,
                                      Engine::Color start, Engine::Color dest, float time);

Engine::Routine CO_ColorTransition(std::shared_ptr<Engine::Material> material, Engine::Color start,
                                   Engine::Color dest, float time);

}  // namespace Dunvarra::TorvinExtension
