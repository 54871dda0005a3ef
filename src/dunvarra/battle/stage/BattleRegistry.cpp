/*
 * Keeps the enemies, allies and drop items of the running battle in maps keyed by id, and answers
 * the target queries over them. Units come and go through the Regist and UnRegist calls, which log
 * what they refuse and raise their event only when the map really changed. Queries use the
 * registered units without a null check, so a unit has to be unregistered before it is destroyed.
 * The player is read from the scene instead of the ally map, and the ally and hash queries add it
 * themselves. Bulk calls walk a copy wherever the work can change the map.
 */
#include "dunvarra/battle/stage/BattleRegistry.h"

#include <algorithm>
#include <string>

#include "dunvarra/battle/drops/BattleDropItem.h"
#include "dunvarra/battle/drops/FX_DeadBone.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

namespace {
std::string IdText(int id) {
    return std::to_string(id);
}

// Left squared, which saves the root and keeps the order of distances; limits have to be squared
// before they are compared with it. Height counts too: an offset of (3, 0, 4) gives 25.
float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The result is a copy in map order, so callers may register or unregister units while they walk
// it.
template <typename Map>
std::vector<Unit*> Values(const Map& map) {
    std::vector<Unit*> values;
    values.reserve(map.size());
    for (const auto& [id, unit] : map)
        values.push_back(unit);
    return values;
}
}  // namespace

BattleRegistry::BattleRegistry(BattleManager& scene) : _scene(scene) {
    // Room set aside up front, not a limit; the list can grow past it.
    _expBones.reserve(150);
}

BattleRegistry* BattleRegistry::Shared() {
    return BattleManager::SharedPart(&BattleManager::Registry);
}

BattleRegistry* BattleRegistry::SharedOrNull() {
    return BattleManager::SharedPart(&BattleManager::Registry, false);
}

int BattleRegistry::PlayerHash() {
    // Zero means not read yet: while the scene has no player this returns 0, and the next call
    // tries again. Once read, the value is kept.
    if (_playerHash == 0 && _scene.Player() != nullptr) _playerHash = _scene.Player()->Hash();
    return _playerHash;
}

std::vector<Unit*> BattleRegistry::Enemies() const {
    return Values(_enemies);
}

std::vector<Unit*> BattleRegistry::Allies() const {
    return Values(_allies);
}

std::vector<BattleDropItem*> BattleRegistry::DropItmes() const {
    std::vector<BattleDropItem*> items;
    items.reserve(_dropItems.size());
    for (const auto& [id, item] : _dropItems)
        items.push_back(item);
    return items;
}

