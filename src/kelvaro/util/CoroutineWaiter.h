#pragma once

#include "engine/Routine.h"

namespace Kelvaro::Util {

/// A one-shot signal for timed routines: each Signal releases one waiting pass, and a signal
/// given before Wait lets that Wait end at once. Signals do not add up.
class CoroutineWaiter {
public:
    /// Ends in the first frame (or at once) in which a signal is pending, consuming it. The
    /// waiter must outlive the routine.
    Engine::Routine Wait();
    void Signal() { _isWait = false; }

private:
    bool _isWait = true;
};

}  // namespace Kelvaro::Util
