#include <gmp.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"

// Counts every allocation made while `counting` is set: operator new for the program, and GMP's
// own allocation functions (swapped in around the measured stretch). Under AddressSanitizer the
// sanitizer owns operator new, so there only GMP's allocations are counted.
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Every form, so that nothing the library allocates through one form is freed through another.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#endif

namespace {

using Dunvarra::Battle::Unit;
using Engine::BigInt;
using Engine::Vector3;

void* (*gmpAlloc)(std::size_t) = nullptr;
void* (*gmpRealloc)(void*, std::size_t, std::size_t) = nullptr;
void (*gmpFree)(void*, std::size_t) = nullptr;

void* CountedAlloc(std::size_t size) {
    if (counting) ++allocations;
    return gmpAlloc(size);
}
void* CountedRealloc(void* p, std::size_t oldSize, std::size_t newSize) {
    if (counting) ++allocations;
    return gmpRealloc(p, oldSize, newSize);
}

class UnitAllocationTest : public TestSupport::UnitBattleTest {
protected:
    void SetUp() override {
        UnitBattleTest::SetUp();
        mp_get_memory_functions(&gmpAlloc, &gmpRealloc, &gmpFree);
        mp_set_memory_functions(CountedAlloc, CountedRealloc, gmpFree);
    }
    void TearDown() override {
        counting = false;
        mp_set_memory_functions(gmpAlloc, gmpRealloc, gmpFree);
        UnitBattleTest::TearDown();
    }
};

// Hundreds of hits a second land on a crowded stage: once warm, a unit's step and a bullet's
// big-integer damage allocate nothing.
TEST_F(UnitAllocationTest, AWarmUnitStepsAndTakesHitsWithoutAllocating) {
    Unit* enemy = BattleManager().CreateEnemy("E_Tanker", Vector3(20.0f, 0.0f, 30.0f), false);
    ASSERT_NE(enemy, nullptr);
    enemy->Stat().MaxHp = BigInt::Pow10(60);
    enemy->RefillFullHp();
    Unit& shooter = ThePlayer();
    shooter.Stat().Attack = BigInt::Pow10(40) + 12345;
    Dunvarra::Battle::Bullet* bullet =
        BattleManager().CreateBullet("B_Pistol", &shooter, Vector3(0.0f), Vector3(20.0f, 5.0f, 60.0f));
    ASSERT_NE(bullet, nullptr);
    const auto step = [&] {
        enemy->UpdateUnit();
        enemy->Damaged(bullet);
        bullet->SetIsCrit(!bullet->IsCrit());
    };
    for (int i = 0; i < 4; ++i)
        step();

    // Each hit also shows a damage number, a pooled HUD object whose activation is the engine's
    // (the render benchmark times it); the manager still writes the number's text for every hit.
    Hud().SetVisibleDmgFonts(false);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 200; ++i)
        step();
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_LT(enemy->Hp(), BigInt::Pow10(60));
}

}  // namespace
