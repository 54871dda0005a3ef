/*
 * Binds eleven unit columns to their members. The text on the left is the column name and the
 * pointer on the right is its target, so a member can be renamed in code while the data keeps its
 * old name.
 */
#include "kelvaro/statics/UnitInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<UnitInfo>& UnitInfo::Fields() {
    static const Util::FieldTable<UnitInfo> table = RecordFields<UnitInfo>({
        {"AtkRange", &UnitInfo::AtkRange},
        {"AtkSpd", &UnitInfo::AtkSpd},
        {"BattleRange", &UnitInfo::BattleRange},
        {"DeadBone", &UnitInfo::DeadBone},
        {"DeadGold", &UnitInfo::DeadGold},
        {"FacePath", &UnitInfo::FacePath},
        {"HpBarSize", &UnitInfo::HpBarSize},
        {"IsRange", &UnitInfo::IsRange},
        {"MoveSpeed", &UnitInfo::MoveSpeed},
        {"PoolCapacity", &UnitInfo::PoolCapacity},
        {"PoolPath", &UnitInfo::PoolPath},
    });
    return table;
}

}  // namespace Kelvaro::Statics
