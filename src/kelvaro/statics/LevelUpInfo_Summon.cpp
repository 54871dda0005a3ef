/*
 * Binds the card amount column to its member, in a table built on first use and then reused.
 */
#include "kelvaro/statics/LevelUpInfo_Summon.h"

namespace Kelvaro::Statics {

const Util::FieldTable<LevelUpInfo_Summon>& LevelUpInfo_Summon::Fields() {
    static const Util::FieldTable<LevelUpInfo_Summon> table = RecordFields<LevelUpInfo_Summon>({
        {"RequireCardAmount", &LevelUpInfo_Summon::RequireCardAmount},
    });
    return table;
}

}  // namespace Kelvaro::Statics
