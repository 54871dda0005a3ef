/*
 * Polls a flag that Signal clears, then sets it again so that the next Wait blocks.
 */
#include "kelvaro/util/CoroutineWaiter.h"

namespace Kelvaro::Util {

Engine::Routine CoroutineWaiter::Wait() {
    while (_isWait)
        co_await Engine::NextFrame();
    _isWait = true;
}

}  // namespace Kelvaro::Util
