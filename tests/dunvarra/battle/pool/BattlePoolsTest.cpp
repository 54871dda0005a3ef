/*
 * Checks how the battle's object pools refuse requests they cannot serve: before they are filled,
 * for records whose template yields no bullet, for unknown ids and for null hosts. A refusal means
 * an empty result plus one matching logged error. The cases are tables of callbacks run by one
 * shared helper, and the second fixture damages two bullet templates before the stage is set up,
 * then shows that the remaining records still work.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/combat/CombatStage.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "support/LogCapture.h"

namespace {
using Dunvarra::Battle::Bullet;
using Dunvarra::Battle::BulletPool;
using Dunvarra::Battle::E_Camp;
using Dunvarra::Battle::EffectPool;
using Dunvarra::Battle::ObjectPoolManager;
using Dunvarra::Battle::Unit;

constexpr Engine::Vector3 Zero{0, 0, 0};

// One request that must fail: a label for the trace, the call, and the error it has to log. The
// callback returns true when the call did hand something out, so a refusal is false.
struct Refusal {
    const char* what;
    std::function<bool()> yieldsSomething;
    const char* error;
};

void ExpectRefusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // A new capture for each case keeps an earlier case's errors out of the count, which must
        // be exactly 1: a silent refusal fails, and so does one reported twice.
        TestSupport::LogCapture log;
        EXPECT_FALSE(refusal.yieldsSomething());
        EXPECT_EQ(log.CountErrors(refusal.error), 1);
    }
}

// Builds on the plain frame fixture instead of the combat stage, so nothing has filled the pools
// when the test runs.
class UnfilledPoolsTest : public TestSupport::FrameFixture {};

TEST_F(UnfilledPoolsTest, EveryRequestBeforeThePoolsAreFilledIsRefused) {
    // Made by hand, not taken from a pool. It serves as a non-null host for the bullet request, so
    // that the unfilled pool is the reason for refusal, and as the bullet without a record in the
    // last case.
    Bullet& loose = Engine::GameObject::Create("Loose").AddComponent<Bullet>();
    ExpectRefusals({
        {"bullet", [&] { return BulletPool::CreateBullet("B_Pistol", &loose, Zero, Zero) != nullptr; },
         "CreateBullet: Initialized 되지 않았습니다!! BulletPool.InitObjectPool() 을 호출해 주세요."},
        {"effect", [] { return EffectPool::CreateEffect("FX_Hit_Pistol", Zero, Zero) != nullptr; },
         "CreateEffect: Initialized 되지 않았습니다!! Effect.InitObjectPool() 를 호출해 주세요."},
        {"unit", [] { return Dunvarra::Battle::UnitPool::CreateUnit("E_Melee", Zero, Zero) != nullptr; },
         "CreateUnit: Initialized 되지 않았습니다!! UnitPool.InitObjectPool() 를 호출해 주세요."},
        {"damage number",
         [] { return Dunvarra::Battle::BattleDmgFontPool::GetDmgFontObj(false, true) != nullptr; },
         "DmgFontPool: Initialized 되지 않았습니다!! DmgFontPool.InitObjectPool() 를 호출해 주세요."},
        {"health bar", [] { return Dunvarra::Battle::BattleHpBarPool::GetHpBarObj(nullptr) != nullptr; },
         "HpBarPool: Initialized 되지 않았습니다!! BattleHpBarPool.InitObjectPool() 를 호출해 주세요."},
        {"interface piece", [] { return Dunvarra::Battle::MonoPool::CreateObj("Toast_Popup") != nullptr; },
         "CreateUI: Initialized 되지 않았습니다!! MonoPool.InitObjectPool() 를 호출해 주세요."},
        {"bullet without a record", [&] { return loose.ResetBullet(1, {}, E_Camp::Enemy, Zero, Zero); },
         "Init 되지 않은 Bullet"},
    });
}

// B_Rifle's template is missing and B_Pistol's carries no Bullet.
class BrokenTemplatesTest : public CombatTest::CombatStage {
protected:
    // Errors are part of what this fixture provokes, so a quiet log is not demanded.
    bool ExpectsQuiet() const override { return false; }
    // Answering false for this one path withholds its template, which gives the missing-template
    // case.
    bool Registers(const std::string& templatePath) override {
        return templatePath != "Prefabs/Bullets/B_Rifle";
    }
    void EditTemplates() override {
        // The replacement does create an object, but one without a Bullet component, so this
        // record fails at a later check than B_Rifle: the component, not the path.
        Engine::Templates::Register("Prefabs/Bullets/B_Pistol",
                                    [](Engine::Transform* parent) -> Engine::GameObject& {
                                        return Engine::GameObject::Create("LooksOnly", parent);
                                    });
    }
    void SetUp() override {
        CombatStage::SetUp();
        // Copied as soon as the stage is up, so the list holds what setup logged and nothing the
        // test body provokes later.
        errors = log.Errors();
    }
    // As a member it exists before SetUp runs, which lets it catch the errors logged while the
    // pools are being filled.
    TestSupport::LogCapture log;
    std::vector<std::string> errors;
};

TEST_F(BrokenTemplatesTest, RecordsWhoseTemplateCannotMakeABulletGetNoPoolAndTheRestWork) {
    // Comparing the whole list also rules out further errors and fixes the order, B_Pistol before
    // B_Rifle.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "CreateBullet: 오브젝트에 Bullet 컴포넌트가 없습니다! Prefabs/Bullets/B_Pistol",
                          "CreateBullet: 경로에 Bullet이 없습니다! Prefabs/Bullets/B_Rifle"}));
    EXPECT_FALSE(ObjectPoolManager<Bullet>::CheckPoolExists("B_Pistol"));
    EXPECT_FALSE(ObjectPoolManager<Bullet>::CheckPoolExists("B_Rifle"));
    // Two failed records do not keep the pools as a whole from counting as filled.
    EXPECT_TRUE(BulletPool::IsInitialized());

    // This bullet is also the valid host for the cases below, so those fail for the record or the
    // null argument they name.
    Bullet* host = Fire("B_ShotGun", {0, 0, 0}, {0, 0, 1}, E_Camp::Enemy);
    ASSERT_NE(host, nullptr) << "the other records are pooled";
    ExpectRefusals({
        {"a record without a pool",
         [&] { return BulletPool::CreateBullet("B_Rifle", host, Zero, Zero) != nullptr; },
         "CreateBullet: ObjectPool 에서 꺼내기 실패!! : B_Rifle"},
        {"an unknown bullet",
         [&] { return BulletPool::CreateBullet("B_Nowhere", host, Zero, Zero) != nullptr; },
         "CreateBullet: ObjectPool 에서 꺼내기 실패!! : B_Nowhere"},
        {"no host unit",
         [] {
             // The cast picks the overload that takes a Unit; a bare nullptr would fit the Bullet
             // one equally well.
             return BulletPool::CreateBullet("B_ShotGun", static_cast<Unit*>(nullptr), Zero, Zero) != nullptr;
         },
         "CreateBullet: hostUnit 이 Null 입니다!!"},
        {"no host bullet",
         [] {
             return BulletPool::CreateBullet("B_ShotGun", static_cast<Bullet*>(nullptr), Zero, Zero) !=
                    nullptr;
         },
         "CreateBullet: hostBullet 이 Null 입니다!!"},
        {"firing without a host", [&] { return host->ResetBullet(static_cast<Unit*>(nullptr), Zero, Zero); },
         "Bullet.TryFire : hostUnit 이 Null 입니다!!"},
        {"an unknown effect", [] { return EffectPool::CreateEffect("FX_Nowhere", Zero, Zero) != nullptr; },
         "CreateEffect: ObjectPool 에서 꺼내기 실패!! : FX_Nowhere"},
    });
    // The one active bullet is the host fired above. The null-host cases ask for B_ShotGun, which
    // does have a pool, so a bullet taken out before the refusal and not given back would raise
    // this to 2 or more.
    EXPECT_EQ(ActiveOf("B_ShotGun"), 1) << "refused requests leave nothing lent";
}

}  // namespace
