#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// The draw weight of one rarity (id = the rarity value), in units of 1/10000; the draw walks
/// the rows in order.
class GachaRateInfo : public Data {
public:
    static constexpr std::string_view TypeName = "GachaRateInfo";

    int Rate = 0;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<GachaRateInfo>& Fields();
};

}  // namespace Kelvaro::Statics
