#include "dunvarra/battle/pool/BattleHpBar.h"

#include "dunvarra/battle/pool/PoolBase.h"

namespace Dunvarra::Battle {

std::string_view BattleHpBar::PoolName(E_HpBarType type) {
    switch (type) {
        case E_HpBarType::PlayerHPBar:
            return "PlayerHPBar";
        case E_HpBarType::AllyHPBar:
            return "AllyHPBar";
        case E_HpBarType::EnemyHPBar:
            break;
    }
    return "EnemyHPBar";
}

void BattleHpBar::Release() {
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

}  // namespace Dunvarra::Battle
