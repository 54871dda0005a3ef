#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AnimatorController;
}

namespace Content::Battle {

class SkinPoseSet;

/// How a unit kind's attacks and skills move its body.
enum class AttackStyle {
    Shoot,   // arm held forward, recoil at the shot
    Slash,   // one-handed swing with a step forward
    Smash,   // both arms over the head, slammed down
    Cast,    // both arms raised, then pushed forward
    Charge,  // the whole body rams forward (a beast)
    Reap,    // a wide sideways sweep
};

inline constexpr AttackStyle AllAttackStyles[] = {AttackStyle::Shoot, AttackStyle::Slash,  AttackStyle::Smash,
                                                  AttackStyle::Cast,  AttackStyle::Charge, AttackStyle::Reap};
/// "Shoot", "Slash", ...: the suffix of the style's clip names in every pose set.
std::string_view AttackStyleName(AttackStyle style);

/// The two layers every unit controller has; the unit plays walking on the first and its
/// state's animation on the second.
inline constexpr std::string_view MoveLayerName = "Move";
inline constexpr std::string_view StateLayerName = "State";

/// Every state name a unit plays on its state layer.
const std::vector<std::string_view>& UnitStateNames();

/// The controller of a unit kind: layer "Move" (Idle, Move, the latter sped by the float
/// "MoveSpeed"), layer "State" with every name of UnitStateNames(), and clips whose events fire
/// the attacks and end the timed states:
///   Attack, Attack2, Attack3   FireSingleBasicAttackBullet at the blow, TerminateState at the end
///   Skill1..Skill4             FireSingleSkillBullet (index 0) at the blow, TerminateState at the end
///   Swap                       TerminateState at the end
/// Airborne, Stun, Idle, Move and the cover loops repeat; Die and Summon hold their last pose.
std::shared_ptr<Engine::AnimatorController> MakeUnitController(AttackStyle style, float tempo);

/// The body-part motion of the same clips on the standard unit rig (see UnitRig.h). Besides the
/// controller's own clips it moves clips named "Attack_<Style>" and "Attack2_<Style>" for every
/// style (AttackStyleName), so an override set can give a body another style's blows.
std::shared_ptr<SkinPoseSet> MakeUnitPoses(AttackStyle style);

}  // namespace Content::Battle
