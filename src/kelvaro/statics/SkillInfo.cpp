/*
 * Maps seven skill columns to bool, float, int and text members. The compiler checks the member
 * pointers but not the column names, so a name must match the data letter for letter.
 */
#include "kelvaro/statics/SkillInfo.h"

namespace Kelvaro::Statics {

const Util::FieldTable<SkillInfo>& SkillInfo::Fields() {
    static const Util::FieldTable<SkillInfo> table = RecordFields<SkillInfo>({
        {"Auto_BackShot", &SkillInfo::Auto_BackShot},
        {"CoolTime", &SkillInfo::CoolTime},
        {"IconPath", &SkillInfo::IconPath},
        {"PreviewRangeLength", &SkillInfo::PreviewRangeLength},
        {"PreviewRangeWidth", &SkillInfo::PreviewRangeWidth},
        {"PreviewType", &SkillInfo::PreviewType},
        {"SkillIndex", &SkillInfo::SkillIndex},
    });
    return table;
}

}  // namespace Kelvaro::Statics
