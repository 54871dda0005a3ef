/*
 * Links the UnitId column to its member through a single table shared by all callers.
 */
#include "kelvaro/statics/StageBosses.h"

namespace Kelvaro::Statics {

const Util::FieldTable<StageBosses>& StageBosses::Fields() {
    static const Util::FieldTable<StageBosses> table = RecordFields<StageBosses>({
        {"UnitId", &StageBosses::UnitId},
    });
    return table;
}

}  // namespace Kelvaro::Statics
