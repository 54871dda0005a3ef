#include "content/battle/BattleLook.h"

namespace Content::Battle {

Engine::SceneLook BattleLook() {
    Engine::SceneLook look;
    look.ground = true;
    look.groundHeight = 0.0f;
    // The camera clears to the horizon's colour; the zenith is a deeper blue.
    look.skyGradient = true;
    look.skyTop = {0.22f, 0.45f, 0.82f, 1.0f};
    // The haze matches the horizon, so the lane's far end melts into the sky.
    look.fog = true;
    look.fogColor = {0.60f, 0.77f, 0.90f, 1.0f};
    look.fogStart = 28.0f;
    look.fogEnd = 120.0f;
    look.rimLight = 0.6f;
    look.shadows = true;
    look.shadowColor = {0.04f, 0.07f, 0.15f, 0.45f};
    return look;
}

}  // namespace Content::Battle
