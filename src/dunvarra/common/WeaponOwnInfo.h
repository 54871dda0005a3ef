#pragma once

#include <string>
#include <utility>

namespace Dunvarra::Common {

/// One owned weapon card: its WeaponInfo key, its level, the cards held towards the next level-up
/// and its E_Rarity value.
struct WeaponOwnInfo {
    /// A new card of `id`: level 1, one card, the rarity of its WeaponInfo record (0, with the
    /// lookup error logged, when the tables have no such record).
    explicit WeaponOwnInfo(std::string id);
    /// A card as stored, with the rarity given.
    WeaponOwnInfo(std::string id, int rarity) : Id(std::move(id)), Rarity(rarity) {}

    std::string Id;
    int Level = 1;
    int Count = 1;
    int Rarity = 0;

    friend bool operator==(const WeaponOwnInfo&, const WeaponOwnInfo&) = default;
};

}  // namespace Dunvarra::Common
