#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One slot of the boss roster (ids 1, 2, ... without gaps): the UnitInfo key of its boss.
class StageBosses : public Data {
public:
    static constexpr std::string_view TypeName = "StageBosses";

    std::string UnitId;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<StageBosses>& Fields();
};

}  // namespace Kelvaro::Statics
