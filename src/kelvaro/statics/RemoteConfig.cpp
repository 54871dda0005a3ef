/*
 * Reads named settings from the RemoteConfig table as numbers and can hold an integer to fixed
 * bounds. The number readers go through ValueOf, which gives the stored text, or empty text after
 * an error log when the row is missing; they then fall back to 0. GetIntInRange adds the clamp and
 * keeps one shared map of warned values, which the facade reset empties so that a setting still
 * out of range warns again.
 */
#include "kelvaro/statics/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/util/CollectionExtensions.h"

namespace Kelvaro::Statics {

const Util::FieldTable<RemoteConfig>& RemoteConfig::Fields() {
    static const Util::FieldTable<RemoteConfig> table = RecordFields<RemoteConfig>({
        {"value", &RemoteConfig::value},
    });
    return table;
}

namespace {
// Wide enough for any sound tuning, narrow enough that no value costs more than a moment or a few
// kilobytes of save. docs/tables.md gives the reasons for each bound.
constexpr std::array<RemoteConfig::IntRange, 5> Ranges{{
    {RemoteConfig::Battle_BossStageCycle, -1, 1000, "the boss stage period (0: no boss, -1: every stage)"},
    {RemoteConfig::KillCountHuddlePerStage, 1, 10000, "the kill target bound of a normal stage"},
    {RemoteConfig::SummonEquipMaxCount, 1, 10, "summon equipment slots"},
    {RemoteConfig::WeaponEquipMaxCount, 2, 10, "weapon equipment slots"},
    {RemoteConfig::Battle_BossFail_DecreaseStage, 0, 1000, "stages to go back after a lost boss stage"},
}};

// The value last warned about per setting, so that a setting read every frame warns once.
std::map<std::string, int, std::less<>>& Warned() {
    // A local static is built on the first call, so it does not depend on static initialisation
    // order; std::less<> lets find take a string_view without building a string.
    static std::map<std::string, int, std::less<>> warned;
    return warned;
}

const Engine::FacadeReset::Registrar remoteConfigReset{"RemoteConfig", Engine::FacadeReset::GameOrder,
                                                       [] { Warned().clear(); }};

// The returned view points into the row's own string, so it must not be kept longer than the row.
std::string_view ValueOf(std::string_view key) {
    const RemoteConfig* setting = DataBase::Get<RemoteConfig>(key);
    if (setting == nullptr) {
        Engine::Log::Error("RemoteConfig: no setting named " + std::string(key));
        return {};
    }
    return setting->value;
}
}  // namespace

int RemoteConfig::GetInt(std::string_view key) {
    return Util::CollectionExtensions::IntValue(ValueOf(key), 0);
}

float RemoteConfig::GetFloat(std::string_view key) {
    return Util::CollectionExtensions::FloatValue(ValueOf(key), 0.0f);
}

std::span<const RemoteConfig::IntRange> RemoteConfig::IntRanges() {
    return Ranges;
}

const RemoteConfig::IntRange* RemoteConfig::RangeOf(std::string_view key) {
    const auto found = std::ranges::find(Ranges, key, &IntRange::key);
    return found == Ranges.end() ? nullptr : &*found;
}

int RemoteConfig::GetIntInRange(std::string_view key) {
    const int value = GetInt(key);
    const IntRange* range = RangeOf(key);
    if (range == nullptr) return value;
    // A missing or unreadable WeaponEquipMaxCount reads 0 and becomes 2 here, while 25 becomes 10.
    // std::clamp needs minimum <= maximum, so each row of Ranges must keep that order.
    const int held = std::clamp(value, range->minimum, range->maximum);
    if (held == value) return value;
    const auto warned = Warned().find(key);
    // The value before clamping is compared, so a change from 25 to 30 warns again though both
    // give 10.
    if (warned == Warned().end() || warned->second != value) {
        Warned()[std::string(key)] = value;
        Engine::Log::Warning(fmt::format("RemoteConfig: {} = {} is outside {} to {} ({}); {} is used", key,
                                         value, range->minimum, range->maximum, range->use, held));
    }
    return held;
}

}  // namespace Kelvaro::Statics
