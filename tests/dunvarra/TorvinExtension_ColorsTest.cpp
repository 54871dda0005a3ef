/*
 * Runs a colour transition under a fixed frame step and checks the material after every frame,
 * from the start colour set by the call itself to the exact destination and the end of the
 * routine.
 */
#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Colors.h"
#include "engine/GameObject.h"
#include "support/FrameFixture.h"

using namespace Engine;

namespace {

class Holder : public Behaviour {};

class ColorTransitionTest : public TestSupport::FrameFixture {};

TEST_F(ColorTransitionTest, StartsAtStartBlendsPerFrameAndEndsExactlyAtDest) {
    // The step is set and one frame run first, so 0.25 is already the current frame time when the
    // transition begins.
    _clock.SetStep(0.25);
    RunFrame();
    auto material = std::make_shared<Material>("unit");
    Holder& holder = GameObject::Create("holder").AddComponent<Holder>();
    const Color start{0, 0, 0, 1};
    const Color dest{1, 0.5f, 0, 1};
    RoutineHandle handle = Dunvarra::TorvinExtension::ColorTransition(material, holder, start, dest, 1.0f);
    EXPECT_EQ(material->GetColor(), start);
    // The first segment counted this frame's 0.25 s; each later frame shows the elapsed share.
    const float expectedRed[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float red : expectedRed) {
        RunFrame();
        EXPECT_FLOAT_EQ(material->GetColor().r, red);
    }
    EXPECT_EQ(material->GetColor(), dest);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
