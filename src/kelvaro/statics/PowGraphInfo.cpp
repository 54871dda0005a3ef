/*
 * Binds the curve's five column names to its members; the table is built on the first Fields call,
 * and later calls return that same object.
 */
#include "kelvaro/statics/PowGraphInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<PowGraphInfo>& PowGraphInfo::Fields() {
    static const Util::FieldTable<PowGraphInfo> table = RecordFields<PowGraphInfo>({
        {"Add", &PowGraphInfo::Add},
        {"Sampling_EndLv", &PowGraphInfo::Sampling_EndLv},
        {"Sampling_NewTotalLv", &PowGraphInfo::Sampling_NewTotalLv},
        {"Sampling_StartLv", &PowGraphInfo::Sampling_StartLv},
        {"TotalMult", &PowGraphInfo::TotalMult},
    });
    return table;
}

}  // namespace Kelvaro::Statics
