#include "dunvarra/battle/pool/BattleDmgFont.h"

#include "dunvarra/battle/pool/PoolBase.h"

namespace Dunvarra::Battle {

std::string_view BattleDmgFont::PoolName(E_DmgFontType type) {
    switch (type) {
        case E_DmgFontType::DF_Player:
            return "DF_Player";
        case E_DmgFontType::DF_Critical:
            return "DF_Critical";
        case E_DmgFontType::DF_Normal:
            break;
    }
    return "DF_Normal";
}

void BattleDmgFont::Release() {
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

}  // namespace Dunvarra::Battle
