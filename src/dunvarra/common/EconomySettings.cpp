/*
 * Reads three optional settings from the remote configuration, checks each against a range table
 * and falls back to neutral behaviour. The getters go through one reader, which remembers the keys
 * it has warned about until the facade reset clears them.
 */
#include "dunvarra/common/EconomySettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/util/CollectionExtensions.h"

namespace Dunvarra::Common::EconomySettings {

namespace {
using Kelvaro::Statics::RemoteConfig;

std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

const Engine::FacadeReset::Registrar economySettingsReset{"EconomySettings", Engine::FacadeReset::GameOrder,
                                                          [] { Logged().clear(); }};

// AtkSpdRateMax, CardLevelGrowth and AwayRewardShare read rows 0, 1 and 2 by number, so moving a
// row means changing them too.
constexpr std::array<FloatRange, 3> AllRanges{{
    {Stat_AtkSpdRate_Max, 0.0f, 100.0f, "attack speed goes without a cap"},
    {Card_LevelGrowth, 1.0f, 2.0f, "card levels change no numbers"},
    {Away_RewardShare, 0.0f, 1.0f, "time away pays nothing"},
}};

// The setting read within its range; nothing (logged once) when missing, unreadable or outside.
std::optional<float> Read(std::size_t index) {
    const auto& [key, low, high, without] = AllRanges[index];
    const RemoteConfig* setting = Kelvaro::Statics::DataBase::Get<RemoteConfig>(key);
    std::optional<float> value;
    if (setting != nullptr) {
        const float parsed = Kelvaro::Util::CollectionExtensions::FloatValue(setting->value, NAN);
        // Both ends of the range are accepted; NAN and infinities are turned down before the
        // comparison.
        if (std::isfinite(parsed) && parsed >= low && parsed <= high) value = parsed;
    }
    // The insert succeeds only for a key not yet in the set, which keeps a setting read again and
    // again from flooding the log.
    if (!value && Logged().insert(std::string(key)).second)
        Engine::Log::Warning(
            fmt::format("RemoteConfig: {} is missing or outside {} to {}; {}", key, low, high, without));
    return value;
}
}  // namespace

std::span<const FloatRange> Ranges() {
    return AllRanges;
}

std::optional<float> AtkSpdRateMax() {
    return Read(0);
}

float CardLevelGrowth() {
    return Read(1).value_or(1.0f);
}

float AwayRewardShare() {
    return Read(2).value_or(0.0f);
}

double CardLevelFactor(int level) {
    // Level 1 is the card as drawn; far past any level a player reaches the factor stops growing.
    const int steps = std::clamp(level, 1, 10000) - 1;
    // A growth of 1.5 at level 3 gives 1.5 squared, 2.25; level 0 or below counts as level 1 and
    // gives 1.
    return std::pow(static_cast<double>(CardLevelGrowth()), steps);
}

}  // namespace Dunvarra::Common::EconomySettings
