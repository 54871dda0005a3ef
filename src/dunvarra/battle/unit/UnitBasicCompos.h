/*
 * Gives a unit's code access to its shadow and attack-range markers through references set
 * together by one Bind call. The getters just look the references up, so callers have to allow for
 * null when nothing was bound.
 */
#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleUnitShadowManager;
class BattleUnitAtkRangeManager;

/// Holds a unit's two marker components.
class UnitBasicCompos : public Common::BehaviourBase {
public:
    /// What the template binds.
    void Bind(BattleUnitShadowManager* shadowManager, BattleUnitAtkRangeManager* atkRangeManager);

    BattleUnitShadowManager* ShadowManager() const { return _shadowManager.Get(); }
    BattleUnitAtkRangeManager* AtkRangeManager() const { return _atkRangeManager.Get(); }

private:
    Engine::Ref<BattleUnitShadowManager> _shadowManager;
    Engine::Ref<BattleUnitAtkRangeManager> _atkRangeManager;
};

}  // namespace Dunvarra::Battle
