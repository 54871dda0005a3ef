/*
 * Lends health bars out of a fixed table of pools, picked by what kind of unit the bar is for.
 * InitObjectPool builds the pools once and sets a flag, and GetHpBarObj hands out nothing until
 * that flag is set. Filling and taking both get the pool name from BattleHpBar::PoolName, which
 * keeps the two in step. A facade reset clears the flag, so the next InitObjectPool builds the
 * pools again.
 */
#include "dunvarra/battle/pool/BattleHpBarPool.h"

#include <array>
#include <string>

#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<BattleHpBar>;
using Type = BattleHpBar::E_HpBarType;

struct BarPool {
    Type type;
    const char* templatePath;
    int initialSize;
};

// The numbers are starting sizes, not limits: with all 100 enemy bars lent, the next Get grows
// that pool by one.
constexpr std::array<BarPool, 3> BarPools{{
    {Type::PlayerHPBar, "Prefabs/UIs/PlayerHPBar", 1},
    {Type::EnemyHPBar, "Prefabs/UIs/EnemyHPBar", 100},
    {Type::AllyHPBar, "Prefabs/UIs/AllyHPBar", 10},
}};

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

const Engine::FacadeReset::Registrar hpBarPoolReset{"BattleHpBarPool", Engine::FacadeReset::GameOrder,
                                                    [] { Initialized() = false; }};
}  // namespace

bool BattleHpBarPool::IsInitialized() {
    return Initialized();
}

void BattleHpBarPool::InitObjectPool() {
    if (Initialized()) return;
    Pools::InitPool(&CreatePoolContainer("HpBarPoolObjectPool"));
    for (const BarPool& pool : BarPools) {
        // Captured by value below, because the pool keeps the initializer for bars it makes later.
        const Type type = pool.type;
        // The bar answers the name of the pool it was made for, whatever its template says.
        Pools::CreatePool(
            BattleHpBar::PoolName(type), pool.templatePath, pool.initialSize,
            [type](BattleHpBar& bar) { bar.SetHpBarType(type); },
            &ObjectPool<BattleHpBar>::FindOrAddComponent);
    }
    Initialized() = true;
}

BattleHpBar* BattleHpBarPool::GetHpBarObj(Unit* hostUnit) {
    if (!Initialized()) {
        Engine::Log::Error(
            "HpBarPool: Initialized 되지 않았습니다!! BattleHpBarPool.InitObjectPool() 를 호출해 주세요.");
        return nullptr;
    }
    if (hostUnit == nullptr) {
        Engine::Log::Error("HpBarPool: hostUnit 이 Null 입니다!!");
        return nullptr;
    }
    // The player test comes first, so a player gets the player bar whatever its camp; every camp
    // other than Ally falls through to the enemy bar.
    const Type type = hostUnit->IsPlayer()               ? Type::PlayerHPBar
                      : hostUnit->Camp() == E_Camp::Ally ? Type::AllyHPBar
                                                         : Type::EnemyHPBar;
    BattleHpBar* bar = Pools::Get(BattleHpBar::PoolName(type));
    if (bar == nullptr)
        Engine::Log::Error("HpBarPool: ObjectPool 에서 꺼내기 실패!! : " +
                           std::string(BattleHpBar::PoolName(type)));
    return bar;
}

void BattleHpBarPool::ReturnAll() {
    Pools::ReturnAll();
}

void BattleHpBarPool::ReleasePool() {
    Pools::ReleasePool();
}

PoolCounts BattleHpBarPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
