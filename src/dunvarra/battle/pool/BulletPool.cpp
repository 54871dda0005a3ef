/*
 * Builds the bullet pools from the bullet records and fires bullets out of them. InitObjectPool
 * has to run first: until it has set the shared flag, Take logs an error and gives null. Both
 * CreateBullet overloads follow one path: check the host, take a bullet, work out the start point,
 * let ResetBullet set it up, and pass the outcome to Fired, which hands a refused bullet back.
 */
#include "dunvarra/battle/pool/BulletPool.h"

#include <string>

#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Flight.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/DataBase.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<Bullet>;

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

// The reset clears just the flag, so that the next InitObjectPool fills the pools again.
const Engine::FacadeReset::Registrar bulletPoolReset{"BulletPool", Engine::FacadeReset::GameOrder,
                                                     [] { Initialized() = false; }};

void CreateRecordPool(const Kelvaro::Statics::BulletInfo& info) {
    if (info.PoolPath.empty() || !Engine::Templates::Exists(info.PoolPath)) {
        Engine::Log::Error("CreateBullet: 경로에 Bullet이 없습니다! " + info.PoolPath);
        return;
    }
    // Shows whether the template carries a Bullet before a pool is made for it; the copy is then
    // passed on to CreatePool rather than wasted.
    Engine::GameObject* trial = TrialCopy<Bullet>(info.PoolPath);
    if (trial == nullptr) {
        Engine::Log::Error("CreateBullet: 오브젝트에 Bullet 컴포넌트가 없습니다! " + info.PoolPath);
        return;
    }
    // The initializer keeps this pointer and runs on each new copy, so the record must outlive the
    // pool.
    const Kelvaro::Statics::BulletInfo* record = &info;
    Pools::CreatePool(
        info.key, info.PoolPath, info.PoolCapacity, [record](Bullet& bullet) { bullet.Init(*record); },
        &ObjectPool<Bullet>::FindComponent, trial);
}

// A bullet that cannot be fired goes straight back, so that it is not left counted as lent.
Bullet* Fired(Bullet* bullet, bool reset) {
    if (reset) return bullet;
    bullet->GetGameObject().SetActive(false);
    if (PoolBase<Bullet>* pool = bullet->OwnPool()) pool->Return(*bullet);
    return nullptr;
}

// Logs its own failures, so callers just pass the null on.
Bullet* Take(std::string_view name) {
    if (!Initialized()) {
        Engine::Log::Error(
            "CreateBullet: Initialized 되지 않았습니다!! BulletPool.InitObjectPool() 을 호출해 주세요.");
        return nullptr;
    }
    Bullet* bullet = Pools::Get(name);
    if (bullet == nullptr)
        Engine::Log::Error("CreateBullet: ObjectPool 에서 꺼내기 실패!! : " + std::string(name));
    return bullet;
}
}  // namespace

bool BulletPool::IsInitialized() {
    return Initialized();
}

void BulletPool::InitObjectPool() {
    if (Initialized()) return;
    // The container has to be set before the record pools are created. A record that fails is
    // skipped and the others still get their pools.
    Pools::InitPool(&CreatePoolContainer("BulletObjectPool"));
    for (const Kelvaro::Statics::BulletInfo* info :
         Kelvaro::Statics::DataBase::GetValues<Kelvaro::Statics::BulletInfo>(
             Kelvaro::Statics::DataBase::TYPE_BY::KEY))
        CreateRecordPool(*info);
    Initialized() = true;
}

Bullet* BulletPool::CreateBullet(std::string_view name, Unit* hostUnit,
                                 const Engine::Vector3& lookVectorOverride,
                                 const Engine::Vector3& forcePosition) {
    // Checked before Take, so that a call without a host lends nothing.
    if (hostUnit == nullptr) {
        Engine::Log::Error("CreateBullet: hostUnit 이 Null 입니다!!");
        return nullptr;
    }
    Bullet* bullet = Take(name);
    if (bullet == nullptr) return nullptr;
    // A host at (2, 0, 0) looking along (1, 0, 0) fires from (2.5, 0, 0). A zero vector means "not
    // forced", so the world origin cannot be given as a forced position.
    const Engine::Vector3 start = Flight::IsZero(forcePosition)
                                      ? hostUnit->GetTransform().Position() + 0.5f * hostUnit->LookVector()
                                      : forcePosition;
    return Fired(bullet, bullet->ResetBullet(hostUnit, start, lookVectorOverride));
}

Bullet* BulletPool::CreateBullet(std::string_view name, Bullet* hostBullet,
                                 const Engine::Vector3& lookVectorOverride,
                                 const Engine::Vector3& forcePosition) {
    if (hostBullet == nullptr) {
        Engine::Log::Error("CreateBullet: hostBullet 이 Null 입니다!!");
        return nullptr;
    }
    Bullet* bullet = Take(name);
    if (bullet == nullptr) return nullptr;
    // Unlike a unit's shot, this one gets no half-unit lead: it starts right at the host bullet.
    const Engine::Vector3 start =
        Flight::IsZero(forcePosition) ? hostBullet->GetTransform().Position() : forcePosition;
    return Fired(bullet, bullet->ResetBullet(hostBullet, start, lookVectorOverride));
}

void BulletPool::ReturnAll() {
    Pools::ReturnAll();
}

void BulletPool::ReleasePool() {
    // Leaves the initialized flag as it is, so InitObjectPool goes on returning at once until the
    // reset clears it.
    Pools::ReleasePool();
}

PoolCounts BulletPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
