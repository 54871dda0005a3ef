#pragma once

#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::Battle {

/// Marks where a skill button sits in the layout; no behaviour of its own.
class BattleUI_SkillSlot : public Common::BehaviourBase {};

}  // namespace Dunvarra::Battle
