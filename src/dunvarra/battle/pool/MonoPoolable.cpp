/*
 * Hands a piece back to its own pool, if it has one.
 */
#include "dunvarra/battle/pool/MonoPoolable.h"

#include "dunvarra/battle/pool/PoolBase.h"

namespace Dunvarra::Battle {

void MonoPoolable::Release() {
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

}  // namespace Dunvarra::Battle
