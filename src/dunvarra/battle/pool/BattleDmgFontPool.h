#pragma once

#include "dunvarra/battle/pool/ObjectPoolManager.h"

namespace Dunvarra::Battle {

class BattleDmgFont;

/// The damage-number pools "DF_Player", "DF_Normal" and "DF_Critical" under
/// "DmgFontPoolObjectPool".
class BattleDmgFontPool {
public:
    static bool IsInitialized();
    /// Fills the pools; later calls return at once.
    static void InitObjectPool();
    /// A number for a hit on the player, else for a critical hit, else a normal one; null
    /// (logged) when none can be taken.
    static BattleDmgFont* GetDmgFontObj(bool isPlayerHit, bool isCrit);

    /// Takes every lent number back.
    static void ReturnAll();
    /// Destroys every pooled number (at quit).
    static void ReleasePool();
    /// Lent and total numbers over every pool.
    static PoolCounts Counts();
};

}  // namespace Dunvarra::Battle