void BattleRegistry::RegistEnemy(Unit* e) {
    if (e == nullptr) {
        Engine::Log::Error("Null 인 Enemy 를 Regist 하려 합니다!!");
        return;
    }
    // Only the opposite camp is refused; a unit of another camp value passes.
    if (e->Camp() == E_Camp::Ally) {
        Engine::Log::Error("Camp가 Ally 인 유닛을 Enemy 로 Regist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    // A duplicate leaves the first entry in place, and no event is raised for it.
    if (!_enemies.emplace(e->Hash(), e).second) {
        Engine::Log::Error("이미 등록된 Enemy 를 Regist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    // Raised after the insertion, so a listener that queries the registry already finds the unit.
    _onEnemyRegisted.Invoke(e);
}

void BattleRegistry::UnRegistEnemy(Unit* e) {
    if (e == nullptr) {
        Engine::Log::Error("Null 인 Enemy 를 UnRegist 하려 합니다!!");
        return;
    }
    if (_enemies.erase(e->Hash()) == 0) {
        Engine::Log::Error("리스트에 없는 Enemy 를 UnRegist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    // Raised after the removal: with three enemies registered, a listener that asks for the count
    // gets 2.
    _onEnemyUnregisted.Invoke(e);
}

// Follows the same steps as RegistEnemy, on the ally map and with the Enemy camp refused.
void BattleRegistry::RegistSummon(Unit* e) {
    if (e == nullptr) {
        Engine::Log::Error("Null 인 Ally 를 Regist 하려 합니다!!");
        return;
    }
    if (e->Camp() == E_Camp::Enemy) {
        Engine::Log::Error("Camp가 Enemy 인 유닛을 Ally 로 Regist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    if (!_allies.emplace(e->Hash(), e).second) {
        Engine::Log::Error("이미 등록된 Ally 를 Regist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    _onAllyRegisted.Invoke(e);
}

void BattleRegistry::UnRegistSummon(Unit* e) {
    if (e == nullptr) {
        Engine::Log::Error("Null 인 Ally 를 UnRegist 하려 합니다!!");
        return;
    }
    if (_allies.erase(e->Hash()) == 0) {
        Engine::Log::Error("리스트에 없는 Ally 를 UnRegist 하려 합니다!! : id = " + IdText(e->Hash()));
        return;
    }
    _onAllyUnregisted.Invoke(e);
}

void BattleRegistry::RegistExpBones(FX_DeadBone* fx) {
    if (fx != nullptr) _expBones.push_back(fx);
}

void BattleRegistry::UnregistAndEatExpBones() {
    // This walks the list itself, not a copy, so the call on each bone must not register further
    // bones.
    for (FX_DeadBone* bone : _expBones)
        bone->WaitAndStartEatToPlayer();
    _expBones.clear();
}

void BattleRegistry::RegistDropItem(BattleDropItem* dropItem) {
    if (dropItem == nullptr) {
        Engine::Log::Error("Null 인 dropItem 를 Regist 하려 합니다!!");
        return;
    }
    // Drop items are keyed by the instance id of their game object, and UnregistDropItem has to
    // build the key the same way.
    const int id = dropItem->GetGameObject().GetInstanceID();
    if (!_dropItems.emplace(id, dropItem).second)
        Engine::Log::Error("리스트에 이미 있는 dropItem 를 Regist 하려 합니다!! : id = " + IdText(id));
}

void BattleRegistry::UnregistDropItem(BattleDropItem* dropItem) {
    if (dropItem == nullptr) {
        Engine::Log::Error("Null 인 dropItem 를 UnRegist 하려 합니다!!");
        return;
    }
    // An id that is not in the map is passed over without an error, because
    // UnregistAndEatDropItems empties the map before the items unregister themselves.
    _dropItems.erase(dropItem->GetGameObject().GetInstanceID());
}

void BattleRegistry::UnregistAndEatDropItems() {
    // Eating unregisters, so the items are taken out first.
    const std::vector<BattleDropItem*> items = DropItmes();
    _dropItems.clear();
    for (BattleDropItem* item : items)
        item->StartEatToPlayer();
}

Unit* BattleRegistry::GetNearestEnemy(const Engine::Vector3& targetPos) const {
    Unit* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& [id, enemy] : _enemies) {
        const float distance = SquaredDistance(enemy->GetTransform().Position(), targetPos);
        // The null check takes the first enemy whatever its distance, so the starting 0 is never
        // compared. The strict comparison keeps the earlier one on a tie: squared distances 9, 4,
        // 4 return the second enemy.
        if (best == nullptr || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

// Returns the nearest enemies first, with the squared distance in Length. The range is exclusive:
// with a limit of 5, an enemy exactly 5 away (25 against 25) is left out.
std::vector<BattleRegistry::UnitLengthPair> BattleRegistry::GetNearEnemies(const Engine::Vector3& targetPos,
                                                                           float rangeLimit,
                                                                           int countLimit) const {
    std::vector<UnitLengthPair> pairs;
    if (countLimit <= 0) return pairs;
    // Has to be tested on the raw value, since -1 squared would act as a range of 1.
    const bool unlimited = rangeLimit == -1.0f;
    const float rangeSquared = rangeLimit * rangeLimit;
    for (const auto& [id, enemy] : _enemies) {
        const float distance = SquaredDistance(enemy->GetTransform().Position(), targetPos);
        if (unlimited || distance < rangeSquared) pairs.push_back({enemy, distance});
    }
    // Stable, so a tie keeps the instance-id order the registry walks in, as every query does; a
    // plain sort reorders a long run of equal distances.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const UnitLengthPair& a, const UnitLengthPair& b) { return a.Length < b.Length; });
    // Cut only after sorting, so the nearest ones remain: seven hits with a limit of 3 leave the
    // closest three.
    if (pairs.size() > static_cast<std::size_t>(countLimit))
        pairs.resize(static_cast<std::size_t>(countLimit));
    return pairs;
}

Unit* BattleRegistry::GetNearestEnemy_InNearPlayer(const Engine::Vector3& targetPos,
                                                   const Engine::Vector3& playerPos,
                                                   float limitRangeWithPlayer) const {
    Unit* best = nullptr;
    float bestDistance = 0.0f;
    const float limitSquared = limitRangeWithPlayer * limitRangeWithPlayer;
    for (const auto& [id, enemy] : _enemies) {
        const Engine::Vector3 position = enemy->GetTransform().Position();
        // Distance to the player only filters, and the limit itself still counts as near; the
        // ranking below uses the distance to the target position. With no enemy inside the limit
        // the result is null.
        if (SquaredDistance(position, playerPos) > limitSquared) continue;
        const float distance = SquaredDistance(position, targetPos);
        if (best == nullptr || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

Unit* BattleRegistry::GetNearestAlly(const Engine::Vector3& targetPos) const {
    // The player is the first candidate and wins a tie against a summon. Without a player the
    // first ally takes its place, and with no allies either the result is null.
    Unit* best = _scene.Player();
    float bestDistance = best != nullptr ? SquaredDistance(best->GetTransform().Position(), targetPos) : 0.0f;
    for (const auto& [id, ally] : _allies) {
        const float distance = SquaredDistance(ally->GetTransform().Position(), targetPos);
        if (best == nullptr || distance < bestDistance) {
            best = ally;
            bestDistance = distance;
        }
    }
    return best;
}

Unit* BattleRegistry::GetUnitByHash(int unitHash) {
    // The check for a player comes first so that the 0 PlayerHash returns without one cannot match
    // a hash of 0.
    if (_scene.Player() != nullptr && unitHash == PlayerHash()) return _scene.Player();
    if (const auto enemy = _enemies.find(unitHash); enemy != _enemies.end()) return enemy->second;
    if (const auto ally = _allies.find(unitHash); ally != _allies.end()) return ally->second;
    return nullptr;
}

void BattleRegistry::KillAllEnemies() {
    // Walks a copy because dying may unregister the unit. Nothing is unregistered here directly.
    for (Unit* enemy : Enemies())
        enemy->Die();
}

// Takes enemies off the field without calling Die. Each is unregistered first, so its event goes
// out while the object is still active; the copy is needed because that erases from the map.
void BattleRegistry::ReleaseAllEnemies() {
    for (Unit* enemy : Enemies()) {
        UnRegistEnemy(enemy);
        enemy->GetGameObject().SetActive(false);
    }
}

// Does the same for the ally map. The player is not taken from that map, which is why
// RestartBattle resets it separately.
void BattleRegistry::ReleaseAllAllies() {
    for (Unit* ally : Allies()) {
        UnRegistSummon(ally);
        ally->GetGameObject().SetActive(false);
    }
}

}  // namespace Dunvarra::Battle
