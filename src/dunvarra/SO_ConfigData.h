#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Material.h"

namespace Dunvarra {

/// The game's config asset: the curves, materials, sprites and sounds that battle and menu code
/// share. Its values are data, read from the resource "ScriptableObjects/ConfigData" (a JSON
/// object whose member names are the field names). Sprites, animation controllers and sound clips
/// are held by resource name and looked up where they are used.
class SO_ConfigData {
public:
    static constexpr std::string_view ResourcePath = "ScriptableObjects/ConfigData";

    /// One key of a curve: a time, a value and the slopes on either side.
    struct CurveKey {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        bool operator==(const CurveKey&) const = default;
    };

    /// The asset in `text`; nullopt, with an error naming the fault, when the text is not a JSON
    /// object of the asset's fields. Fields the text leaves out stay empty.
    static std::optional<SO_ConfigData> Read(std::string_view text);

    std::vector<CurveKey> Airborne_JumpCurve;
    std::vector<CurveKey> Airborne_MoveCurve;
    std::vector<std::string> WeaponBasicAnimators;  // animation controller names
    std::shared_ptr<Engine::Material> UnitDeadMaterial;
    std::shared_ptr<Engine::Material> UnitDamagedMaterial;
    std::shared_ptr<Engine::Material> AllyUnitMaterial;
    std::shared_ptr<Engine::Material> EnemyUnitMaterial;
    std::shared_ptr<Engine::Material> WhiteUnitMaterial;
    std::shared_ptr<Engine::Material> NecromancedUnitMaterial;
    std::string WeaponButtonIcon_NONE;
    std::vector<std::string> UIFrame_Rarity;  // indexed by E_Rarity
    std::string Sprite_Gold;
    std::string Sprite_Gem;
    std::string Sprite_Btn_Blue;
    std::string Sprite_Btn_Green;
    std::string Sprite_Btn_Red;
    std::string Sprite_Btn_Orange;
    std::string Sprite_Btn_Yellow;
    std::string Sprite_Btn_Gray;
    std::string Sprite_Btn_Circle_Gray;
    std::string Sprite_Btn_Circle_Yellow;
    std::string Sprite_Btn_Skill;
    std::string Sprite_Btn_Skill_On;
    std::string Sprite_Slider_Blue;
    std::string Sprite_Slider_Green;
    std::string SFX_ChangeWeapon;
    std::string SFX_Hit_Final;
};

}  // namespace Dunvarra
