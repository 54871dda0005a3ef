#pragma once

#include "engine/Behaviour.h"

namespace Dunvarra::Common {

/// The game's base component; adds nothing, so that game components share one root type.
class BehaviourBase : public Engine::Behaviour {};

}  // namespace Dunvarra::Common
