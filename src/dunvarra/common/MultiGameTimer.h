#pragma once

#include <map>

#include "dunvarra/common/GameTimer.h"

namespace Dunvarra::Common {

/// A keyed set of GameTimers advanced together.
class MultiGameTimer {
public:
    /// A new stopped timer under `_index`; null (and an error log) when the index is taken, in
    /// which case the existing timer stays.
    GameTimer* Add(int _index);
    /// The timer under `_index`; null (and an error log) when there is none.
    GameTimer* Get(int _index);
    /// Advances every timer, in index order.
    void ElapsedTime(float _deltaTime);

    std::map<int, GameTimer> timers;
};

}  // namespace Dunvarra::Common
