#pragma once

#include <string>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/BigInt.h"

namespace Dunvarra::Battle {

class Unit;

/// The parent of every damage number on the HUD; switching it off hides them all.
class BattleDmgFontManager : public Common::BehaviourBase {
public:
    /// The manager's active state.
    bool Visible() const;
    void SetVisible(bool visible);
    void Init() {}
    /// A number for `damageAmount` over `hitUnit` (logged and skipped when null): the player's,
    /// a critical or a normal one; `hostUnit` is the attacker, or null. Shows nothing while the
    /// manager is hidden.
    void ShowDmgFont(Unit* hitUnit, Unit* hostUnit, const Engine::BigInt& damageAmount, bool isPlayer,
                     bool isCrit);

private:
    std::string _text;  // reused: a hit allocates nothing once the pools are warm
};

}  // namespace Dunvarra::Battle
