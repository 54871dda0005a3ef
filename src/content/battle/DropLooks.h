#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Content::Battle {

/// Gives the drop effects ("FX_DeadGold", "DropItem_Weapon", "FX_DeadBone") their part in the
/// battle: the drop component and, for the two drops, a body that pops out and lies on the
/// floor with a pick-up sphere, and a fade that tidies it away when it lies long (DropFade); the
/// weapon drop also gets its rarity glows and models. False (nothing added) for any other key.
bool AddDropRole(Engine::GameObject& root, std::string_view key);

}  // namespace Content::Battle
