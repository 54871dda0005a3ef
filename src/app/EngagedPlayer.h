#pragma once

#include <cstdint>

#include "engine/BigInt.h"

namespace App {

/// What an engaged player does on each visit to the menus, through the user-data operations the
/// pages call: draws summons and weapons with a share of the gold earned, levels every card that
/// can level, equips the strongest cards, places summons with the panel's elixir, and spends the
/// rest on whatever raises the total power most per gold (a stat upgrade or a player level).
class EngagedPlayer {
public:
    /// Share of the gold earned that goes to draws.
    static constexpr double DrawShare = 0.10;
    /// Draws at most this many cards a visit, as a player tapping the draw button would.
    static constexpr int MaxDrawsPerVisit = 20;

    /// One visit: `earned` is the gold credited since the last one.
    void Visit(const Engine::BigInt& earned);

    std::int64_t Draws() const { return _draws; }
    std::int64_t Purchases() const { return _purchases; }

private:
    void Draw();
    void LevelCards();
    void EquipStrongest();
    void PlaceSummons();
    bool BuyBest();

    Engine::BigInt _drawBudget;
    std::int64_t _draws = 0;
    std::int64_t _purchases = 0;
    bool _placedSummons = false;
};

}  // namespace App
