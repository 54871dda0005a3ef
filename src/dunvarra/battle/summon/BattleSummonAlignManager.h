#pragma once

#include <map>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {

class Player;
class Unit;

/// The formation slots of the player's summons: a melee and a ranged row centred on two pivots
/// that move with the player; consecutive indices alternate sides.
class BattleSummonAlignManager : public Engine::Behaviour {
public:
    BattleSummonAlignManager() = default;
    BattleSummonAlignManager(Engine::Transform* meleePivot, Engine::Transform* rangePivot);

    void Init(Player* hostPlayer);
    /// Recounts the equipped melee and ranged summons.
    void UpdateAlignPos();
    /// World position of slot `index` of the ranged or the melee row.
    Engine::Vector3 GetSummonAlignPos(bool isRange, int index) const;

    int MeleeCount() const { return _meleeCount; }
    int RangeCount() const { return _rangeCount; }

private:
    Engine::Ref<Player> _hostPlayer;
    float _interval = 2.0f;
    Engine::Ref<Engine::Transform> _t_meleePivot;
    Engine::Ref<Engine::Transform> _t_rangePivot;
    int _meleeCount = 5;
    int _rangeCount = 5;
};

}  // namespace Dunvarra::Battle
