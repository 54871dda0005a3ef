#include "content/battle/BattleLook.h"

namespace Content::Battle {

Engine::SceneLook BattleLook() {
    Engine::SceneLook look;
    look.ground = true;
    look.groundHeight = 0.0f;
    return look;
}

}  // namespace Content::Battle
