#pragma once

#include "dunvarra/ui/CardDetailPopup_Contents.h"

namespace Dunvarra::UI {

/// A summon's details; its attack is the summon's damage per second.
class SummonDetailPopup_Contents : public CardDetailPopup_Contents {
protected:
    std::string AttackText(std::string_view id) const override;
    std::string_view NullMessage() const override { return "summonOwnInfo 가 Null 입니다!!"; }
};

}  // namespace Dunvarra::UI
