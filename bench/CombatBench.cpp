// Bullets and effects on their own: 300 shots in flight, fired and expiring all the time through
// the pools, on the real templates (trigger shapes, looks), with the physics step and the frame
// loop around them; no units, so no hits. Counts heap allocations per frame: the lending and
// returning path should add none of its own.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "backend/null/FixedStepClock.h"
#include "content/Scenes.h"
#include "content/battle/BattleLayers.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/unit/UnitStat.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/World.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// Every form that can reach the deletes below is replaced too, so each pair matches.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {
using Dunvarra::Battle::Bullet;

constexpr int InFlight = 300;
// Shots of different speeds and lives; two of them play an effect as they are fired.
constexpr std::array<std::string_view, 6> Shots{"B_Pistol",    "B_Pistol_E",    "B_ShotGun",
                                                "B_PowerShot", "B_Pistol_Fire", "B_Rifle"};

class Volley {
public:
    Volley() {
        Engine::Log::SetEchoToStandardError(false);
        Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
        Kelvaro::Statics::Helper::Load([](bool loaded) {
            if (loaded) Kelvaro::Statics::DataBase::SetInitialized();
        });
        Content::RegisterTemplates();
        Content::Battle::RegisterBattleLayers();
        Dunvarra::Battle::EffectPool::InitObjectPool();
        Dunvarra::Battle::BulletPool::InitObjectPool();
        _stat.Attack = Engine::BigInt::Pow10(30);
        // Fill up and let every pool grow to what the volley needs.
        for (int i = 0; i < 240; ++i)
            Frame();
    }
    ~Volley() {
        Engine::World::Reset();
        Engine::FacadeReset::ResetAll();
    }
    Volley(const Volley&) = delete;
    Volley& operator=(const Volley&) = delete;

    void Frame() {
        for (int alive = Dunvarra::Battle::BulletPool::Counts().active; alive < InFlight; ++alive)
            Fire();
        _loop.RunFrame();
    }

private:
    void Fire() {
        const std::string_view shot =
            Shots[static_cast<std::size_t>(_fired % static_cast<long long>(Shots.size()))];
        Bullet* bullet = Dunvarra::Battle::ObjectPoolManager<Bullet>::Get(shot);
        if (bullet == nullptr) std::abort();
        const float angle = static_cast<float>(_fired % 360) * 0.0174533f;
        bullet->ResetBullet(1, _stat, Dunvarra::Battle::E_Camp::Enemy, {0.0f, 1.0f, 0.0f},
                            {std::sin(angle), 0.0f, std::cos(angle)});
        ++_fired;
    }

    NullBackend::FixedStepClock _clock;
    Engine::FrameLoop _loop{_clock};
    Dunvarra::Battle::UnitStat _stat;
    long long _fired = 0;
};

void BM_BulletVolleyFrame(benchmark::State& state) {
    Volley volley;
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        volley.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(std::max(frames, 1LL));
}
BENCHMARK(BM_BulletVolleyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5);

}  // namespace
