#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace Content::Battle {

/// Registers a template under "Prefabs/Weapons/<key>" for every weapon card: the model built from
/// shapes (its type's silhouette, trimmed in its rarity's colour), a BattleWeapon, the basic attack
/// of its type and the skill objects its record names, in skill order.
void RegisterWeaponTemplates();

/// Every weapon key that has a template.
const std::vector<std::string>& WeaponTemplateKeys();
std::string WeaponTemplatePath(std::string_view weaponKey);
/// Only the model of the weapon (no weapon behaviour), under `root`, lying along root's -y as in
/// the hand.
void BuildWeaponLook(Engine::Transform& root, std::string_view weaponKey);

}  // namespace Content::Battle
