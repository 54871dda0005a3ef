#include <gtest/gtest.h>

#include <string>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::TimeManager;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

class SummonSpotTest : public TestSupport::BattleFixture {};

// A spot makes its unit 0.25 s of engine time later, where it stands (a battle stopped by a stop
// motion included); an enemy spot without an id says so, an ally spot without one says nothing.
TEST_F(SummonSpotTest, ASpotMakesItsUnitAQuarterSecondLater) {
    struct Case {
        bool ally;
        const char* id;
        bool stopMotion;
        int made;    // units made
        int errors;  // errors logged
    };
    const Case cases[] = {
        {false, "E_Melee", false, 1, 0},      {false, "E_Melee", true, 1, 0}, {false, "", false, 0, 1},
        {true, "A_N_Nightmare", false, 1, 0}, {true, "", false, 0, 0},
    };
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    SummonManager().StopEnemySummoning();
    SummonManager().StageClear();  // no wave comes when a case's unit leaves the field empty
    const Vector3 at = ThePlayer().GetTransform().Position() + Vector3(2.0f, 0.0f, 4.0f);
    const Vector3 look(1.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ally ? "ally " : "enemy ") + c.id +
                     (c.stopMotion ? " in a stop motion" : ""));
        Unit* made = nullptr;
        Vector3 madeAt(0.0f);
        auto& registered = c.ally ? BattleManager().OnAllyRegisted() : BattleManager().OnEnemyRegisted();
        const auto listener = registered.AddListener([&made, &madeAt](Unit* u) {
            made = u;
            madeAt = u->GetTransform().Position();
        });
        const int errors = _log.CountErrors();
        if (c.stopMotion) TimeManager::StartStopMotion(1.0f);
        if (c.ally)
            BattleManager().SummonSummon(c.id, at, look);
        else
            BattleManager().SummonEnemy(c.id, at);
        RunSeconds(0.2);
        EXPECT_EQ(made, nullptr);
        RunSeconds(0.1);
        EXPECT_EQ(made != nullptr ? 1 : 0, c.made);
        EXPECT_EQ(_log.CountErrors() - errors, c.errors);
        if (made != nullptr) {
            EXPECT_LT(glm::distance(madeAt, at), 0.01f);
            if (c.ally) {
                EXPECT_NEAR(made->LookVector().x, 1.0f, 1e-4f) << "looking the given way";
            }
            made->DieImmediately();
        }
        registered.RemoveListener(listener);
        TimeManager::EndStopMotion();
    }
}

}  // namespace
