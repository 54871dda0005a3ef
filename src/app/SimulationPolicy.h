#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/EngagedPlayer.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace App {

/// How the balance simulation spends its gold.
enum class SpendPolicy {
    None,    // keeps every coin: the tables' pace for a player who never upgrades
    Greedy,  // buys the cheapest stat upgrade that still changes something whenever the gold covers it
    Player,  // uses every menu at a steady cadence, as an engaged player does (EngagedPlayer)
};

/// "none", "greedy" or "player"; nothing for any other text.
std::optional<SpendPolicy> ParseSpendPolicy(std::string_view text);

/// Spends the player's gold by a policy through the progress operations of the user data, the
/// same ones the upgrade page calls, and lets the battle's player take the new stats at once.
class SimulationPolicy {
public:
    explicit SimulationPolicy(SpendPolicy policy);
    ~SimulationPolicy();
    SimulationPolicy(const SimulationPolicy&) = delete;
    SimulationPolicy& operator=(const SimulationPolicy&) = delete;

    /// Upgrades (and, for the player, levels) bought so far.
    long long Purchases() const { return _purchases + _player.Purchases(); }
    /// Cards drawn so far.
    long long Draws() const { return _player.Draws(); }

    /// Game seconds between two visits of the engaged player to the menus.
    static constexpr int VisitEverySeconds = 30;

private:
    void AfterUpdate();
    bool BuyCheapest();

    SpendPolicy _policy;
    Engine::ListenerId _afterUpdate = 0;
    Engine::ListenerId _goldListener = 0;
    // Prices only matter once gold has come in; most frames bring none.
    bool _goldChanged = true;
    long long _purchases = 0;
    EngagedPlayer _player;
    std::int64_t _frames = 0;
    bool _goldKnown = false;
    Engine::BigInt _lastGold;
    Engine::BigInt _earnedSinceVisit;
};

}  // namespace App
