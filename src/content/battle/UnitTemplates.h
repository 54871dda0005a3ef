#pragma once

namespace Content::Battle {

struct UnitLook;

/// Registers the template of every unit kind under UnitTemplatePath(key) and the second player
/// skin. Each unit template is, from its root:
///   root   the unit (Player / Enemy / Summon) with its AI, UnitBasicCompos, a kinematic rigid
///          body, the push sphere (solid) and the hit sphere (trigger)
///   Skin   CharacterSkin, Animator, UnitAnimEventCatcher and the pose player, over the rig
///   Shadow / AtkRange   the two markers
void RegisterUnitTemplates();

}  // namespace Content::Battle
