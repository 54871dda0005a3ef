#pragma once

#include "dunvarra/battle/unit/Unit.h"

namespace Kelvaro::Statics {
class SummonInfo;
}

namespace Dunvarra::Battle {

/// A summoned ally: a unit that also knows its summon record.
class Summon : public Unit {
public:
    /// Only the first record sticks; a missing one is logged.
    void InitSummonInfo(const Kelvaro::Statics::SummonInfo* info);
    /// Null before InitSummonInfo.
    const Kelvaro::Statics::SummonInfo* Info_Summon() const { return _info_Summon; }

private:
    const Kelvaro::Statics::SummonInfo* _info_Summon = nullptr;
};

}  // namespace Dunvarra::Battle
