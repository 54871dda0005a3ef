#pragma once

#include <string_view>

namespace Content::Battle {

/// Node paths of the standard unit rig under a skin. Clips move these nodes; the shapes of a
/// unit kind hang under them, so one set of clips serves every body.
///   Root            on the ground; falls, tumbles and pops in
///   Root/Hip        at hip height; bobs, leans and lunges (the HIP anchor)
///   Root/Hip/Head   with the OVERHEAD anchor above it
///   Root/Hip/Arm_L, Root/Hip/Arm_R   pivots at the shoulders; the weapon hangs under Arm_R
///   Root/Leg_L, Root/Leg_R           pivots at hip height
namespace Rig {
inline constexpr std::string_view Root = "Root";
inline constexpr std::string_view Hip = "Root/Hip";
inline constexpr std::string_view Head = "Root/Hip/Head";
inline constexpr std::string_view ArmL = "Root/Hip/Arm_L";
inline constexpr std::string_view ArmR = "Root/Hip/Arm_R";
inline constexpr std::string_view LegL = "Root/Leg_L";
inline constexpr std::string_view LegR = "Root/Leg_R";
}  // namespace Rig

}  // namespace Content::Battle
