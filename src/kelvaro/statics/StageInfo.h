#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// Enemy strength at one anchor stage (big integers as decimal text); rows in ascending Stage,
/// stages between two anchors are interpolated.
class StageInfo : public Data {
public:
    static constexpr std::string_view TypeName = "StageInfo";

    std::string EnemyAtk;
    std::string EnemyHp;
    int Stage = 0;
    std::string TotalDropEXP;
    std::string TotalDropGold;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<StageInfo>& Fields();
};

}  // namespace Kelvaro::Statics
