#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Dunvarra::Battle {

class BattleSkillObject;

/// Puts the skill objects a weapon carries on its model, by the names its record uses.
class SkillObjectFactory {
public:
    /// The basic attack of a weapon type code ("RV", "SG", "AR", "SM", "MG", "RF", "DB"); null and
    /// logged for another code.
    static BattleSkillObject* AddBasicAttack(Engine::GameObject& model, std::string_view weaponTypeCode);
    /// The skill object of a skill record key ("SK_AR", "SK_DB_1", "SK_Barrier", ...); null and
    /// logged for a key no skill object serves.
    static BattleSkillObject* AddActiveSkill(Engine::GameObject& model, std::string_view skillKey);
    /// The type code of a weapon key: what follows its last '_' ("W_N_RV" -> "RV").
    static std::string_view WeaponTypeCode(std::string_view weaponKey);
};

}  // namespace Dunvarra::Battle
