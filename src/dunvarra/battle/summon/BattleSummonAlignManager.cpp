/*
 * Turns a slot index into a world position beside the melee or ranged pivot. UpdateAlignPos counts
 * the equipped summons per row, and whether that count is odd or even decides if a slot stands on
 * the pivot. The counts are stored, so a changed equip list needs another UpdateAlignPos.
 */
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

BattleSummonAlignManager::BattleSummonAlignManager(Engine::Transform* meleePivot,
                                                   Engine::Transform* rangePivot)
    : _t_meleePivot(meleePivot), _t_rangePivot(rangePivot) {}

void BattleSummonAlignManager::Init(Player* hostPlayer) {
    _hostPlayer = hostPlayer;
    UpdateAlignPos();
}

void BattleSummonAlignManager::UpdateAlignPos() {
    _meleeCount = 0;
    _rangeCount = 0;
    for (const auto& owned : Common::UserData::GetSummonEquipList()) {
        // Empty slots and ids without a record are left out, as they would otherwise flip a row
        // between odd and even.
        if (!owned) continue;
        const auto* summon = Common::LocalDataManager::GetSummonInfo(owned->Id);
        if (summon == nullptr) continue;
        const auto* unit = Common::LocalDataManager::GetUnitInfo(summon->UnitId);
        if (unit == nullptr) continue;
        ++(unit->IsRange ? _rangeCount : _meleeCount);
    }
}

Engine::Vector3 BattleSummonAlignManager::GetSummonAlignPos(bool isRange, int index) const {
    const Engine::Transform* pivot = isRange ? _t_rangePivot.Get() : _t_meleePivot.Get();
    Engine::Vector3 position = pivot != nullptr ? pivot->Position() : Engine::Vector3(0.0f);
    const Engine::Vector3 look = _hostPlayer ? _hostPlayer->LookVector() : Engine::Vector3(0.0f, 0.0f, 1.0f);
    // Consecutive indices take alternate sides of the row.
    const Engine::Vector3 side = TorvinExtension::RotateYAxis(look, index % 2 == 0 ? 90.0f : -90.0f);
    const int count = isRange ? _rangeCount : _meleeCount;
    if (count % 2 == 1) {
        // With a unit-length look, slot 0 stands on the pivot, slots 1 and 2 are 2 units to either
        // side, and slot 3 is 4 units out and 0.5 further on z.
        const int k = (index + 1) / 2;
        position += side * (_interval * static_cast<float>(k));
        if (index >= 3) position.z += static_cast<float>(k - 1) * 0.5f;
    } else {
        // No slot on the pivot: slots 0 and 1 stand 1 unit to either side, slots 2 and 3 are 3
        // units out and 0.5 further on z.
        const int k = index / 2;
        position += side * (_interval * (static_cast<float>(k) + 0.5f));
        if (index >= 2) position.z += static_cast<float>(k) * 0.5f;
    }
    return position;
}

}  // namespace Dunvarra::Battle
