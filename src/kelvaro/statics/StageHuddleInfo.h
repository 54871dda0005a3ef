#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One stage milestone; rows in ascending Stage, the last one the final stage.
class StageHuddleInfo : public Data {
public:
    static constexpr std::string_view TypeName = "StageHuddleInfo";

    std::string Rewards;
    int Stage = 0;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<StageHuddleInfo>& Fields();
};

}  // namespace Kelvaro::Statics
