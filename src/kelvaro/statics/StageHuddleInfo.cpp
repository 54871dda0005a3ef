/*
 * Pairs the Rewards and Stage columns with their members; one table, built on the first call,
 * serves the whole run.
 */
#include "kelvaro/statics/StageHuddleInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<StageHuddleInfo>& StageHuddleInfo::Fields() {
    static const Util::FieldTable<StageHuddleInfo> table = RecordFields<StageHuddleInfo>({
        {"Rewards", &StageHuddleInfo::Rewards},
        {"Stage", &StageHuddleInfo::Stage},
    });
    return table;
}

}  // namespace Kelvaro::Statics
