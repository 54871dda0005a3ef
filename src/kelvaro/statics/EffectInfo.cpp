/*
 * Supplies the table that DataBase::Parse uses to decode rows into EffectInfo records; a member
 * without an entry here is not filled from the row.
 */
#include "kelvaro/statics/EffectInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<EffectInfo>& EffectInfo::Fields() {
    static const Util::FieldTable<EffectInfo> table = RecordFields<EffectInfo>({
        {"AnchorPoint", &EffectInfo::AnchorPoint},
        {"IsAttatch", &EffectInfo::IsAttatch},
        {"LifeTime", &EffectInfo::LifeTime},
        {"PoolCapacity", &EffectInfo::PoolCapacity},
        {"PoolPath", &EffectInfo::PoolPath},
        {"Speed", &EffectInfo::Speed},
    });
    return table;
}

}  // namespace Kelvaro::Statics
