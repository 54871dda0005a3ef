#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Bitmap.h"

namespace Content::Hud {

/// The controls' pictures, painted in code and packed into their own atlas: the joystick ring and
/// knob, the skill-button frames (resting and pressed, the paths the config asset names), one
/// icon per skill record, one gun icon per gun type and per weapon type, the radial gauge.
class ControlsArt {
public:
    static constexpr std::string_view JoypadRing = "Sprites/UI/Joypad_Ring";
    static constexpr std::string_view JoypadKnob = "Sprites/UI/Joypad_Knob";
    static constexpr std::string_view BtnSkill = "Sprites/UI/Btn_Skill";
    static constexpr std::string_view BtnSkillOn = "Sprites/UI/Btn_Skill_On";
    static constexpr std::string_view BtnSwap = "Sprites/UI/Btn_Swap";
    static constexpr std::string_view RadialGuage = "Sprites/UI/RadialGuage";
    static constexpr std::string_view SkillIconPrefix = "Textures/SkillIcons/";
    static constexpr std::string_view GunIconPrefix = "Textures/GunIcons/gunIcon_";
    static constexpr std::string_view WeaponTypeIconPrefix = "Textures/WeapIcons/gunIcon_";

    /// Packs and registers every picture (once per process; later calls register them again).
    static void RegisterAll();
    /// Every path RegisterAll registers.
    static std::vector<std::string> Paths();

    static constexpr int JoypadRingSize = 256;
    static constexpr int JoypadKnobSize = 128;
    static constexpr int ButtonSize = 160;
    static constexpr int IconSize = 96;
};

}  // namespace Content::Hud
