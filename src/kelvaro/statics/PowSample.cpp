/*
 * Ties the Value column to its text member in a table built once, on first use.
 */
#include "kelvaro/statics/PowSample.h"

namespace Kelvaro::Statics {

const Util::FieldTable<PowSample>& PowSample::Fields() {
    static const Util::FieldTable<PowSample> table = RecordFields<PowSample>({
        {"Value", &PowSample::Value},
    });
    return table;
}

}  // namespace Kelvaro::Statics
