/*
 * Binds the draw weight column to its member, in a table built once on first use.
 */
#include "kelvaro/statics/GachaRateInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<GachaRateInfo>& GachaRateInfo::Fields() {
    static const Util::FieldTable<GachaRateInfo> table = RecordFields<GachaRateInfo>({
        {"Rate", &GachaRateInfo::Rate},
    });
    return table;
}

}  // namespace Kelvaro::Statics
