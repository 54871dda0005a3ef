/*
 * Binds the weapon card's seventeen columns to members of four types, in the order the type
 * declares them, in one table that is built on first use.
 */
#include "kelvaro/statics/WeaponInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<WeaponInfo>& WeaponInfo::Fields() {
    // Many neighbours share a type, such as AtkRateAdd and AtkRateAdd_Own, so a wrong pointer
    // beside a name still compiles; check each pair by eye.
    static const Util::FieldTable<WeaponInfo> table = RecordFields<WeaponInfo>({
        {"AtkRange", &WeaponInfo::AtkRange},
        {"AtkRateAdd", &WeaponInfo::AtkRateAdd},
        {"AtkRateAdd_Own", &WeaponInfo::AtkRateAdd_Own},
        {"BA_AnimCount", &WeaponInfo::BA_AnimCount},
        {"BA_CoolTime", &WeaponInfo::BA_CoolTime},
        {"BA_Id", &WeaponInfo::BA_Id},
        {"BattleRange", &WeaponInfo::BattleRange},
        {"DPS", &WeaponInfo::DPS},
        {"IconPath", &WeaponInfo::IconPath},
        {"IsDuelWeapon", &WeaponInfo::IsDuelWeapon},
        {"IsRange", &WeaponInfo::IsRange},
        {"ModelPath", &WeaponInfo::ModelPath},
        {"Name", &WeaponInfo::Name},
        {"Rarity", &WeaponInfo::Rarity},
        {"Sk1_Id", &WeaponInfo::Sk1_Id},
        {"Sk2_Id", &WeaponInfo::Sk2_Id},
        {"Sk3_Id", &WeaponInfo::Sk3_Id},
    });
    return table;
}

}  // namespace Kelvaro::Statics
