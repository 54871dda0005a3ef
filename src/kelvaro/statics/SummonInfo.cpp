/*
 * Lists the summon card's six columns in the order its members are declared; a member added to the
 * type needs a row here to be bound to a column.
 */
#include "kelvaro/statics/SummonInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<SummonInfo>& SummonInfo::Fields() {
    static const Util::FieldTable<SummonInfo> table = RecordFields<SummonInfo>({
        {"AtkRateAdd_Own", &SummonInfo::AtkRateAdd_Own},
        {"DPS", &SummonInfo::DPS},
        {"Name", &SummonInfo::Name},
        {"Rarity", &SummonInfo::Rarity},
        {"SkillId", &SummonInfo::SkillId},
        {"UnitId", &SummonInfo::UnitId},
    });
    return table;
}

}  // namespace Kelvaro::Statics
