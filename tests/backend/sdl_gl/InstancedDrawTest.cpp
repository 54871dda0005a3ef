#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/sdl_gl/OffscreenFixture.h"
#include "content/scenarios/BossFight.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "support/BattleFixture.h"

using namespace Engine;

namespace {

using InstancedDrawTest = TestSupport::OffscreenFixture;

// A camera at the origin looking along +z at an unlit quad, and a capsule that can be moved.
TEST_F(InstancedDrawTest, AShapeOutsideTheViewVolumeIssuesNoDraw) {
    GameObject::Create("camera").AddComponent<Camera>();
    GameObject& quad = GameObject::Create("quad");
    quad.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    quad.AddComponent<ShapeRenderer>(ShapeKind::Quad,
                                     std::make_shared<Material>("q", Color::Red(), Shading::Unlit));
    GameObject& unit = GameObject::Create("unit");
    unit.AddComponent<ShapeRenderer>(ShapeKind::Capsule, std::make_shared<Material>("u", Color::Green()));
    struct Case {
        const char* where;
        Vector3 position;
        int draws;
    };
    const Case cases[] = {
        {"in front", {0.0f, 0.0f, 4.0f}, 2},
        {"behind the eye", {0.0f, 0.0f, -4.0f}, 1},
        {"far to the side", {40.0f, 0.0f, 10.0f}, 1},
        {"beyond the far plane", {0.0f, 0.0f, 2000.0f}, 1},
        // The centre is outside, but the capsule reaches into the picture.
        {"across the left edge", {-1.7f, 0.0f, 4.0f}, 2},
    };
    for (const Case& c : cases) {
        unit.GetTransform().SetPosition(c.position);
        RunAndCapture(1);
        const auto& frame = _renderer->LastFrame();
        EXPECT_EQ(frame.drawCalls, c.draws) << c.where;
        EXPECT_EQ(frame.culled, 2 - c.draws) << c.where;
    }
}

// The boss fight drawn from one game state twice: once with one instanced call per mesh run, once
// with a call per shape. Both must show the same picture.
class InstancedBossFightTest : public TestSupport::BattleFixture {
protected:
    SceneBuilder Scene() const override { return Content::BuildBossFight; }
};

TEST_F(InstancedBossFightTest, InstancedAndPlainDrawsShowTheSamePicture) {
    TestSupport::PinOffscreenDrivers();
    std::string error;
    const auto window = SdlGlBackend::SdlWindow::Open({}, error);
    ASSERT_NE(window, nullptr) << error;
    const auto renderer = SdlGlBackend::GlRenderer::Create(error);
    ASSERT_NE(renderer, nullptr) << error;
    const Vector2Int size = window->DrawableSize();
    UI::Screen::SetSize(size.x, size.y);
    RunFrames(300);  // the boss is out and at the player, the summons in formation

    auto draw = [&](bool instanced) {
        renderer->SetInstanced(instanced);
        renderer->Render(size);
        return SdlGlBackend::ScreenCapture::CaptureBackBuffer(size);
    };
    const SdlGlBackend::CapturedImage instanced = draw(true);
    const auto batched = renderer->LastFrame();
    const SdlGlBackend::CapturedImage plain = draw(false);
    const auto single = renderer->LastFrame();
    EXPECT_GE(single.drawCalls, single.instances);
    EXPECT_GT(single.drawCalls, 3 * batched.drawCalls) << "one draw per mesh and pass, not per shape";
    EXPECT_EQ(single.triangles, batched.triangles);

    ASSERT_EQ(instanced.rgb.size(), plain.rgb.size());
    int differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < plain.rgb.size(); ++i) {
        const int difference = std::abs(int{instanced.rgb[i]} - int{plain.rgb[i]});
        largest = std::max(largest, difference);
        if (difference > 2) ++differing;
    }
    EXPECT_LT(differing, static_cast<int>(plain.rgb.size() / 1000)) << "largest difference " << largest;
}

}  // namespace
