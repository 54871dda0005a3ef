/*
 * Builds registered scenarios inside the frame fixture, runs a few frames and requires a clean
 * log, leaving out those that need game data. A second test builds the interface list alone and
 * measures its rows and cells after a frame has run.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/scenarios/InterfaceListScenario.h"
#include "content/scenarios/Scenarios.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

namespace {

using Content::Scenario;
using Content::Scenarios;

class ScenariosTest : public TestSupport::FrameFixture {};

TEST_F(ScenariosTest, EveryScenarioBuildsAndRunsWithoutAnError) {
    // With an empty registry the loop below would pass without checking anything.
    ASSERT_FALSE(Scenarios::All().empty());
    for (const Scenario* scenario : Scenarios::All()) {
        SCOPED_TRACE(scenario->name);
        // Those that need the game's data run in the battle fixture (the battle tests).
        if (scenario->needs == Scenario::Needs::GameData) continue;
        // Created anew in each pass, so an error is counted against the scenario that caused it.
        TestSupport::LogCapture log;
        // Comparing pointers also exposes duplicate names: if two scenarios in this loop shared
        // one, Find could not return both.
        EXPECT_EQ(Scenarios::Find(scenario->name), scenario);
        EXPECT_FALSE(scenario->summary.empty());
        Engine::GameObject& root = scenario->build();
        EXPECT_TRUE(root.ActiveInHierarchy());
        RunFrames(3);
        EXPECT_EQ(log.CountErrors(), 0);
    }
    EXPECT_EQ(Scenarios::Find("no-such-scenario"), nullptr);
}

TEST_F(ScenariosTest, TheInterfaceListStacksItsRowsWithThreeCellsEach) {
    namespace List = Content::InterfaceListScenario;
    Engine::GameObject& canvas = Scenarios::Find(List::Name)->build();
    // The frame gives the layout its chance to run before positions and sizes are read.
    RunFrame();
    EXPECT_EQ(canvas.GetComponentsInChildren<Engine::UI::Graphic>().size(), std::size_t{List::Graphics});
    const Engine::Transform& list = *canvas.GetTransform().GetChild(0);
    ASSERT_EQ(list.ChildCount(), List::Rows);
    // Starts far above any row so that the first one passes the comparison.
    float previousTop = 1e9f;
    for (int r = 0; r < List::Rows; ++r) {
        SCOPED_TRACE(r);
        const Engine::Transform& row = *list.GetChild(r);
        const auto corners = row.GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
        EXPECT_LT(corners[1].y, previousTop) << "each row below the one before";
        EXPECT_GT(corners[1].y - corners[0].y, 30.0f) << "rows keep their height";
        // This stores the row's lower edge, so the next row must begin strictly below it. After a
        // row from 100 down to 60, the next top has to be under 60.
        previousTop = corners[0].y;
        ASSERT_EQ(row.ChildCount(), List::CellsPerRow);
        for (int c = 0; c < List::CellsPerRow; ++c) {
            const Engine::UI::Rect& cell =
                row.GetChild(c)->GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetRect();
            EXPECT_GT(cell.width, 100.0f) << "cell " << c << " shares the row";
        }
    }
}

}  // namespace
