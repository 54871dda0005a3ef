#pragma once

#include <optional>
#include <string_view>

#include "engine/Event.h"

namespace App {

/// How the balance simulation spends its gold.
enum class SpendPolicy {
    None,    // keeps every coin: the tables' pace for a player who never upgrades
    Greedy,  // buys the cheapest stat upgrade whenever the gold covers it
};

/// "none" or "greedy"; nothing for any other text.
std::optional<SpendPolicy> ParseSpendPolicy(std::string_view text);

/// Spends the player's gold by a policy through the progress operations of the user data, the
/// same ones the upgrade page calls, and lets the battle's player take the new stats at once.
class SimulationPolicy {
public:
    explicit SimulationPolicy(SpendPolicy policy);
    ~SimulationPolicy();
    SimulationPolicy(const SimulationPolicy&) = delete;
    SimulationPolicy& operator=(const SimulationPolicy&) = delete;

    /// Upgrades bought so far.
    long long Purchases() const { return _purchases; }

private:
    void AfterUpdate();
    bool BuyCheapest();

    SpendPolicy _policy;
    Engine::ListenerId _afterUpdate = 0;
    Engine::ListenerId _goldListener = 0;
    // Prices only matter once gold has come in; most frames bring none.
    bool _goldChanged = true;
    long long _purchases = 0;
};

}  // namespace App
