#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/battle/unit/UnitStat.h"
#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Option.h"
#include "dunvarra/common/UserData_Summon.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/common/UserData_Weapon.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Dunvarra::Common {

/// The player's progress: six sections, each saved to a file of its own, and every operation that
/// changes them. Sections are reached only through the accessors, which load everything first.
/// Every operation that changes a section saves it at once, except the currency and experience
/// operations, whose section is saved at stage changes and pauses. Main thread only.
class UserData {
public:
    /// The sections, in the order they are always loaded and saved.
    enum class E_UserDataType { Currency = 0, Battle = 1, Upgrade = 2, Weapon = 3, Summon = 4, Option = 5 };
    static constexpr E_UserDataType AllTypes[] = {E_UserDataType::Currency, E_UserDataType::Battle,
                                                  E_UserDataType::Upgrade,  E_UserDataType::Weapon,
                                                  E_UserDataType::Summon,   E_UserDataType::Option};
    static constexpr std::string_view FILE_NAME_PREFIX = "ud_";

    using MyIntEvent = Engine::Event<int>;
    using MyBigIntEvent = Engine::Event<const Engine::BigInt&>;

    /// The section's name ("Currency"); its file is FILE_NAME_PREFIX + name, encoded.
    static std::string_view SectionName(E_UserDataType type);

    // ---- events ----
    /// Raised with the new total power whenever it changes.
    static MyBigIntEvent& OnChangedTotalPower();
    static MyBigIntEvent& OnChangedGoldEvent();
    static MyBigIntEvent& OnChangedGemEvent();
    static MyBigIntEvent& OnChangedExpEvent();
    static MyIntEvent& OnChangedLevelEvent();

    /// When set, every load and save is logged with its JSON.
    static bool LOG();
    static void SetLOG(bool value);
    /// True once all sections were loaded.
    static bool Initialized();

    // ---- sections (loaded on first use; a section that cannot be loaded starts anew) ----
    static UserData_Currency& Currency();
    static UserData_Battle& Battle();
    static UserData_Upgrade& Upgrade();
    static UserData_Weapon& Weapon();
    static UserData_Summon& Summon();
    static UserData_Option& Option();

    // ---- loading and saving ----
    /// Loads every section once; later calls do nothing.
    static void Init();
    /// Loads every section in order.
    static void LoadAll();
    /// Reads the section from its file. A file that cannot be read (bad Base64, bad JSON, wrong
    /// shape) is moved aside and the newest good backup generation is taken instead (and written
    /// back); with no good backup the section starts anew, which the log says. A missing file with
    /// no backup gives a new section, not written until its next save.
    static void Load(E_UserDataType type);
    /// Writes the section (created first if missing) atomically, keeping the previous good file as
    /// a backup generation; a failure is logged, the old file stays and SaveHealth writes the
    /// section again later.
    static void Save(E_UserDataType type);
    /// Saves every section in order.
    static void SaveAll();
    /// The Battle section's last-seen time as it was loaded (0 for a save that names none, or once
    /// forgotten); every save of that section writes the time of the save.
    static std::int64_t LastSeenAtLoad();
    static void ForgetLastSeenAtLoad();
    /// Replaces the section by a new one with the defaults of a new save (the weapon section gets its
    /// starting weapon equipped and the summon section its six starting cards, each saved).
    static void CreateNewSaveData(E_UserDataType type);

    // ---- currencies and experience (not saved here) ----
    /// True when gold >= `amount`; otherwise false, with the red "not enough gold" toast if `popup`.
    static bool CheckGoldEnough(const Engine::BigInt& amount, bool popup);
    /// Adds a positive `amount` of gold; other amounts are refused with an error.
    static void AddGold(const Engine::BigInt& amount, bool isShowAbsorbFX);
    /// Spends a positive `amount` of gold when there is enough; false otherwise.
    static bool UseGold(const Engine::BigInt& amount, bool popup);
    static bool CheckGemEnough(const Engine::BigInt& amount, bool popup);
    static void AddGem(const Engine::BigInt& amount);
    static bool UseGem(const Engine::BigInt& amount, bool popup);
    /// Adds a positive `amount` of experience; the level follows.
    static void AddExp(const Engine::BigInt& amount);
    /// Moves the experience to the start of level (current + `amount` + 1), which leaves the player
    /// at level current + `amount` with a full bar.
    static void LevelUp(int amount);

    // ---- stat upgrades ----
    static int GetCurLevel(E_UpgradeCategory category);
    /// The gold price of the category's next level; 999999 (with an error) for None.
    static Engine::BigInt GetUpgradeCost(E_UpgradeCategory category);
    /// Buys one level of the category for its price; saves Upgrade, then Currency. Refused, with no
    /// gold taken, once the category is at its maximum.
    static bool TryUpgradeStat(E_UpgradeCategory category, bool showErrorToastPopup);
    /// The highest level that still changes the stat: critical rate stops at 100 %, attack speed at
    /// the tables' cap; INT_MAX for the others.
    static int GetUpgradeMaxLevel(E_UpgradeCategory category);
    static bool IsUpgradeMaxed(E_UpgradeCategory category);
    /// The gold price of the next player level in the upgrade panel: the critical-rate price curve
    /// read at the player level.
    static Engine::BigInt GetLevelUpCost();

