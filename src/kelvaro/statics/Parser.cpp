/*
 * Maps a table's name to the DataBase parse function of its record type through one constant list.
 * Both the check of a name and the parsing go through Find, so they cannot disagree on which
 * tables exist. A new table needs its header included and a row in Tables.
 */
#include "kelvaro/statics/Parser.h"

#include <array>
#include <utility>

#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/GachaRateInfo.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/StageHuddleInfo.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Kelvaro::Statics {

namespace {

using ParseFunction = bool (*)(std::optional<std::string_view>);

struct TableEntry {
    std::string_view name;
    ParseFunction parse;
};

template <typename T>
constexpr TableEntry Entry() {
    return {T::TypeName, &DataBase::Parse<T>};
}

// The size must match the rows: too many do not compile, while too few leave rows with an empty
// name and a null function.
constexpr std::array<TableEntry, 15> Tables{
    Entry<BulletInfo>(), Entry<EffectInfo>(),   Entry<GachaRateInfo>(),   Entry<LevelUpInfo_Summon>(),
    Entry<Locale>(),     Entry<PowGraphInfo>(), Entry<PowSample>(),       Entry<RemoteConfig>(),
    Entry<SkillInfo>(),  Entry<StageBosses>(),  Entry<StageHuddleInfo>(), Entry<StageInfo>(),
    Entry<SummonInfo>(), Entry<UnitInfo>(),     Entry<WeaponInfo>(),
};

// Built from Tables at compile time, so the order is the same and the span from TableNames stays
// valid for the whole run.
constexpr std::array<std::string_view, Tables.size()> Names = [] {
    std::array<std::string_view, Tables.size()> names{};
    for (std::size_t i = 0; i < Tables.size(); ++i)
        names[i] = Tables[i].name;
    return names;
}();

const TableEntry* Find(std::string_view key) {
    for (const TableEntry& entry : Tables)
        if (entry.name == key) return &entry;
    return nullptr;
}

}  // namespace

bool Parser::ParseStatic(std::string_view key, std::optional<std::string_view> jsonString) {
    const TableEntry* entry = Find(key);
    // An unknown key ends here with false, before the null entry could be used.
    return entry != nullptr && entry->parse(jsonString);
}

bool Parser::IsStatic(std::string_view key) const {
    return Find(key) != nullptr;
}

std::span<const std::string_view> Parser::TableNames() {
    return Names;
}

}  // namespace Kelvaro::Statics
