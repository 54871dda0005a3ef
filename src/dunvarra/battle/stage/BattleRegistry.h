#pragma once

#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Unit;
class FX_DeadBone;
class BattleDropItem;
class BattleManager;
enum class E_Camp : int;

/// The battle's registries of living enemies, living summons, experience bones and lying drop
/// items, the events raised as units enter and leave them, and the target queries over them.
/// Owned by the scene's BattleManager; it owns the maps, not the pooled objects in them.
class BattleRegistry {
public:
    /// Holds a unit and its squared distance while GetNearEnemies sorts.
    struct UnitLengthPair {
        Unit* unit = nullptr;
        float Length = 0.0f;
    };

    using UnitEvent = Engine::Event<Unit*>;

    /// `scene` gives the player the ally queries start from.
    explicit BattleRegistry(BattleManager& scene);
    BattleRegistry(const BattleRegistry&) = delete;
    BattleRegistry& operator=(const BattleRegistry&) = delete;

    /// The registry of the scene's manager; null, with the manager's error logged, when there is none.
    static BattleRegistry* Shared();
    /// The same without the error, for objects that also live outside a battle scene.
    static BattleRegistry* SharedOrNull();

    /// New lists, in instance-id order.
    std::vector<Unit*> Enemies() const;
    std::vector<Unit*> Allies() const;
    /// The registries themselves, by instance id, for a per-frame look that must not allocate.
    const std::map<int, Unit*>& EnemiesById() const { return _enemies; }
    const std::map<int, Unit*>& AlliesById() const { return _allies; }
    std::vector<BattleDropItem*> DropItmes() const;
    /// Counts without copying, for reports and tests.
    int EnemyCount() const { return static_cast<int>(_enemies.size()); }
    int AllyCount() const { return static_cast<int>(_allies.size()); }
    bool HasDropItems() const { return !_dropItems.empty(); }

    UnitEvent& OnEnemyRegisted() { return _onEnemyRegisted; }
    UnitEvent& OnEnemyUnregisted() { return _onEnemyUnregisted; }
    UnitEvent& OnAllyRegisted() { return _onAllyRegisted; }
    UnitEvent& OnAllyUnregisted() { return _onAllyUnregisted; }

    // Keyed by the unit's instance id; misuse is logged and ignored.
    void RegistEnemy(Unit* e);
    void UnRegistEnemy(Unit* e);
    void RegistSummon(Unit* e);
    void UnRegistSummon(Unit* e);
    void RegistExpBones(FX_DeadBone* fx);
    void UnregistAndEatExpBones();
    void RegistDropItem(BattleDropItem* dropItem);
    void UnregistDropItem(BattleDropItem* dropItem);
    void UnregistAndEatDropItems();

    // Target queries; distances are between world positions.
    /// Ties keep the earlier enemy in instance-id order; null when there is none.
    Unit* GetNearestEnemy(const Engine::Vector3& targetPos) const;
    /// Enemies with squared distance below rangeLimit² (all when rangeLimit is -1), nearest first,
    /// at most countLimit (none when countLimit <= 0).
    std::vector<UnitLengthPair> GetNearEnemies(const Engine::Vector3& targetPos, float rangeLimit,
                                               int countLimit) const;
    Unit* GetNearestEnemy_InNearPlayer(const Engine::Vector3& targetPos, const Engine::Vector3& playerPos,
                                       float limitRangeWithPlayer) const;
    /// The player unless a summon is strictly closer.
    Unit* GetNearestAlly(const Engine::Vector3& targetPos) const;
    Unit* GetUnitByHash(int unitHash);
    /// The instance id of the player's object; computed on first use, 0 without a player.
    int PlayerHash();

    void KillAllEnemies();
    void ReleaseAllEnemies();
    void ReleaseAllAllies();

private:
    BattleManager& _scene;
    int _playerHash = 0;
    // Pooled objects live for the whole run, so the registries hold plain pointers; ordered maps
    // give the instance-id order every query and release relies on.
    std::map<int, Unit*> _enemies;
    std::map<int, Unit*> _allies;
    std::vector<FX_DeadBone*> _expBones;
    std::map<int, BattleDropItem*> _dropItems;
    UnitEvent _onEnemyRegisted;
    UnitEvent _onEnemyUnregisted;
    UnitEvent _onAllyRegisted;
    UnitEvent _onAllyUnregisted;
};

}  // namespace Dunvarra::Battle
