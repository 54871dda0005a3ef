#pragma once

#include <array>
#include <string>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/BigInt.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleDmgFont;
class Unit;

/// The parent of every damage number on the HUD; switching it off hides them all.
///
/// In a crowd the numbers stay readable: hits of one kind on one target within MergeSeconds of
/// the last add up in one number, which grows a little with each hit and lives on from the
/// latest; and at most MaxShown numbers are up at once, the oldest giving way to a new one.
class BattleDmgFontManager : public Common::BehaviourBase {
public:
    static constexpr int MaxShown = 16;
    static constexpr float MergeSeconds = 0.3f;
    /// A hit merges only near where its number first showed (world units): a target that moved
    /// away, or a pooled unit back elsewhere under the same id, gets a number of its own.
    static constexpr float MergeReach = 1.5f;

    /// The manager's active state.
    bool Visible() const;
    void SetVisible(bool visible);
    void Init() {}
    /// A number for `damageAmount` over `hitUnit` (logged and skipped when null): the player's,
    /// a critical or a normal one; `hostUnit` is the attacker, or null. Shows nothing while the
    /// manager is hidden.
    void ShowDmgFont(Unit* hitUnit, Unit* hostUnit, const Engine::BigInt& damageAmount, bool isPlayer,
                     bool isCrit);

    /// The numbers up now.
    int ShownCount() const;

private:
    // One number up: who it was for, what kind (who hit, critical or not), the sum it shows.
    struct Shown {
        Engine::Ref<BattleDmgFont> font;
        int hitHash = 0;
        int kind = -1;
        Engine::BigInt total;
        int merges = 0;
        double createdAt = 0.0;
        double lastHitAt = 0.0;
    };
    Shown* MergeTarget(const Unit& hitUnit, int kind, double now);
    /// A free entry, making room by taking the oldest number down when all are up.
    Shown& FreeEntry();

    std::string _text;  // reused: a hit allocates nothing once the pools are warm
    std::array<Shown, MaxShown> _shown;
};

}  // namespace Dunvarra::Battle