    // ---- stats and power ----
    /// The player's base stat from the "Player" unit record, the level and the upgrades.
    static Battle::UnitStat GetPlayerStat();
    static float GetCritRate();
    static float GetCritDmgMult();
    /// The stat of an owned summon's unit; nullopt (with an error) when not owned or unknown.
    static std::optional<Battle::UnitStat> GetSummonStat(std::string_view summonId);
    /// A summon's attack: its card's DPS grown by the card level ("Card_LevelGrowth" per level).
    static Engine::BigInt GetSummonAttack(std::string_view summonId);
    /// A weapon's equip effect, percent added to attack while equipped, grown by its card level.
    static float GetWeaponEquipEffect(std::string_view weaponId);
    /// Expected damage a second times health; 0 for no stat (a summon that has no stat adds none).
    static Engine::BigInt GetPowerByStat(const std::optional<Battle::UnitStat>& stat);
    static Engine::BigInt GetSummonPower(std::string_view summonId);
    static Engine::BigInt GetAllEquippedSummonPower();
    /// The team's (player and equipped summons) expected damage a second times its health.
    static Engine::BigInt ComputeTotalPower();
    /// The same with `player` in place of the player's stat (what a purchase would make of it).
    static Engine::BigInt ComputeTotalPower(const Battle::UnitStat& player);
    /// Recomputes the total power and raises OnChangedTotalPower when it changed.
    static void UpdateTotalPower();
    /// The total power, computed first when not yet known.
    static Engine::BigInt TotalPower();

    // ---- summon cards ----
    static std::vector<SummonOwnInfo> GetAllSummonOwnInfo();
    /// The first owned card with that id; nullopt (with an error) when none.
    static std::optional<SummonOwnInfo> GetSummonOwnInfo(std::string_view id);
    /// Adds `count` (> 0) cards of `id` and saves; the card's new Count, or -1 (with an error).
    static int AddSummonCard(std::string_view id, int count);
    static bool CheckSummonCardExists(std::string_view id, std::optional<SummonOwnInfo>& ownInfo);
    static bool CheckSummonCardEnough(std::string_view id, int amount, bool isErrPopup);
    /// Spends `amount` cards for one level when there are enough, and saves.
    static bool UseSummonCard(std::string_view id, int amount, bool isErrPopup);
    /// Cards needed for the card's next level; 9999999 when not owned.
    static int GetSummonNextLevelUpRequireAmount(std::string_view id);
    static bool CheckSummonLevelUpAble(std::string_view id);
    static bool CheckSummonLevelUpAble_AnyOne();
    static bool LevelUpSummon(std::string_view id, bool isErrPopup);
    /// Levels every owned card as far as its cards go; id -> levels gained, for ids that gained any.
    static std::map<std::string, int> LevelUpAllAvailableSummon();
    /// One entry per equip slot (at least as many as "SummonEquipMaxCount"): the slot's owned card,
    /// or nullopt for an empty slot or an id not owned.
    static std::vector<std::optional<SummonOwnInfo>> GetSummonEquipList();
    /// Puts an owned card in slot `index` (0 .. "SummonEquipMaxCount" - 1), growing a shorter slot
    /// list with empty slots; recomputes the power and saves.
    static void EquipSummonAt(int index, std::string_view summonId);
    static void UnEquipSummon(std::string_view summonId);
    static bool CheckSummonEquipped(std::string_view summonId);
    /// The summon's rank among the equipped summons whose unit is ranged (`isRange`) or melee, in
    /// slot order; -1 (with an error) when it is not equipped.
    static int GetEquippedSummonIndex_WithRangeCondition(std::string_view summonId, bool isRange);

    // ---- weapon cards (the twins of the summon operations) ----
    static std::vector<WeaponOwnInfo> GetAllWeaponOwnInfo();
    static std::optional<WeaponOwnInfo> GetWeaponOwnInfo(std::string_view id);
    static int AddWeaponCard(std::string_view id, int count);
    static bool CheckWeaponCardExists(std::string_view id, std::optional<WeaponOwnInfo>& ownInfo);
    static bool CheckWeaponCardEnough(std::string_view id, int amount, bool isErrPopup);
    static bool UseWeaponCard(std::string_view id, int amount, bool isErrPopup);
    static int GetWeaponNextLevelUpRequireAmount(std::string_view id);
    static bool CheckWeaponLevelUpAble(std::string_view id);
    static bool CheckWeaponLevelUpAble_AnyOne();
    static bool LevelUpWeapon(std::string_view id, bool isErrPopup);
    static std::map<std::string, int> LevelUpAllAvailableWeapon();
    static std::vector<std::optional<WeaponOwnInfo>> GetWeaponEquipList();
    static void EquipWeaponAt(int index, std::string_view weaponId);
    /// Refused (with an error) when it would leave no weapon equipped.
    static void UnEquipWeapon(std::string_view weaponId);
    static bool CheckWeaponEquipped(std::string_view weaponId);
    static int GetEquippedWeaponCount();

    // ---- draws ----
    /// Draws one weapon or summon card, adds it (saved) and returns its key; the empty text, with
    /// nothing added, for another item type or a draw that finds no card.
    static std::string Gacha(E_ItemType itemType);
    /// The keys of `times` draws, leaving out draws that found nothing.
    static std::vector<std::string> ManyGacha_Summon(E_ItemType itemType, int times);

    /// Back to the start-up state: nothing loaded, no listeners, LOG off.
    static void Reset();
};

}  // namespace Dunvarra::Common
