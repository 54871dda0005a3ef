#pragma once

#include "engine/MathTypes.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {
class BattleCampFire;
class BattleWagon;
}  // namespace Dunvarra::Battle

namespace Content::Battle {

/// A merchant's covered wagon whose side awning swings up on "Open" and down on "Close"; its
/// stall (a rug with crates) is hidden until the wagon shows it.
Dunvarra::Battle::BattleWagon& BuildBattleWagon(Engine::Transform& parent, const Engine::Vector3& at);

/// A ring of stones with crossed logs and a dim flame, and a crossed-blades sign above it (hidden).
Dunvarra::Battle::BattleCampFire& BuildBattleCampFire(Engine::Transform& parent, const Engine::Vector3& at);

}  // namespace Content::Battle
