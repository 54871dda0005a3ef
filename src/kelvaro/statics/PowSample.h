#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One point of the shared sample curve (id = sample index); Value is a decimal integer of any size.
class PowSample : public Data {
public:
    static constexpr std::string_view TypeName = "PowSample";

    std::string Value;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<PowSample>& Fields();
};

}  // namespace Kelvaro::Statics
