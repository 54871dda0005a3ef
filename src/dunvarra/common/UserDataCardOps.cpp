// The card, equipment and draw operations of UserData. Summon and weapon cards follow the same
// rules; only their section, setting keys and texts differ (the CardKind tables below).
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataToasts.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Common {

namespace {
using Kelvaro::Statics::RemoteConfig;
using Type = UserData::E_UserDataType;

// Holds what tells summon cards from weapon cards, so that each rule below is written once as a
// template. `type` names the section to save and `maxCountKey` the setting that gives the number
// of equip slots. `indexOutOfRange` is a format string with {0} for the highest valid index and
// {1} for the index given; the other log texts are used whole or get the id appended.
template <typename Section>
struct CardKind {
    Type type;
    std::string_view maxCountKey;
    std::string_view unableLevelUpKey;
    const char* notFound;
    const char* addNothing;
    const char* indexOutOfRange;
    const char* equipNotOwned;
    const char* unequipNotEquipped;
    // A function rather than a stored reference, so the section is asked for at each use and
    // nothing is bound while the tables below are being built.
    Section& (*section)();
};

// The values follow the field order of CardKind. The log texts share one type, so two swapped
// texts would still compile and only show up as a misleading log line.
const CardKind<UserData_Summon> SummonKind{
    Type::Summon,
    RemoteConfig::SummonEquipMaxCount,
    "UNABLE_SUMMON_LEVELUP",
    "찾는 소환수가 존재하지 않습니다. id=",
    "소환수 0개 이하를 추가하려 합니다!!",
    "장착하려는 소환수가 index가 범위 밖입니다! (0~{0}가능) : {1}",
    "소지하지 않은 소환수를 장착하려 합니다! id=",
    "장착하지 않은 소환수를 해제하려 합니다! : ",
    UserData::Summon,
};

// A field added to the end of CardKind needs a value both here and in SummonKind; a table that
// leaves it out still compiles and holds a zero or null there.
const CardKind<UserData_Weapon> WeaponKind{
    Type::Weapon,
    RemoteConfig::WeaponEquipMaxCount,
    "UNABLE_WEAPON_LEVELUP",
    "찾는 무기가 존재하지 않습니다. id=",
    "무기 0개 이하를 추가하려 합니다!!",
    "장착하려는 무기가 index가 범위 밖입니다! (0~{0}가능) : {1}",
    "소지하지 않은 무기를 장착하려 합니다! id=",
    "장착하지 않은 무기를 해제하려 합니다! : ",
    UserData::Weapon,
};

template <typename Section>
using OwnInfoOf = typename Section::OwnInfoType;

// Linear search in which the first card with the id wins. The pointer leads into the section's own
// list, so writing through it changes the player's data in memory, and it must not be kept across
// an addition to that list. Null means the card is not owned.
template <typename Section>
OwnInfoOf<Section>* Find(const CardKind<Section>& kind, std::string_view id) {
    auto& own = kind.section().OwnList();
    const auto found = std::find_if(own.begin(), own.end(), [&](const auto& card) { return card.Id == id; });
    return found == own.end() ? nullptr : &*found;
}

// Returns a copy, so changes to it do not reach the section. A card that is not owned is logged as
// an error here; Exists asks the same question silently.
template <typename Section>
std::optional<OwnInfoOf<Section>> Get(const CardKind<Section>& kind, std::string_view id) {
    if (const auto* card = Find(kind, id)) return *card;
    Engine::Log::Error(fmt::format("{}{}", kind.notFound, id));
    return std::nullopt;
}

// Counts and levels stay in range instead of wrapping (a hand-edited file can hold any int).
int Clamped(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The sum is formed in 64 bits before it is clamped, because int overflow is undefined: 2147483647
// + 1 gives 2147483647.
int SaturatingAdd(int a, int b) {
    return Clamped(static_cast<long long>(a) + b);
}

// Above the highest row id every level costs the last row's amount.
int HighestLevelUpRow() {
    using Kelvaro::Statics::DataBase;
    int highest = std::numeric_limits<int>::min();
    for (const auto* row : DataBase::GetValues<Kelvaro::Statics::LevelUpInfo_Summon>(DataBase::TYPE_BY::ID))
        highest = std::max(highest, row->id);
    // The starting value doubles as the mark for an empty table. In that case the result is the
    // largest int, which no level can exceed, so LevelUpAsFarAsPossible never takes its one-step
    // branch.
    return highest == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : highest;
}

// Returns the new number of copies, or -1 when `count` is zero or negative, in which case nothing
// is changed or saved. With 3 copies owned, adding 2 returns 5; an id not owned yet gets a new
// entry and returns 2.
template <typename Section>
int Add(const CardKind<Section>& kind, std::string_view id, int count) {
    if (count <= 0) {
        Engine::Log::Error(kind.addNothing);
        return -1;
    }
    auto* card = Find(kind, id);
    if (card != nullptr) {
        card->Count = SaturatingAdd(card->Count, count);
    } else {
        // Only the count is set here; the new card's other fields keep what its constructor gave
        // them.
        card = &kind.section().OwnList().emplace_back(std::string(id));
        card->Count = count;
    }
    const int newCount = card->Count;
    UserData::Save(kind.type);
    return newCount;
}

// `ownInfo` is overwritten in both cases, so a value left from an earlier call cannot be mistaken
// for this card: it is a copy when the card is owned and empty otherwise.
template <typename Section>
bool Exists(const CardKind<Section>& kind, std::string_view id, std::optional<OwnInfoOf<Section>>& ownInfo) {
    const auto* card = Find(kind, id);
    ownInfo = card ? std::optional(*card) : std::nullopt;
    return card != nullptr;
}

// The toast is shown only for an owned card with too few copies. A card that is not owned gives
// false without a message, even when `isErrPopup` is set.
template <typename Section>
bool Enough(const CardKind<Section>& kind, std::string_view id, int amount, bool isErrPopup) {
    const auto* card = Find(kind, id);
    if (card == nullptr) return false;
    if (card->Count >= amount) return true;
    if (isErrPopup) UserDataToasts::Plain(kind.unableLevelUpKey);
    return false;
}

// One level for `amount` cards, in memory; a level at the top of the int range goes no further.
template <typename Section>
bool SpendForLevel(const CardKind<Section>& kind, std::string_view id, int amount, bool isErrPopup) {
    if (!Enough(kind, id, amount, isErrPopup)) return false;
    // Not null, since Enough has just returned true, which it does only for an owned card.
    auto* card = Find(kind, id);
    // Checked before anything is written, so a refusal here costs no cards.
    if (card->Level == std::numeric_limits<int>::max()) return false;
    card->Level += 1;
    card->Count = Clamped(static_cast<long long>(card->Count) - amount);
    return true;
}

// Spends the caller's `amount` for exactly one level; the amount is not compared with the level-up
// table here. Saving and the power update happen only after a successful spend, and for each call,
// which is why LevelUpAll goes through SpendForLevel instead.
template <typename Section>
bool Use(const CardKind<Section>& kind, std::string_view id, int amount, bool isErrPopup) {
    if (!SpendForLevel(kind, id, amount, isErrPopup)) return false;
    UserData::Save(kind.type);
    // A card's level raises its numbers, so the power moves with it.
    UserData::UpdateTotalPower();
    return true;
}

// The price of the next level depends on the card's current level. A card that is not owned yields
// the fixed 9999999 instead of an error.
template <typename Section>
int RequireAmount(const CardKind<Section>& kind, std::string_view id) {
    const auto* card = Find(kind, id);
    return card ? LocalDataManager::GetNextLevelUpRequireCardAmount(card->Level) : 9999999;
}

template <typename Section>
bool LevelUpAble(const CardKind<Section>& kind, std::string_view id) {
    const auto* card = Find(kind, id);
    return card != nullptr && card->Count >= LocalDataManager::GetNextLevelUpRequireCardAmount(card->Level);
}

// Stops at the first card that can be levelled, and gives false when no card is owned.
template <typename Section>
bool AnyLevelUpAble(const CardKind<Section>& kind) {
    const auto& own = kind.section().OwnList();
    return std::any_of(own.begin(), own.end(), [&](const auto& card) { return LevelUpAble(kind, card.Id); });
}

// Buys a single level at the table's price for the card's current level. For repeated levels see
// LevelUpAsFarAsPossible, which reads the price again after each one.
template <typename Section>
bool LevelUpOne(const CardKind<Section>& kind, std::string_view id, bool isErrPopup) {
    if (Find(kind, id) == nullptr) return false;
    return Use(kind, id, RequireAmount(kind, id), isErrPopup);
}

// Levels one card as far as its cards go; past the table's last row, where every level costs the
// same, the remaining levels are taken in one step, so a huge count does not loop for ages.
template <typename Section>
int LevelUpAsFarAsPossible(const CardKind<Section>& kind, std::string_view id, int highestRow) {
    int levels = 0;
    for (;;) {
        // The card must be owned, as there is no null check; LevelUpAll passes ids taken from the
        // owned list itself.
        auto* card = Find(kind, id);
        const int need = LocalDataManager::GetNextLevelUpRequireCardAmount(card->Level);
        // A level that needs no card would level for ever; such a table row stops here.
        if (need <= 0 || card->Count < need) return levels;
        // Example with `highestRow` 100, a card at level 101 with 1000 copies and a need of 30:
        // 1000 / 30 gives 33 steps, so the level becomes 134 and 1000 - 990 = 10 copies remain. Up
        // to and including level 100 the loop goes level by level, because the price may differ
        // from row to row.
        if (card->Level > highestRow) {
            // The second bound is the room left below the largest int, so the addition to the
            // level cannot overflow. A card already at that level gets 0 steps.
            const long long steps =
                std::min<long long>(card->Count / need, std::numeric_limits<int>::max() - card->Level);
            card->Level += static_cast<int>(steps);
            card->Count = Clamped(card->Count - steps * need);
            return SaturatingAdd(levels, static_cast<int>(steps));
        }
        // Popups are off because running out of cards is the normal end of this loop. A false here
        // means the level has reached the top of the int range, since the count was checked above.
        if (!SpendForLevel(kind, id, need, false)) return levels;
        levels = SaturatingAdd(levels, 1);
    }
}

// The section is saved once at the end rather than after each level, so that a card with many
// spare copies does not cost a file write per level.
template <typename Section>
std::map<std::string, int> LevelUpAll(const CardKind<Section>& kind) {
    // Maps each card id to the number of levels it gained; cards that gained none are left out, so
    // an empty map means that nothing changed.
    std::map<std::string, int> levelled;
    // The ids are copied first, so the loop that changes cards does not depend on iterators or
    // references into the owned list.
    std::vector<std::string> ids;
    for (const auto& card : kind.section().OwnList())
        ids.push_back(card.Id);
    // Read once for the whole run, since finding it walks the entire level-up table.
    const int highestRow = HighestLevelUpRow();
    for (const std::string& id : ids)
        if (const int levels = LevelUpAsFarAsPossible(kind, id, highestRow); levels > 0)
            levelled[id] = SaturatingAdd(levelled[id], levels);
    if (!levelled.empty()) {
        UserData::Save(kind.type);
        UserData::UpdateTotalPower();
    }
    return levelled;
}

// Gives one entry per slot, in slot order, with no value for an empty slot or an id that is no
// longer owned. Stored slots {"a", ""} with a setting of 4 give card a followed by three empty
// entries. A stored list longer than the setting is not cut.
template <typename Section>
std::vector<std::optional<OwnInfoOf<Section>>> EquipListOf(const CardKind<Section>& kind) {
    std::vector<std::optional<OwnInfoOf<Section>>> list;
    for (const std::string& id : kind.section().EquipList()) {
        const auto* card = id.empty() ? nullptr : Find(kind, id);
        list.push_back(card ? std::optional(*card) : std::nullopt);
    }
    const int slots = RemoteConfig::GetIntInRange(kind.maxCountKey);
    while (static_cast<int>(list.size()) < slots)
        list.emplace_back();
    return list;
}

// Puts an owned card into a slot, replacing what was there. A bad index or a card that is not
// owned is logged and leaves the section unchanged and unsaved.
template <typename Section>
void EquipAt(const CardKind<Section>& kind, int index, std::string_view id) {
    const int max = RemoteConfig::GetIntInRange(kind.maxCountKey);
    if (index < 0 || index >= max) {
        // The text is chosen at run time, so fmt::runtime is needed to opt out of compile-time
        // format checking. With 5 slots and index 5 the arguments are 4 and 5.
        Engine::Log::Message(fmt::format(fmt::runtime(kind.indexOutOfRange), max - 1, index));
        return;
    }
    if (Find(kind, id) == nullptr) {
        Engine::Log::Message(fmt::format("{}{}", kind.equipNotOwned, id));
        return;
    }
    // A list made when there were fewer slots grows to the current number.
    std::vector<std::string>& slots = kind.section().EquipList();
    // Must come before the indexed write below, which would otherwise run past the end of a
    // shorter list. The added slots are empty strings, the mark for an empty slot throughout, and
    // a longer list is never shortened.
    if (static_cast<int>(slots.size()) < max) slots.resize(static_cast<std::size_t>(max));
    slots[static_cast<std::size_t>(index)] = std::string(id);
    UserData::UpdateTotalPower();
    UserData::Save(kind.type);
}

// Works on the first slot that holds the id; an id in no slot is logged and nothing is saved.
template <typename Section>
void UnEquip(const CardKind<Section>& kind, std::string_view id) {
    std::vector<std::string>& slots = kind.section().EquipList();
    const auto found = std::find(slots.begin(), slots.end(), id);
    if (found == slots.end()) {
        Engine::Log::Error(fmt::format("{}{}", kind.unequipNotEquipped, id));
        return;
    }
    // The slot is emptied, not erased, so the cards after it keep their slot numbers.
    found->clear();
    UserData::UpdateTotalPower();
    UserData::Save(kind.type);
}

template <typename Section>
bool Equipped(const CardKind<Section>& kind, std::string_view id) {
    const auto& slots = kind.section().EquipList();
    return std::find(slots.begin(), slots.end(), id) != slots.end();
}

// Returns a copy of the whole list; changing it affects neither the section nor the save.
template <typename Section>
std::vector<OwnInfoOf<Section>> AllOwned(const CardKind<Section>& kind) {
    return kind.section().OwnList();
}

// True when the summon's unit is ranged; nullopt when its records are missing.
std::optional<bool> SummonIsRange(std::string_view summonId) {
    const auto* summon = LocalDataManager::GetSummonInfo(summonId);
    const auto* unit = summon ? LocalDataManager::GetUnitInfo(summon->UnitId) : nullptr;
    return unit ? std::optional(unit->IsRange) : std::nullopt;
}
}  // namespace

// ---- summon cards ----

std::vector<SummonOwnInfo> UserData::GetAllSummonOwnInfo() {
    return AllOwned(SummonKind);
}
std::optional<SummonOwnInfo> UserData::GetSummonOwnInfo(std::string_view id) {
    return Get(SummonKind, id);
}
int UserData::AddSummonCard(std::string_view id, int count) {
    return Add(SummonKind, id, count);
}
bool UserData::CheckSummonCardExists(std::string_view id, std::optional<SummonOwnInfo>& ownInfo) {
    return Exists(SummonKind, id, ownInfo);
}
bool UserData::CheckSummonCardEnough(std::string_view id, int amount, bool isErrPopup) {
    return Enough(SummonKind, id, amount, isErrPopup);
}
bool UserData::UseSummonCard(std::string_view id, int amount, bool isErrPopup) {
    return Use(SummonKind, id, amount, isErrPopup);
}
int UserData::GetSummonNextLevelUpRequireAmount(std::string_view id) {
    return RequireAmount(SummonKind, id);
}
bool UserData::CheckSummonLevelUpAble(std::string_view id) {
    return LevelUpAble(SummonKind, id);
}
bool UserData::CheckSummonLevelUpAble_AnyOne() {
    return AnyLevelUpAble(SummonKind);
}
bool UserData::LevelUpSummon(std::string_view id, bool isErrPopup) {
    return LevelUpOne(SummonKind, id, isErrPopup);
}
std::map<std::string, int> UserData::LevelUpAllAvailableSummon() {
    return LevelUpAll(SummonKind);
}
std::vector<std::optional<SummonOwnInfo>> UserData::GetSummonEquipList() {
    return EquipListOf(SummonKind);
}
void UserData::EquipSummonAt(int index, std::string_view summonId) {
    EquipAt(SummonKind, index, summonId);
}
void UserData::UnEquipSummon(std::string_view summonId) {
    UnEquip(SummonKind, summonId);
}
bool UserData::CheckSummonEquipped(std::string_view summonId) {
    return Equipped(SummonKind, summonId);
}

// Position of a summon counted only among the equipped summons before it whose ranged flag equals
// `isRange`. With slots melee A, ranged B, empty, ranged C, asking for C with true skips A, counts
// B, passes the empty slot and returns 1. The summon's own flag is not checked. One that is not
// equipped gives -1 and an error log.
int UserData::GetEquippedSummonIndex_WithRangeCondition(std::string_view summonId, bool isRange) {
    int index = 0;
    for (const std::string& id : Summon().EquipList()) {
        if (id.empty()) continue;
        if (id == summonId) return index;
        // Compares an optional with a bool: a summon whose records are missing equals neither true
        // nor false, so it is not counted for either kind.
        if (SummonIsRange(id) == isRange) ++index;
    }
    Engine::Log::Error(fmt::format("장착하지 않은 소환수의 equipIndex 를 구하려 합니다!! :{}", summonId));
    return -1;
}

// ---- weapon cards ----

std::vector<WeaponOwnInfo> UserData::GetAllWeaponOwnInfo() {
    return AllOwned(WeaponKind);
}
std::optional<WeaponOwnInfo> UserData::GetWeaponOwnInfo(std::string_view id) {
    return Get(WeaponKind, id);
}
int UserData::AddWeaponCard(std::string_view id, int count) {
    return Add(WeaponKind, id, count);
}
bool UserData::CheckWeaponCardExists(std::string_view id, std::optional<WeaponOwnInfo>& ownInfo) {
    return Exists(WeaponKind, id, ownInfo);
}
bool UserData::CheckWeaponCardEnough(std::string_view id, int amount, bool isErrPopup) {
    return Enough(WeaponKind, id, amount, isErrPopup);
}
bool UserData::UseWeaponCard(std::string_view id, int amount, bool isErrPopup) {
    return Use(WeaponKind, id, amount, isErrPopup);
}
int UserData::GetWeaponNextLevelUpRequireAmount(std::string_view id) {
    return RequireAmount(WeaponKind, id);
}
bool UserData::CheckWeaponLevelUpAble(std::string_view id) {
    return LevelUpAble(WeaponKind, id);
}
bool UserData::CheckWeaponLevelUpAble_AnyOne() {
    return AnyLevelUpAble(WeaponKind);
}
bool UserData::LevelUpWeapon(std::string_view id, bool isErrPopup) {
    return LevelUpOne(WeaponKind, id, isErrPopup);
}
std::map<std::string, int> UserData::LevelUpAllAvailableWeapon() {
    return LevelUpAll(WeaponKind);
}
std::vector<std::optional<WeaponOwnInfo>> UserData::GetWeaponEquipList() {
    return EquipListOf(WeaponKind);
}
void UserData::EquipWeaponAt(int index, std::string_view weaponId) {
    EquipAt(WeaponKind, index, weaponId);
}

// Unlike summons, at least one weapon has to stay equipped, so the request is refused when fewer
// than two slots are filled. The check comes before the search for the id, so with one weapon
// equipped this error is logged whichever id is passed.
void UserData::UnEquipWeapon(std::string_view weaponId) {
    if (GetEquippedWeaponCount() < 2) {
        Engine::Log::Error("마지막 장착된 무기를 해제하려 합니다!! 이것은 시스템상 버그입니다!!!");
        return;
    }
    UnEquip(WeaponKind, weaponId);
}

bool UserData::CheckWeaponEquipped(std::string_view weaponId) {
    return Equipped(WeaponKind, weaponId);
}

// Counts filled slots rather than the list's size, because unequipping leaves an empty string
// behind: {"a", "", "b"} counts as 2.
int UserData::GetEquippedWeaponCount() {
    const auto& slots = Weapon().EquipList();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const std::string& id) { return !id.empty(); }));
}

