/*
 * Describes one row of the effect table as a plain record, together with the keys that code uses
 * to ask for particular rows. DataBase::Parse fills the record through Fields() and stores it, and
 * DataBase::Get hands it out as a const pointer that is valid until the store is reset.
 */
#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One visual effect object (the dropped weapon card is pooled as one too); found by key.
class EffectInfo : public Data {
public:
    // Appears in the store's error messages when this table is empty or cannot be read.
    static constexpr std::string_view TypeName = "EffectInfo";

    // Row keys that game code names.
    static constexpr std::string_view FX_Hit_Pistol = "FX_Hit_Pistol";
    // Written with a small h, unlike the FX_Hit_ keys around it; the text has to stay equal to the
    // key in the table.
    static constexpr std::string_view FX_hit_10 = "FX_hit_10";
    static constexpr std::string_view FX_Hit_PowerShot = "FX_Hit_PowerShot";
    static constexpr std::string_view FX_Hit_Pistol_Fire = "FX_Hit_Pistol_Fire";
    static constexpr std::string_view FX_BigShotCasting = "FX_BigShotCasting";
    static constexpr std::string_view FX_CoverExplosion = "FX_CoverExplosion";
    static constexpr std::string_view FX_EnemySummonSpot = "FX_EnemySummonSpot";
    static constexpr std::string_view FX_EnemyTeleport = "FX_EnemyTeleport";
    static constexpr std::string_view FX_AllySummonSpot = "FX_AllySummonSpot";
    static constexpr std::string_view FX_AllyTeleport = "FX_AllyTeleport";
    static constexpr std::string_view FX_Bash_L = "FX_Bash_L";
    static constexpr std::string_view FX_Bash_R = "FX_Bash_R";
    static constexpr std::string_view FX_FireShield = "FX_FireShield";
    static constexpr std::string_view FX_DashSlash = "FX_DashSlash";
    static constexpr std::string_view FX_Hit_Slash = "FX_Hit_Slash";
    static constexpr std::string_view FX_DeadBone = "FX_DeadBone";
    static constexpr std::string_view FX_DeadGold = "FX_DeadGold";
    static constexpr std::string_view FX_DeadBlood = "FX_DeadBlood";
    static constexpr std::string_view FX_LevelUp = "FX_LevelUp";
    static constexpr std::string_view FX_LevelUp_Small = "FX_LevelUp_Small";
    static constexpr std::string_view FX_PowerShot = "FX_PowerShot";
    static constexpr std::string_view FX_Targetted = "FX_Targetted";
    static constexpr std::string_view FX_PistolMuzzle = "FX_PistolMuzzle";
    static constexpr std::string_view FX_Nuke = "FX_Nuke";
    static constexpr std::string_view FX_Whirlwind = "FX_Whirlwind";
    // This key has no FX_ prefix, so the prefix cannot be used to tell whether a key belongs to
    // this table.
    static constexpr std::string_view DropItem_Weapon = "DropItem_Weapon";
    static constexpr std::string_view FX_AcquireWeapon = "FX_AcquireWeapon";

    // BulletInfo has these six fields too, with the same types and defaults, but the two classes
    // share only Data, so a change here does not carry over.
    std::string AnchorPoint;
    bool IsAttatch = false;
    float LifeTime = 0.0f;
    int PoolCapacity = 0;
    std::string PoolPath;
    float Speed = 0.0f;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<EffectInfo>& Fields();
};

}  // namespace Kelvaro::Statics
