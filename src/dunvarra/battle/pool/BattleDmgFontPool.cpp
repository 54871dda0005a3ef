/*
 * Builds one pool of damage numbers per table row and hands out the number that fits a hit.
 * InitObjectPool has to run before GetDmgFontObj, which otherwise logs and returns null. One
 * shared flag records that the pools are built, and the registered reset clears it so that a later
 * init builds them again. The remaining calls go straight to the pool manager without consulting
 * the flag.
 */
#include "dunvarra/battle/pool/BattleDmgFontPool.h"

#include <array>
#include <string>

#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<BattleDmgFont>;
using Type = BattleDmgFont::E_DmgFontType;

struct FontPool {
    Type type;
    const char* templatePath;
    int initialSize;
};

constexpr std::array<FontPool, 3> FontPools{{
    {Type::DF_Player, "Prefabs/UIs/DmgFont_Player", 100},
    {Type::DF_Normal, "Prefabs/UIs/DmgFont", 300},
    {Type::DF_Critical, "Prefabs/UIs/DmgFont_Critical", 200},
}};

// A function-local static is created on first use, so the flag is ready whichever static
// initialiser asks first.
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

const Engine::FacadeReset::Registrar dmgFontPoolReset{"BattleDmgFontPool", Engine::FacadeReset::GameOrder,
                                                      [] { Initialized() = false; }};
}  // namespace

bool BattleDmgFontPool::IsInitialized() {
    return Initialized();
}

void BattleDmgFontPool::InitObjectPool() {
    if (Initialized()) return;
    Pools::InitPool(&CreatePoolContainer("DmgFontPoolObjectPool"));
    for (const FontPool& pool : FontPools) {
        const Type type = pool.type;
        // The number answers the name of the pool it was made for, whatever its template says.
        Pools::CreatePool(
            BattleDmgFont::PoolName(type), pool.templatePath, pool.initialSize,
            [type](BattleDmgFont& font) { font.SetDmgFontType(type); },
            &ObjectPool<BattleDmgFont>::FindOrAddComponent);
    }
    // Set last, so an init cut short by an exception does not count as done.
    Initialized() = true;
}

BattleDmgFont* BattleDmgFontPool::GetDmgFontObj(bool isPlayerHit, bool isCrit) {
    if (!Initialized()) {
        Engine::Log::Error(
            "DmgFontPool: Initialized 되지 않았습니다!! DmgFontPool.InitObjectPool() 를 호출해 주세요.");
        return nullptr;
    }
    // A hit on the player outranks a critical one: (true, true) takes DF_Player, (false, true)
    // takes DF_Critical.
    const Type type = isPlayerHit ? Type::DF_Player : isCrit ? Type::DF_Critical : Type::DF_Normal;
    BattleDmgFont* font = Pools::Get(BattleDmgFont::PoolName(type));
    if (font == nullptr)
        Engine::Log::Error("DmgFontPool: ObjectPool 에서 꺼내기 실패!! : " +
                           std::string(BattleDmgFont::PoolName(type)));
    return font;
}

void BattleDmgFontPool::ReturnAll() {
    Pools::ReturnAll();
}

void BattleDmgFontPool::ReleasePool() {
    Pools::ReleasePool();
}

PoolCounts BattleDmgFontPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
