#pragma once

#include <memory>

namespace Engine {
class RuntimeAnimatorController;
}

namespace Kelvaro::Statics {
class WeaponInfo;
}

namespace Content::Battle {

/// The player's animation set while holding `weapon`: the player's own states, with the clips of
/// the weapon's skills carrying the events those skills listen to and lasting as long as they run,
/// and the blades swinging instead of shooting. Every weapon has one, so that equipping a weapon
/// always replaces the previous weapon's set. Null when the player's controller is not registered.
std::shared_ptr<const Engine::RuntimeAnimatorController> WeaponAnimationSet(
    const Kelvaro::Statics::WeaponInfo& weapon);

}  // namespace Content::Battle
