/*
 * Plays effects taken from pools that are built from the effect records. InitObjectPool makes a
 * pool for each record whose template exists, and CreateEffect then takes a copy by record key and
 * places it with ResetEffect. Calls made before InitObjectPool, or after a facade reset has
 * cleared the flag, log an error and return null.
 */
#include "dunvarra/battle/pool/EffectPool.h"

#include <string>

#include "dunvarra/battle/combat/Effect.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/EffectInfo.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<Effect>;

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

const Engine::FacadeReset::Registrar effectPoolReset{"EffectPool", Engine::FacadeReset::GameOrder,
                                                     [] { Initialized() = false; }};

void CreateRecordPool(const Kelvaro::Statics::EffectInfo& info) {
    if (info.PoolPath.empty() || !Engine::Templates::Exists(info.PoolPath)) {
        Engine::Log::Error("CreateEffect: 경로에 이펙트가 없습니다! " + info.PoolPath);
        return;
    }
    // Captured as a pointer by an initializer that the pool keeps for later copies, so the record
    // must outlive the pool.
    const Kelvaro::Statics::EffectInfo* record = &info;
    // A look-only template is still an effect: the pool gives it the component.
    Pools::CreatePool(
        info.key, info.PoolPath, info.PoolCapacity, [record](Effect& effect) { effect.Init(*record); },
        &ObjectPool<Effect>::FindOrAddComponent);
}
}  // namespace

bool EffectPool::IsInitialized() {
    return Initialized();
}

void EffectPool::InitObjectPool() {
    if (Initialized()) return;
    Pools::InitPool(&CreatePoolContainer("EffectObjectPool"));
    for (const Kelvaro::Statics::EffectInfo* info :
         Kelvaro::Statics::DataBase::GetValues<Kelvaro::Statics::EffectInfo>(
             Kelvaro::Statics::DataBase::TYPE_BY::KEY))
        CreateRecordPool(*info);
    // Also set when records were skipped, so one bad template does not block the other effects.
    Initialized() = true;
}

Effect* EffectPool::CreateEffect(std::string_view name, const Engine::Vector3& startPos,
                                 const Engine::Vector3& lookVector) {
    if (!Initialized()) {
        Engine::Log::Error(
            "CreateEffect: Initialized 되지 않았습니다!! Effect.InitObjectPool() 를 호출해 주세요.");
        return nullptr;
    }
    Effect* effect = Pools::Get(name);
    if (effect == nullptr) {
        Engine::Log::Error("CreateEffect: ObjectPool 에서 꺼내기 실패!! : " + std::string(name));
        return nullptr;
    }
    // Get has already activated the effect and run its OnGet, so neither of those can count on the
    // new position and direction.
    effect->ResetEffect(startPos, lookVector);
    return effect;
}

void EffectPool::ReturnAll() {
    Pools::ReturnAll();
}

void EffectPool::ReleasePool() {
    Pools::ReleasePool();
}

PoolCounts EffectPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
