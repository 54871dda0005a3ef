#pragma once

namespace Dunvarra::Battle {

/// What a battle object is; a bullet reads it from whatever it touched to tell whom it hit.
enum class E_BattleObjectType {
    NONE = 0,
    PLAYER = 1,
    ENEMY = 2,
    BULLET = 3,
    ITEM = 4,
    EFFECT = 5,
    COVER = 6,
    ALLY = 7
};

}  // namespace Dunvarra::Battle
