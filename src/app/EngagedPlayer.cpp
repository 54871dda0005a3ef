/*
 * Plays the menus for the player: a visit draws cards, levels them, equips the strongest and buys
 * upgrades. The order matters, as the ranking should see cards already drawn and levelled, and the
 * purchases use the gold that the draws left. Draws are limited by a budget that grows with the
 * gold earned and is kept apart from the gold itself. Purchases are greedy: BuyBest takes the
 * candidate with the most total power per gold, and Visit repeats it until it finds nothing to
 * buy.
 */
#include "app/EngagedPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/ui/BTN_SummonSummon.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace App {

namespace {
using Dunvarra::Battle::BattleManager;
using Dunvarra::Common::E_ItemType;
using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Kelvaro::Statics::RemoteConfig;

constexpr int DrawPrice = 100;  // the pages' draw price

constexpr std::array Categories = {E_UpgradeCategory::Atk, E_UpgradeCategory::AtkSpd, E_UpgradeCategory::Hp,
                                   E_UpgradeCategory::CritRate, E_UpgradeCategory::CritDmg};

// The total power with one more level of `category`, or (None) one more player level.
BigInt PowerWithOneMore(E_UpgradeCategory category) {
    // None stands for a player level here, in PriceOf and in BuyBest. Its gain is worked out on a
    // local copy of the stats, so nothing has to be put back.
    if (category == E_UpgradeCategory::None) {
        Dunvarra::Battle::UnitStat stat = UserData::GetPlayerStat();
        stat.Attack += RemoteConfig::GetInt(RemoteConfig::Stat_PerLv_Atk);
        stat.MaxHp += RemoteConfig::GetInt(RemoteConfig::Stat_PerLv_MaxHp);
        return UserData::ComputeTotalPower(stat);
    }
    auto& upgrade = UserData::Upgrade();
    const int level = upgrade.GetLevel(category);
    // The trial level goes into the live upgrade data, where the power calculation finds it. It
    // must be put back on every path, or the player would keep a level that was never paid for.
    upgrade.SetLevel(category, level + 1);
    BigInt power = UserData::ComputeTotalPower();
    upgrade.SetLevel(category, level);
    return power;
}

BigInt PriceOf(E_UpgradeCategory category) {
    return category == E_UpgradeCategory::None ? UserData::GetLevelUpCost()
                                               : UserData::GetUpgradeCost(category);
}

// Ids ordered strongest first by `strength`, ties by id.
template <typename OwnInfo, typename Strength>
std::vector<std::string> Strongest(const std::vector<OwnInfo>& owned, Strength strength) {
    std::vector<std::pair<BigInt, std::string>> ranked;
    for (const OwnInfo& own : owned)
        ranked.emplace_back(strength(own), own.Id);
    // The id makes the order repeatable, since std::sort may place equal elements either way and
    // equal cards could then swap slots from visit to visit.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> ids;
    for (auto& [power, id] : ranked)
        ids.push_back(std::move(id));
    return ids;
}

// Puts `ids` into the first slots of `list`; true when a slot changed.
template <typename Slots, typename EquipAt>
bool Arrange(const Slots& list, const std::vector<std::string>& ids, std::size_t slots, EquipAt equipAt) {
    bool changed = false;
    // With ids a, b, c, two slots and a list of a, x, slot 0 is skipped, slot 1 gets b and c is
    // left out. Slots beyond the last id keep what they hold.
    for (std::size_t i = 0; i < slots && i < ids.size(); ++i) {
        if (i < list.size() && list[i] && list[i]->Id == ids[i]) continue;
        equipAt(static_cast<int>(i), ids[i]);
        changed = true;
    }
    return changed;
}
}  // namespace

void EngagedPlayer::Visit(const BigInt& earned) {
    // Whole-number arithmetic in thousandths, multiplied before dividing: a share of 0.25 of 1999
    // gold gives 250 * 1999 / 1000 = 499, where dividing first would give 250.
    if (earned.Sign() > 0) _drawBudget += BigInt(static_cast<long long>(DrawShare * 1000.0)) * earned / 1000;
    PlaceSummons();
    Draw();
    LevelCards();
    EquipStrongest();
    bool bought = false;
    while (BuyBest())
        bought = true;
    if (BattleManager::Exists()) {
        if (auto* player = BattleManager::Shared()->Player(); bought && player != nullptr)
            player->ReApplyStat();
    }
}

void EngagedPlayer::Draw() {
    bool drew = false;
    for (int i = 0; i < MaxDrawsPerVisit && _drawBudget >= DrawPrice; ++i) {
        // The budget is only an allowance, so the gold itself may be short; the unspent budget
        // then stays for a later visit.
        if (!UserData::UseGold(BigInt(DrawPrice), false)) break;
        _drawBudget -= DrawPrice;
        // Summons and weapons in turn.
        UserData::Gacha(_draws % 2 == 0 ? E_ItemType::SUMMON : E_ItemType::WEAPON);
        // Counts across visits, so a visit that ends on a summon is followed by one that starts
        // with a weapon.
        ++_draws;
        drew = true;
    }
    // A budget the visits could never spend would only pile up.
    const BigInt most = BigInt(DrawPrice * MaxDrawsPerVisit);
    if (_drawBudget > most) _drawBudget = most;
    if (drew) UserData::Save(UserData::E_UserDataType::Currency);
}

