/*
 * Checks which pool serves damage numbers and health bars, and what a pooled object looks like
 * when it is handed out again. The first test asks the two interface pools for a piece by hit kind
 * or by unit and compares the pool id on the piece. The second builds a small pool of its own from
 * a registered template, then takes, changes, releases and retakes its object.
 */
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/MonoPoolable.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {
using namespace Dunvarra::Battle;

class InterfacePoolsTest : public TestSupport::BattleFixture {};

TEST_F(InterfacePoolsTest, DamageNumbersAndHealthBarsComeFromThePoolOfTheirKind) {
    struct FontCase {
        bool isPlayerHit;
        bool isCrit;
        const char* pool;
    };
    // A hit on the player decides before the critical flag does: with both set the number comes
    // from DF_Player, not from DF_Critical.
    for (const FontCase& c : {FontCase{true, true, "DF_Player"}, FontCase{false, true, "DF_Critical"},
                              FontCase{false, false, "DF_Normal"}}) {
        BattleDmgFont* font = BattleDmgFontPool::GetDmgFontObj(c.isPlayerHit, c.isCrit);
        ASSERT_NE(font, nullptr) << c.pool;
        EXPECT_EQ(font->GetObjectPoolId(), c.pool);
        font->Release();
    }
    // Each number was released in the loop, so none may still be counted as active.
    EXPECT_EQ(BattleDmgFontPool::Counts().active, 0);

    Unit* enemy = BattleManager().CreateEnemy("E_Melee", {0, 0, 10}, false);
    Unit* summon = BattleManager().CreateSummon("A_N_IceMage", {1, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(enemy != nullptr && summon != nullptr);
    struct BarCase {
        Unit* unit;
        const char* pool;
    };
    // The player and a summon fight on the same side but have different bars, so the choice cannot
    // rest on the camp alone.
    for (const BarCase& c :
         {BarCase{&ThePlayer(), "PlayerHPBar"}, BarCase{summon, "AllyHPBar"}, BarCase{enemy, "EnemyHPBar"}}) {
        BattleHpBar* bar = BattleHpBarPool::GetHpBarObj(c.unit);
        ASSERT_NE(bar, nullptr) << c.pool;
        EXPECT_EQ(bar->GetObjectPoolId(), c.pool);
    }
}

TEST_F(InterfacePoolsTest, APooledInterfacePieceComesBackWithItsLocalTransformReset) {
    // The template makes a bare object without a MonoPoolable, which leaves it to the pool to add
    // one.
    Engine::Templates::Register("Prefabs/UIs/TestPiece",
                                [](Engine::Transform* parent) -> Engine::GameObject& {
                                    return Engine::GameObject::Create("TestPiece", parent);
                                });
    ASSERT_TRUE(MonoPool::CreatePool("TestPiece", "Prefabs/UIs/TestPiece", 1));
    Engine::GameObject* piece = MonoPool::CreateObj("TestPiece");
    ASSERT_NE(piece, nullptr);
    // Position and scale are both moved off their defaults, so the checks after the second
    // CreateObj can see the reset.
    piece->GetTransform().SetLocalPosition({3, 4, 5});
    piece->GetTransform().SetLocalScale({2, 2, 2});
    MonoPoolable* poolable = piece->GetComponent<MonoPoolable>();
    ASSERT_NE(poolable, nullptr) << "the pool gives a bare template its pooled component";
    EXPECT_EQ(poolable->GetObjectPoolId(), "TestPiece");
    poolable->Release();
    EXPECT_FALSE(piece->ActiveSelf());

    Engine::GameObject* again = MonoPool::CreateObj("TestPiece");
    // The pool was made with one object and that one has been released, so the same object must
    // come back. On a different one the transform checks below would say nothing about a reset.
    EXPECT_EQ(again, piece);
    EXPECT_EQ(again->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(again->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
