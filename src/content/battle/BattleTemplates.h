#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content::Battle {

/// Registers every template of the battle: one per unit kind under "Prefabs/Units/<key>", one
/// per bullet under "Prefabs/Bullets/<key>", one per effect under "Prefabs/Effects/<key>" (the
/// stun marker "Prefabs/Effects/FX_Stun" included), one per weapon under "Prefabs/Weapons/<key>",
/// the second player skin "Prefabs/CharacterSkins/Skin_Player_2", and the animation controllers
/// the units play ("Animations/Units/<key>"). Safe to call again.
void RegisterBattleTemplates();

/// The record keys this content has a template for, in registration order. Tables name their
/// templates by path; these lists let checks and tools walk the content side.
const std::vector<std::string_view>& UnitTemplateKeys();
const std::vector<std::string_view>& BulletTemplateKeys();
const std::vector<std::string_view>& EffectTemplateKeys();

std::string UnitTemplatePath(std::string_view unitKey);
std::string UnitControllerPath(std::string_view unitKey);

inline constexpr std::string_view StunMarkerPath = "Prefabs/Effects/FX_Stun";
inline constexpr std::string_view SecondPlayerSkinPath = "Prefabs/CharacterSkins/Skin_Player_2";

}  // namespace Content::Battle
