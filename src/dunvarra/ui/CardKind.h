#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/common/E_ItemType.h"

namespace Dunvarra::UI {

/// An owned card as the card views show it, whichever collection it comes from.
struct CardOwnInfo {
    std::string Id;
    int Level = 1;
    int Count = 0;
    int Rarity = 0;
};

/// The progress operations of one card collection (summons or weapons), so that the two pages,
/// their cards and their detail popups share one implementation.
struct CardKind {
    Common::E_ItemType type = Common::E_ItemType::NONE;
    std::vector<CardOwnInfo> (*allOwned)() = nullptr;
    std::optional<CardOwnInfo> (*owned)(std::string_view id) = nullptr;
    /// One entry per equip slot: the id of the card in it, or nullopt.
    std::vector<std::optional<std::string>> (*equipList)() = nullptr;
    void (*equipAt)(int index, std::string_view id) = nullptr;
    void (*unEquip)(std::string_view id) = nullptr;
    bool (*equipped)(std::string_view id) = nullptr;
    bool (*levelUpAble)(std::string_view id) = nullptr;
    bool (*anyLevelUpAble)() = nullptr;
    bool (*levelUp)(std::string_view id) = nullptr;
    std::map<std::string, int> (*levelUpAll)() = nullptr;
    /// Rebuilds what the battle shows of the equipped cards (summons, the character's weapon).
    void (*refreshBattle)() = nullptr;
    /// After the equip slots were shown again: the summons' formation recounts its rows (nothing
    /// for weapons).
    void (*equipListShown)() = nullptr;
    /// The card's face picture and rarity from the tables; empty when unknown.
    std::string (*facePath)(std::string_view id) = nullptr;
    int (*rarityOf)(std::string_view id) = nullptr;
    /// The card's name from the tables; the id when unknown.
    std::string (*nameOf)(std::string_view id) = nullptr;

    static const CardKind& Summon();
    static const CardKind& Weapon();
    /// The collection of an item type; nullptr for gold, gems and NONE.
    static const CardKind* Of(Common::E_ItemType type);

    /// The owned cards by rarity, then by id.
    std::vector<CardOwnInfo> SortedOwned() const;
};

/// How far a card is towards its next level: count / need, at most 1.
struct CardProgress {
    int count = 0;
    int need = 1;
    float fill = 0.0f;
    bool full = false;

    static CardProgress Of(const CardOwnInfo& own);
};

}  // namespace Dunvarra::UI
