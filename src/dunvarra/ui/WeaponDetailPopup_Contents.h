#pragma once

#include "dunvarra/ui/CardDetailPopup_Contents.h"

namespace Dunvarra::UI {

/// A weapon's details; its attack is the percentage it adds. The last equipped weapon cannot be
/// taken out: its button is gray and pressing it shows a toast.
class WeaponDetailPopup_Contents : public CardDetailPopup_Contents {
protected:
    std::string AttackText(std::string_view id) const override;
    std::string EquippedButtonSprite() const override;
    bool TryUnEquip(std::string_view id) override;
    std::string_view NullMessage() const override { return "weaponOwnInfo 가 Null 입니다!!"; }
};

}  // namespace Dunvarra::UI
