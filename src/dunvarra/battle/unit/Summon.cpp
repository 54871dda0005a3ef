/*
 * Keeps the summon record that a summoned unit was first given.
 */
#include "dunvarra/battle/unit/Summon.h"

#include "engine/io/Log.h"
#include "kelvaro/statics/SummonInfo.h"

namespace Dunvarra::Battle {

void Summon::InitSummonInfo(const Kelvaro::Statics::SummonInfo* info) {
    // A stored record with an empty key does not count, so it can still be replaced.
    if (_info_Summon != nullptr && !_info_Summon->key.empty()) return;
    if (info == nullptr) {
        Engine::Log::Error("SummonInfo 값이 null 입니다!!");
        return;
    }
    _info_Summon = info;
}

}  // namespace Dunvarra::Battle
