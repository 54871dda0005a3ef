#include <memory>

#include <gtest/gtest.h>

#include "backend/sdl_gl/SceneDrawList.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"

using namespace Engine;
using SdlGlBackend::CameraDrawList;
using SdlGlBackend::DrawBatch;

namespace {

int DetailOf(const CameraDrawList& list, ShapeKind kind) {
    for (const DrawBatch& batch : list.opaque)
        if (batch.mesh.kind == kind) return batch.mesh.detail;
    ADD_FAILURE() << "no batch of kind " << static_cast<int>(kind);
    return -1;
}

// The tessellation follows how round a surface looks on the screen: a tall capsule is as round
// as a sphere of its thickness, whatever the reach of its bounding sphere, and both coarsen with
// distance through every level.
TEST(SceneDrawListTest, RoundShapesOfOneThicknessShareTheirTessellationAtEachDistance) {
    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    auto stone = std::make_shared<Material>("stone", Color::White());
    GameObject& ball = GameObject::Create("ball");
    ball.AddComponent<ShapeRenderer>(ShapeKind::Sphere, stone).SetSize({1.0f, 1.0f, 1.0f});
    GameObject& pillar = GameObject::Create("pillar");
    pillar.AddComponent<ShapeRenderer>(ShapeKind::Capsule, stone).SetSize({1.0f, 4.0f, 1.0f});
    struct Case {
        float distance;
        int detail;
    };
    // 960 pixels high at 60 degrees: a radius of half a unit is about 415 pixels at distance 1.
    const Case cases[] = {{5.0f, 0}, {25.0f, 1}, {80.0f, 2}, {300.0f, 3}};
    SdlGlBackend::SceneDrawList drawList;
    for (const Case& c : cases) {
        ball.GetTransform().SetPosition({-1.0f, 0.0f, c.distance});
        pillar.GetTransform().SetPosition({1.0f, 0.0f, c.distance});
        CameraDrawList list;
        drawList.Clear();
        drawList.AddCamera(camera, camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), SceneLook{}, 960,
                           list);
        EXPECT_EQ(DetailOf(list, ShapeKind::Sphere), c.detail) << "at " << c.distance;
        EXPECT_EQ(DetailOf(list, ShapeKind::Capsule), c.detail) << "at " << c.distance;
    }
}

}  // namespace
