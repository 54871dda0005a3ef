#include <gtest/gtest.h>

#include "dunvarra/battle/lane/BattleObjectScoller.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleObjectScoller;
using Engine::Vector3;

class BattleObjectScollerTest : public TestSupport::BattleFixture {};

// The piece jumps to the step the camera is in (truncated towards zero), keeping x and y; inside
// the step it was already on it stays put.
TEST_F(BattleObjectScollerTest, ThePieceFollowsTheCameraInWholeSteps) {
    struct Case {
        int offset;
        float cameraZ;
        float pieceZ;
    };
    const Case cases[] = {
        {0, 25.0f, 20.0f},   {0, 29.9f, 20.0f}, {0, 5.0f, 7.0f},
        {0, -15.0f, -10.0f}, {0, -5.0f, 7.0f},  {5, 25.0f, 30.0f},
    };
    for (const Case& c : cases) {
        Engine::GameObject& cameraObject = Engine::GameObject::Create("ScrollCamera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        Engine::GameObject& piece = Engine::GameObject::Create("Piece");
        piece.GetTransform().SetPosition({3.0f, 1.0f, 7.0f});
        piece.AddComponent<BattleObjectScoller>(&camera, c.offset, 10.0f);
        cameraObject.GetTransform().SetPosition({0.0f, 9.0f, c.cameraZ});
        RunFrame();
        const Vector3 at = piece.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.z, c.pieceZ) << "camera at " << c.cameraZ << ", offset " << c.offset;
        EXPECT_FLOAT_EQ(at.x, 3.0f);
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        Engine::DestroyImmediate(&piece);
        Engine::DestroyImmediate(&cameraObject);
    }
}

TEST_F(BattleObjectScollerTest, WithoutACameraItSaysSoOnce) {
    Engine::GameObject& piece = Engine::GameObject::Create("Piece");
    piece.AddComponent<BattleObjectScoller>();
    const int before = _log.CountErrors();
    RunFrames(3);
    EXPECT_EQ(_log.CountErrors(), before + 1);
}

// However far the camera goes up the lane, there is floor under it.
TEST_F(BattleObjectScollerTest, TheLaneNeverEnds) {
    Engine::Camera* camera = BattleManager().MainCam();
    ASSERT_NE(camera, nullptr);
    const int ground = Engine::LayerMask::GetMask({"Ground"});
    for (const float z : {100.0f, 2000.0f, 50000.0f}) {
        camera->GetTransform().SetPosition({0.0f, 9.0f, z});
        RunFrames(2);  // the scroller moves the floor; the next physics step takes its pose
        const float cameraZ = camera->GetTransform().Position().z;
        for (const float ahead : {0.0f, 60.0f, 300.0f})
            EXPECT_TRUE(
                Engine::Physics::Raycast({0.0f, 1.0f, cameraZ + ahead}, {0.0f, -1.0f, 0.0f}, 2.0f, ground))
                << "camera at " << z << ", " << ahead << " ahead";
    }
}

}  // namespace