// ---- draws ----

std::string UserData::Gacha(E_ItemType itemType) {
    if (itemType == E_ItemType::WEAPON) {
        const auto* drawn = LocalDataManager::GetGachaResult_Weapon();
        // No draw result means no card is added; the empty string tells ManyGacha_Summon to leave
        // this draw out.
        if (drawn == nullptr) return {};
        AddWeaponCard(drawn->key, 1);
        return drawn->key;
    }
    if (itemType == E_ItemType::SUMMON) {
        const auto* drawn = LocalDataManager::GetGachaResult_Summon();
        if (drawn == nullptr) return {};
        AddSummonCard(drawn->key, 1);
        return drawn->key;
    }
    // Other item types cannot be drawn and give the same empty result as a failed draw.
    return {};
}

// Despite the name, `itemType` decides what is drawn, so weapons work as well. Keys come back in
// draw order with repeats kept, and failed draws are dropped, so the list can be shorter than
// `times`. Each successful draw goes through Add and therefore saves the section on its own.
std::vector<std::string> UserData::ManyGacha_Summon(E_ItemType itemType, int times) {
    std::vector<std::string> keys;
    for (int i = 0; i < times; ++i)
        if (std::string key = Gacha(itemType); !key.empty()) keys.push_back(std::move(key));
    return keys;
}

}  // namespace Dunvarra::Common
