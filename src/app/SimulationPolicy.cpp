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
    return std::nullopt;
}

SimulationPolicy::SimulationPolicy(SpendPolicy policy) : _policy(policy) {
    if (_policy == SpendPolicy::None) return;
    _afterUpdate = Engine::FrameLoop::OnAfterUpdate().AddListener([this] { AfterUpdate(); });
    _goldListener =
        UserData::OnChangedGoldEvent().AddListener([this](const Engine::BigInt&) { _goldChanged = true; });
}

SimulationPolicy::~SimulationPolicy() {
    if (_policy == SpendPolicy::None) return;
    Engine::FrameLoop::OnAfterUpdate().RemoveListener(_afterUpdate);
    UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
}

void SimulationPolicy::AfterUpdate() {
    using Dunvarra::Battle::BattleManager;
    if (!_goldChanged || !UserData::Initialized() || !BattleManager::Exists()) return;
    BattleManager& manager = *BattleManager::Shared();
    if (!manager.HasStarted()) return;
    bool bought = false;
    while (BuyCheapest())
        bought = true;
    // Our own purchases raised the event too; the gold left is below every price.
    _goldChanged = false;
    if (bought && manager.Player() != nullptr) manager.Player()->ReApplyStat();
}

bool SimulationPolicy::BuyCheapest() {
    static constexpr std::array Categories = {E_UpgradeCategory::Atk, E_UpgradeCategory::AtkSpd,
                                              E_UpgradeCategory::Hp, E_UpgradeCategory::CritRate,
                                              E_UpgradeCategory::CritDmg};
    E_UpgradeCategory cheapest = Categories[0];
    Engine::BigInt lowest = UserData::GetUpgradeCost(cheapest);
    for (const E_UpgradeCategory category : Categories) {
        Engine::BigInt cost = UserData::GetUpgradeCost(category);
        if (cost < lowest) {
            lowest = std::move(cost);
            cheapest = category;
        }
    }
    if (!UserData::CheckGoldEnough(lowest, false)) return false;
    if (!UserData::TryUpgradeStat(cheapest, false)) return false;
    ++_purchases;
    return true;
}

}  // namespace App
