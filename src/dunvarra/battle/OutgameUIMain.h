#pragma once

#include "engine/Behaviour.h"

namespace Dunvarra::Battle {

/// The menus around the battle; only their start-up hook exists yet.
class OutgameUIMain : public Engine::Behaviour {
public:
    void Init() { _initialized = true; }
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Dunvarra::Battle
