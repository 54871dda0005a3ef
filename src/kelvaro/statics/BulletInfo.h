/*
 * Describes one row of the bullet table as a plain record with a default for each field.
 * DataBase::Parse creates the record, fills it through Fields() and indexes it by key; game code
 * then gets a const pointer from DataBase::Get. A row whose key is empty stays in the store but
 * cannot be found by key.
 */
#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One kind of projectile or hit box; found by key.
class BulletInfo : public Data {
public:
    // DataBase::Parse passes this to ReadTable, which names the table by it in its error messages.
    static constexpr std::string_view TypeName = "BulletInfo";

    // Row keys that game code names.
    static constexpr std::string_view B_Pistol = "B_Pistol";
    // Nothing ties these constants to the loaded rows: if the table has no such key, DataBase::Get
    // returns nullptr.
    static constexpr std::string_view B_Pistol_Red = "B_Pistol_Red";
    static constexpr std::string_view B_ShotGun = "B_ShotGun";
    static constexpr std::string_view B_Rifle = "B_Rifle";
    static constexpr std::string_view B_Pistol_E = "B_Pistol_E";
    static constexpr std::string_view B_MeleeAtk_Blank = "B_MeleeAtk_Blank";
    static constexpr std::string_view B_MeleeAtk_Blank_Push = "B_MeleeAtk_Blank_Push";
    static constexpr std::string_view B_BigShot_HitBox = "B_BigShot_HitBox";
    static constexpr std::string_view B_Lightning = "B_Lightning";
    static constexpr std::string_view B_SonicWave = "B_SonicWave";
    static constexpr std::string_view B_Incinerate = "B_Incinerate";
    static constexpr std::string_view B_Blade_HitBox = "B_Blade_HitBox";
    static constexpr std::string_view B_DashSlash_HitBox = "B_DashSlash_HitBox";
    static constexpr std::string_view B_SwordWave = "B_SwordWave";
    static constexpr std::string_view B_Whirlwind_HitBox = "B_Whirlwind_HitBox";
    static constexpr std::string_view B_LevelUp_HitBox = "B_LevelUp_HitBox";
    static constexpr std::string_view B_PowerShot = "B_PowerShot";
    static constexpr std::string_view B_Nuke_Missile = "B_Nuke_Missile";
    static constexpr std::string_view B_Nuke_HitBox = "B_Nuke_HitBox";
    static constexpr std::string_view B_Pistol_Fire = "B_Pistol_Fire";
    static constexpr std::string_view B_LightningBall = "B_LightningBall";
    static constexpr std::string_view B_LightningNova = "B_LightningNova";

    std::string AnchorPoint;
    float DamageMult = 0.0f;
    std::string HitBullet;
    std::string HitFx;
    // The quoted name in Fields() has the same spelling, and that string is what ties the member
    // to the row data, so renaming the member must not change the string.
    bool IsAttatch = false;
    bool IsCircularKnockBack = false;
    float KnockBack = 0.0f;
    float KnockBackJumpAdd = 0.0f;
    float LifeTime = 0.0f;
    std::string LifeTimeDeadBullet;
    bool Penetration = false;
    int PoolCapacity = 0;
    std::string PoolPath;
    float Speed = 0.0f;
    std::string StartFx;
    float Stun = 0.0f;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<BulletInfo>& Fields();
};

}  // namespace Kelvaro::Statics
