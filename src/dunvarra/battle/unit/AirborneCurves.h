#pragma once

namespace Dunvarra::Battle::AirborneCurves {

/// The config asset's flight curves at `t` (0..1 of the flight): horizontal progress and the
/// share of the apex height. 0 while the config has no such curve.
float Move(float t);
float Jump(float t);

}  // namespace Dunvarra::Battle::AirborneCurves
