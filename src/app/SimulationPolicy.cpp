/*
 * Spends a simulated player's gold from inside the frame loop. The gold listener notes that the
 * balance moved and adds up what came in; after each frame's update, AfterUpdate either buys the
 * cheapest upgrades until none is affordable or, at a fixed cadence, hands the income to
 * EngagedPlayer for a visit. Both listeners capture this object, so the destructor removes them,
 * and with the None policy neither is registered.
 */
#include "app/SimulationPolicy.h"

#include <array>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "engine/FrameLoop.h"

namespace App {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;

std::optional<SpendPolicy> ParseSpendPolicy(std::string_view text) {
    if (text == "none") return SpendPolicy::None;
    if (text == "greedy") return SpendPolicy::Greedy;
    if (text == "player") return SpendPolicy::Player;
    return std::nullopt;
}

SimulationPolicy::SimulationPolicy(SpendPolicy policy) : _policy(policy) {
    if (_policy == SpendPolicy::None) return;
    _afterUpdate = Engine::FrameLoop::OnAfterUpdate().AddListener([this] { AfterUpdate(); });
    // The first event only sets the baseline, and a fall adds nothing. Balances of 100, 140, 90
    // and 120 count as 40 + 30 = 70 earned.
    _goldListener = UserData::OnChangedGoldEvent().AddListener([this](const Engine::BigInt& gold) {
        _goldChanged = true;
        // Gold rises only by credits: the rises are what the player earned.
        if (_goldKnown && gold > _lastGold) _earnedSinceVisit += gold - _lastGold;
        _goldKnown = true;
        _lastGold = gold;
    });
}

SimulationPolicy::~SimulationPolicy() {
    if (_policy == SpendPolicy::None) return;
    Engine::FrameLoop::OnAfterUpdate().RemoveListener(_afterUpdate);
    UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
}

void SimulationPolicy::AfterUpdate() {
    using Dunvarra::Battle::BattleManager;
    if (!UserData::Initialized() || !BattleManager::Exists()) return;
    BattleManager& manager = *BattleManager::Shared();
    if (!manager.HasStarted()) return;
    if (_policy == SpendPolicy::Player) {
        // A visit every VisitEverySeconds of game time, counted in frames of the fixed step.
        if (++_frames % (VisitEverySeconds * 60) != 0) return;
        // The sum restarts at zero before the visit, so gold credited during Visit counts towards
        // the next one.
        const Engine::BigInt earned = std::move(_earnedSinceVisit);
        _earnedSinceVisit = Engine::BigInt();
        _player.Visit(earned);
        return;
    }
    // Starts out true, so the greedy policy also tries once on the gold a save begins with.
    if (!_goldChanged) return;
    bool bought = false;
    while (BuyCheapest())
        bought = true;
    // Our own purchases raised the event too; the gold left is below every price.
    _goldChanged = false;
    if (bought && manager.Player() != nullptr) manager.Player()->ReApplyStat();
}

// Compares the prices of the stats that can still grow and buys one level of the lowest. The
// strict comparison lets the earlier category win a tie: with Atk at 50 and AtkSpd and Hp both at
// 30, AtkSpd is bought. False ends the caller's loop.
bool SimulationPolicy::BuyCheapest() {
    static constexpr std::array Categories = {E_UpgradeCategory::Atk, E_UpgradeCategory::AtkSpd,
                                              E_UpgradeCategory::Hp, E_UpgradeCategory::CritRate,
                                              E_UpgradeCategory::CritDmg};
    // A stat at its maximum sells nothing that acts; it is left out.
    std::optional<E_UpgradeCategory> cheapest;
    Engine::BigInt lowest;
    for (const E_UpgradeCategory category : Categories) {
        if (UserData::IsUpgradeMaxed(category)) continue;
        Engine::BigInt cost = UserData::GetUpgradeCost(category);
        if (!cheapest || cost < lowest) {
            lowest = std::move(cost);
            cheapest = category;
        }
    }
    // One check is enough: when the lowest price is out of reach, so are the others.
    if (!cheapest || !UserData::CheckGoldEnough(lowest, false)) return false;
    if (!UserData::TryUpgradeStat(*cheapest, false)) return false;
    ++_purchases;
    return true;
}

}  // namespace App
