#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// A growth curve: levels 1 .. Sampling_NewTotalLv + 1 mapped onto the PowSample stretch
/// Sampling_StartLv .. Sampling_EndLv, then offset by Add and scaled by TotalMult.
class PowGraphInfo : public Data {
public:
    static constexpr std::string_view TypeName = "PowGraphInfo";

    // Row keys that game code names.
    static constexpr std::string_view PG_LEVELUP_ACCEXP = "PG_LEVELUP_ACCEXP";
    static constexpr std::string_view PG_UPG_ATK = "PG_UPG_ATK";
    static constexpr std::string_view PG_UPG_HP = "PG_UPG_HP";
    static constexpr std::string_view PG_UPG_ATKSPD = "PG_UPG_ATKSPD";
    static constexpr std::string_view PG_UPG_CRITRATE = "PG_UPG_CRITRATE";
    static constexpr std::string_view PG_UPG_CRITDMG = "PG_UPG_CRITDMG";

    int Add = 0;
    int Sampling_EndLv = 0;
    int Sampling_NewTotalLv = 0;
    int Sampling_StartLv = 0;
    float TotalMult = 0.0f;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<PowGraphInfo>& Fields();
};

}  // namespace Kelvaro::Statics
