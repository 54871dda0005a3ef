#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// Cards needed to level a card up from the level equal to the id; rows in ascending id.
class LevelUpInfo_Summon : public Data {
public:
    static constexpr std::string_view TypeName = "LevelUpInfo_Summon";

    int RequireCardAmount = 0;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<LevelUpInfo_Summon>& Fields();
};

}  // namespace Kelvaro::Statics
