/*
 * Connects five stage columns to their members: Stage is an int, while the other four stay text,
 * so big values keep all their digits.
 */
#include "kelvaro/statics/StageInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<StageInfo>& StageInfo::Fields() {
    static const Util::FieldTable<StageInfo> table = RecordFields<StageInfo>({
        {"EnemyAtk", &StageInfo::EnemyAtk},
        {"EnemyHp", &StageInfo::EnemyHp},
        {"Stage", &StageInfo::Stage},
        {"TotalDropEXP", &StageInfo::TotalDropEXP},
        {"TotalDropGold", &StageInfo::TotalDropGold},
    });
    return table;
}

}  // namespace Kelvaro::Statics
