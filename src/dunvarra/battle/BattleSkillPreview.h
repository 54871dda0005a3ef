#pragma once

#include "engine/Behaviour.h"

namespace Dunvarra::Battle {

class Player;

/// The aiming preview of weapon skills. Until the weapons arrive nothing is ever being aimed.
class BattleSkillPreview : public Engine::Behaviour {
public:
    void Init(Player* player) { _player = player; }
    bool IsCasting() const { return false; }

private:
    Player* _player = nullptr;
};

}  // namespace Dunvarra::Battle
