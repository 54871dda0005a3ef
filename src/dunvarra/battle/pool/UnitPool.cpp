/*
 * Keeps one pool of units per record that asks for one and hands out units placed and ready.
 * InitObjectPool walks the records once and sets a flag; CreateUnit refuses to work until that
 * flag is set. The pools themselves live in the static state of ObjectPoolManager, so the calls
 * here mostly forward to it.
 */
#include "dunvarra/battle/pool/UnitPool.h"

#include <string>

#include "dunvarra/battle/unit/Unit.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<Unit>;

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

// Goes with the manager's own reset, which drops the pools: a flag left true would make the next
// InitObjectPool return at once with no pools behind it.
const Engine::FacadeReset::Registrar unitPoolReset{"UnitPool", Engine::FacadeReset::GameOrder,
                                                   [] { Initialized() = false; }};

void CreateRecordPool(const Kelvaro::Statics::UnitInfo& info) {
    // Capacity 0 means the record wants no pool, which is not an error, so nothing is logged.
    if (info.PoolCapacity == 0) return;
    // An empty path or an unknown template ends in the same error as a template without a Unit.
    Engine::GameObject* trial = info.PoolPath.empty() || !Engine::Templates::Exists(info.PoolPath)
                                    ? nullptr
                                    : TrialCopy<Unit>(info.PoolPath);
    if (trial == nullptr) {
        Engine::Log::Error("Enemy.InitObjectPool() : Pooling 할 대상에 Unit 컴포넌트가 없습니다!! : " +
                           info.PoolPath);
        return;
    }
    // The initializer keeps only this address, so the record must outlive the pool.
    const Kelvaro::Statics::UnitInfo* record = &info;
    Pools::CreatePool(
        info.key, info.PoolPath, info.PoolCapacity, [record](Unit& unit) { unit.Init(*record); },
        &ObjectPool<Unit>::FindComponent, trial);
}
}  // namespace

bool UnitPool::IsInitialized() {
    return Initialized();
}

void UnitPool::InitObjectPool() {
    // A second pass would make another container, and InitPool would replace the filled set of
    // pools with an empty one.
    if (Initialized()) return;
    Pools::InitPool(&CreatePoolContainer("UnitObjectPool"));
    for (const Kelvaro::Statics::UnitInfo* info :
         Kelvaro::Statics::DataBase::GetValues<Kelvaro::Statics::UnitInfo>(
             Kelvaro::Statics::DataBase::TYPE_BY::KEY))
        CreateRecordPool(*info);
    Initialized() = true;
}

Unit* UnitPool::CreateUnit(std::string_view name, const Engine::Vector3& startPos,
                           const Engine::Vector3& lookVector) {
    if (!Initialized()) {
        Engine::Log::Error(
            "CreateUnit: Initialized 되지 않았습니다!! UnitPool.InitObjectPool() 를 호출해 주세요.");
        return nullptr;
    }
    // Get returns null both for an unknown name and for a failed copy; checking the name first
    // lets each case log its own error.
    if (!Pools::CheckPoolExists(name)) {
        Engine::Log::Error("CreateUnit: ObjectPool 에 key가 존재하지 않습니다! : " + std::string(name));
        return nullptr;
    }
    Unit* unit = Pools::Get(name);
    if (unit == nullptr) {
        Engine::Log::Error("CreateUnit: ObjectPool 에서 꺼내기 실패!! : " + std::string(name));
        return nullptr;
    }
    // A reused unit comes back from its last use, so it is reset before the caller sees it.
    unit->ResetUnit(startPos, lookVector);
    return unit;
}

void UnitPool::ReturnAll() {
    Pools::ReturnAll();
}

void UnitPool::ReleasePool() {
    Pools::ReleasePool();
}

PoolCounts UnitPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
