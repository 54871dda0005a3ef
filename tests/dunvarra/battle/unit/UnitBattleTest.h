#pragma once

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "support/BattleFixture.h"

namespace TestSupport {

/// The battle scene with helpers to put single units where a test wants them, away from the lane.
class UnitBattleTest : public BattleFixture {
protected:
    /// An enemy of `key` at `position`, its AI asleep so that only the test moves it.
    Dunvarra::Battle::Unit& QuietEnemy(std::string_view key, const Engine::Vector3& position) {
        Dunvarra::Battle::Unit* unit = BattleManager().CreateEnemy(key, position, false);
        EXPECT_NE(unit, nullptr) << key;
        if (unit->AI() != nullptr) unit->AI()->RestAI(9999.0f);
        return *unit;
    }

    /// A solid "Ground" box (a wall for rays) centred at `center`.
    static void Wall(const Engine::Vector3& center, const Engine::Vector3& size) {
        Engine::GameObject& wall = Engine::GameObject::Create("TestWall");
        wall.SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        wall.GetTransform().SetPosition(center);
        wall.AddComponent<Engine::BoxCollider>().SetSize(size);
    }
};

}  // namespace TestSupport
