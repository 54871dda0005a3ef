#pragma once

#include <map>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleHpBar;
class Unit;

/// The parent of the units' health bars on the HUD, and the registry of which unit shows which
/// bar. Switching it off hides them all.
class BattleHPBarManager : public Common::BehaviourBase {
public:
    /// The manager's active state.
    bool Visible() const;
    void SetVisible(bool visible);
    void Init() {}
    /// Extends the bar `hostUnit` already shows, or takes one from the pool for it.
    void ShowHPGuage(Unit* hostUnit, float turnOffTime);
    void RegistHPGuage(int unitHash, BattleHpBar* hpBar);
    /// Forgets the unit's bar, which runs on until it hides; whether there was one.
    bool TryUnRegistHPGuage(int unitHash);
    /// As TryUnRegistHPGuage, logging a unit without a bar.
    void UnRegistHPGuage(int unitHash);
    /// Hides every registered bar (a stage restart).
    void RemoveAllHpBars();

    /// The bar registered for the unit, or null.
    BattleHpBar* HpBarOf(int unitHash) const;
    int RegisteredCount() const { return static_cast<int>(_hpBars.size()); }

private:
    // By unit hash (instance id): walks go in the order the units were made.
    std::map<int, Engine::Ref<BattleHpBar>> _hpBars;
};

}  // namespace Dunvarra::Battle
