/*
 * Builds the two tables of functions through which the card views work on summons or weapons
 * without knowing which. Each table forwards to UserData for owned and equipped state, to
 * LocalDataManager for names, pictures and rarities, and to the running battle for refreshes. The
 * templates at the top turn either collection's own records into the shared CardOwnInfo. Both
 * tables are made on first use and then shared, and the sorting and progress helpers at the end
 * serve both kinds.
 */
#include "dunvarra/ui/CardKind.h"

#include <algorithm>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"

namespace Dunvarra::UI {

namespace {
using Common::E_ItemType;
using Common::LocalDataManager;
using Common::UserData;

template <typename Own>
CardOwnInfo ToCard(const Own& own) {
    return CardOwnInfo{own.Id, own.Level, own.Count, own.Rarity};
}

template <typename Own>
std::vector<CardOwnInfo> ToCards(const std::vector<Own>& list) {
    std::vector<CardOwnInfo> cards;
    cards.reserve(list.size());
    for (const Own& own : list)
        cards.push_back(ToCard(own));
    return cards;
}

template <typename Own>
std::optional<CardOwnInfo> ToOptionalCard(const std::optional<Own>& own) {
    if (!own) return std::nullopt;
    return ToCard(*own);
}

// Empty slots stay in the result as nullopt, so an index in it is still the slot index that
// equipAt takes.
template <typename Own>
std::vector<std::optional<std::string>> ToIds(const std::vector<std::optional<Own>>& list) {
    std::vector<std::optional<std::string>> ids;
    for (const auto& own : list)
        ids.push_back(own ? std::optional<std::string>(own->Id) : std::nullopt);
    return ids;
}

// The members are plain function pointers, so the lambdas here must not capture anything.
CardKind MakeSummon() {
    CardKind kind;
    kind.type = E_ItemType::SUMMON;
    kind.allOwned = [] { return ToCards(UserData::GetAllSummonOwnInfo()); };
    kind.owned = [](std::string_view id) { return ToOptionalCard(UserData::GetSummonOwnInfo(id)); };
    kind.equipList = [] { return ToIds(UserData::GetSummonEquipList()); };
    kind.equipAt = UserData::EquipSummonAt;
    kind.unEquip = UserData::UnEquipSummon;
    kind.equipped = UserData::CheckSummonEquipped;
    kind.levelUpAble = UserData::CheckSummonLevelUpAble;
    kind.anyLevelUpAble = UserData::CheckSummonLevelUpAble_AnyOne;
    // The lambda fixes the second argument at false, giving the one-argument form the member
    // needs.
    kind.levelUp = [](std::string_view id) { return UserData::LevelUpSummon(id, false); };
    kind.levelUpAll = UserData::LevelUpAllAvailableSummon;
    // Does nothing when there is no shared spawner, so cards can be changed outside a battle.
    kind.refreshBattle = [] {
        if (auto* spawner = Battle::BattleSpawner::Shared()) spawner->RefreshSummonsInBattle();
    };
    // Each link from battle to player to align manager may be null, and is tested before it is
    // followed.
    kind.equipListShown = [] {
        Battle::BattleManager* battle = Battle::BattleManager::Shared();
        Battle::Player* player = battle != nullptr ? battle->Player() : nullptr;
        if (player != nullptr && player->SummonAlignManager() != nullptr)
            player->SummonAlignManager()->UpdateAlignPos();
    };
    // The picture belongs to the unit, not the summon, so this takes two lookups; a miss in either
    // gives an empty path.
    kind.facePath = [](std::string_view id) {
        const auto* summon = LocalDataManager::GetSummonInfo(id);
        const auto* unit = summon != nullptr ? LocalDataManager::GetUnitInfo(summon->UnitId) : nullptr;
        return unit != nullptr ? unit->FacePath : std::string();
    };
    kind.rarityOf = [](std::string_view id) {
        const auto* summon = LocalDataManager::GetSummonInfo(id);
        return summon != nullptr ? summon->Rarity : 0;
    };
    kind.nameOf = [](std::string_view id) {
        const auto* summon = LocalDataManager::GetSummonInfo(id);
        return summon != nullptr ? summon->Name : std::string(id);
    };
    return kind;
}

// Leaves equipListShown null, so callers have to test that member before calling it.
CardKind MakeWeapon() {
    CardKind kind;
    kind.type = E_ItemType::WEAPON;
    kind.allOwned = [] { return ToCards(UserData::GetAllWeaponOwnInfo()); };
    kind.owned = [](std::string_view id) { return ToOptionalCard(UserData::GetWeaponOwnInfo(id)); };
    kind.equipList = [] { return ToIds(UserData::GetWeaponEquipList()); };
    kind.equipAt = UserData::EquipWeaponAt;
    kind.unEquip = UserData::UnEquipWeapon;
    kind.equipped = UserData::CheckWeaponEquipped;
    kind.levelUpAble = UserData::CheckWeaponLevelUpAble;
    kind.anyLevelUpAble = UserData::CheckWeaponLevelUpAble_AnyOne;
    kind.levelUp = [](std::string_view id) { return UserData::LevelUpWeapon(id, false); };
    kind.levelUpAll = UserData::LevelUpAllAvailableWeapon;
    kind.refreshBattle = [] {
        if (auto* battle = Battle::BattleManager::Shared()) battle->RefreshEquippedWeapon();
    };
    kind.facePath = [](std::string_view id) {
        const auto* weapon = LocalDataManager::GetWeaponInfo(id);
        return weapon != nullptr ? weapon->IconPath : std::string();
    };
    kind.rarityOf = [](std::string_view id) {
        const auto* weapon = LocalDataManager::GetWeaponInfo(id);
        return weapon != nullptr ? weapon->Rarity : 0;
    };
    kind.nameOf = [](std::string_view id) {
        const auto* weapon = LocalDataManager::GetWeaponInfo(id);
        return weapon != nullptr ? weapon->Name : std::string(id);
    };
    return kind;
}
}  // namespace

// The local static is built once, on the first call, and its address stays the same, so views may
// keep a pointer to it.
const CardKind& CardKind::Summon() {
    static const CardKind kind = MakeSummon();
    return kind;
}

const CardKind& CardKind::Weapon() {
    static const CardKind kind = MakeWeapon();
    return kind;
}

// The null result for other item types has to be checked before use.
const CardKind* CardKind::Of(E_ItemType itemType) {
    if (itemType == E_ItemType::SUMMON) return &Summon();
    if (itemType == E_ItemType::WEAPON) return &Weapon();
    return nullptr;
}

// Lowest rarity comes first. Ids compare as strings, so within one rarity "10" comes before "2".
std::vector<CardOwnInfo> CardKind::SortedOwned() const {
    std::vector<CardOwnInfo> list = allOwned();
    std::stable_sort(list.begin(), list.end(), [](const CardOwnInfo& a, const CardOwnInfo& b) {
        return a.Rarity != b.Rarity ? a.Rarity < b.Rarity : a.Id < b.Id;
    });
    return list;
}

// With 3 cards of 4 needed the fill is 0.75 and full is false; with 5 of 4 the ratio 1.25 is cut
// to 1 and full is true. A need of 0 or less skips the division and counts as full.
CardProgress CardProgress::Of(const CardOwnInfo& own) {
    CardProgress progress;
    progress.count = own.Count;
    progress.need = LocalDataManager::GetNextLevelUpRequireCardAmount(own.Level);
    const float ratio =
        progress.need > 0 ? static_cast<float>(own.Count) / static_cast<float>(progress.need) : 1.0f;
    progress.fill = std::min(1.0f, ratio);
    progress.full = progress.fill >= 1.0f;
    return progress;
}

}  // namespace Dunvarra::UI