void EngagedPlayer::LevelCards() {
    UserData::LevelUpAllAvailableSummon();
    UserData::LevelUpAllAvailableWeapon();
}

void EngagedPlayer::EquipStrongest() {
    const auto summons = Strongest(UserData::GetAllSummonOwnInfo(),
                                   [](const auto& own) { return UserData::GetSummonPower(own.Id); });
    // Rarity only breaks ties while it is below 10: an effect of 12.5 with rarity 3 scores 1250 *
    // 10 + 3 = 12503.
    const auto weapons = Strongest(UserData::GetAllWeaponOwnInfo(), [](const auto& own) {
        // Equip effect in hundredths of a percent, then rarity.
        return BigInt(static_cast<long long>(UserData::GetWeaponEquipEffect(own.Id) * 100.0f)) * 10 +
               own.Rarity;
    });
    const auto summonSlots =
        static_cast<std::size_t>(RemoteConfig::GetIntInRange(RemoteConfig::SummonEquipMaxCount));
    const auto weaponSlots =
        static_cast<std::size_t>(RemoteConfig::GetIntInRange(RemoteConfig::WeaponEquipMaxCount));
    // A card already in a later slot would stand twice; those slots are cleared first.
    const bool summonsChanged =
        Arrange(UserData::GetSummonEquipList(), summons, summonSlots, [](int i, const std::string& id) {
            if (UserData::CheckSummonEquipped(id)) UserData::UnEquipSummon(id);
            UserData::EquipSummonAt(i, id);
        });
    const bool weaponsChanged = Arrange(UserData::GetWeaponEquipList(), weapons, weaponSlots,
                                        [](int i, const std::string& id) { UserData::EquipWeaponAt(i, id); });
    if (!BattleManager::Exists()) return;
    BattleManager& manager = *BattleManager::Shared();
    if (summonsChanged) manager.RefreshSummonsInBattle();
    if (weaponsChanged) manager.RefreshEquippedWeapon();
}

void EngagedPlayer::PlaceSummons() {
    if (_placedSummons || !BattleManager::Exists()) return;
    const auto* hud = BattleManager::Shared()->BattleUIMain();
    const auto* bottom = hud != nullptr ? hud->BottomUI() : nullptr;
    auto* panel = bottom != nullptr ? bottom->UpgradeUI() : nullptr;
    if (panel == nullptr) return;
    // Set only once the panel is found, so a visit before the HUD is ready leaves the picks to a
    // later one.
    _placedSummons = true;
    // The picks' elixir lasts for the scene: the cheapest picks first, as far as it goes.
    std::vector<Dunvarra::UI::BTN_SummonSummon*> picks = panel->BTN_Summons();
    std::stable_sort(picks.begin(), picks.end(), [](auto* a, auto* b) { return a->Cost() < b->Cost(); });
    for (auto* pick : picks)
        if (!pick->IsChecked() && panel->CurElixir() >= pick->Cost()) pick->OnClick();
}

bool EngagedPlayer::BuyBest() {
    const BigInt now = UserData::ComputeTotalPower();
    std::optional<E_UpgradeCategory> best;
    BigInt bestGain;
    BigInt bestPrice;
    // Keeps the candidate with the best gain per price. A gain of 20 for 50 replaces 30 for 100,
    // as 20 * 100 = 2000 exceeds 30 * 50 = 1500. Cross multiplying keeps the order only for
    // positive prices, which the first check ensures. On a tie the earlier candidate stays, so the
    // order of Categories decides and the player level comes last.
    const auto consider = [&](E_UpgradeCategory category) {
        BigInt price = PriceOf(category);
        if (price.Sign() <= 0 || !UserData::CheckGoldEnough(price, false)) return;
        BigInt gain = PowerWithOneMore(category) - now;
        if (gain.Sign() <= 0) return;
        // gain / price > bestGain / bestPrice, without division.
        if (!best || gain * bestPrice > bestGain * price) {
            best = category;
            bestGain = std::move(gain);
            bestPrice = std::move(price);
        }
    };
    for (const E_UpgradeCategory category : Categories)
        if (!UserData::IsUpgradeMaxed(category)) consider(category);
    consider(E_UpgradeCategory::None);
    if (!best) return false;
    if (*best != E_UpgradeCategory::None) {
        // A failed purchase must return false, or Visit's loop could try the same candidate
        // forever.
        if (!UserData::TryUpgradeStat(*best, false)) return false;
    } else {
        // The panel's purchase: its price, then one level.
        if (!UserData::UseGold(bestPrice, false)) return false;
        UserData::LevelUp(1);
        UserData::Save(UserData::E_UserDataType::Currency);
    }
    ++_purchases;
    return true;
}

}  // namespace App
