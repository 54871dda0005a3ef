/*
 * Tests of how rigid bodies move and which contacts they raise, run in the engine's physics world
 * with spheres and boxes from the shared helpers. A test builds its objects, advances the world by
 * whole frames or by calling Physics::Step directly, then reads transforms, velocities and the
 * contact log. The step length is fixed at 1/60 s, so expected values follow from short
 * arithmetic. Forces, kinematic moves and transform edits show up in the next step, while
 * disabling a body shows at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestObjects.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/FrameFixture.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;
using PhysicsTest::MakeBox;
using PhysicsTest::MakeSphere;

namespace {

constexpr float Step = 1.0f / 60.0f;

class PhysicsBodyTest : public TestSupport::FrameFixture {
protected:
    // Frames and direct Physics::Step calls then advance by the same amount, which lets a test
    // equate a number of frames with a number of steps.
    void SetUp() override { Time::SetFixedDeltaTime(Step); }

    // Adds a body that falls under no gravity, so any motion comes from the test's own forces,
    // moves or overlaps. The object owns the component behind the returned reference.
    static Rigidbody& Floating(GameObject& object) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }
    // Both recorders hold a reference to this one vector, so it keeps the order in which the two
    // sides were called.
    std::vector<std::string> log;
};

TEST_F(PhysicsBodyTest, DroppedBoxSettlesOnTheGroundAndStaysInContact) {
    MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10}).AddComponent<ContactRecorder>(log);
    GameObject& crate = MakeBox("crate", {0, 3, 0}, {1, 1, 1});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    crate.AddComponent<ContactRecorder>(log);

    RunFrames(20);
    // The bound allows for only 0.3 s of fall although 20 steps last 0.33 s: 3 - 0.44 + 0.05 =
    // 2.61, while true free fall is already near 2.45.
    EXPECT_LT(crate.GetTransform().Position().y, 3.0f - 0.5f * 9.81f * 0.3f * 0.3f + 0.05f) << "falls freely";
    EXPECT_LT(body.Velocity().y, -2.0f);
    // The 2.5 unit drop takes about 0.7 s, so 180 frames (3 s) leave ample time to settle. The
    // ground's top is at y = 0, which puts the centre of the resting crate at 0.5.
    RunFrames(160);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(crate.GetTransform().Up(), Axis::Up), 1.0f, 1e-3f) << "lands flat";

    // One enter per side, stays every step since, never an exit.
    const auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
    EXPECT_EQ(count("crate.CollisionEnter(ground)"), 1);
    EXPECT_EQ(count("ground.CollisionEnter(crate)"), 1);
    EXPECT_EQ(count("crate.CollisionExit(ground)"), 0);
    // The ground was created first and so has the lower id; it hears each event first, which makes
    // the crate's entry the last one.
    EXPECT_EQ(log.back(), "crate.CollisionStay(ground)");
    log.clear();
    RunFrames(30);
    EXPECT_EQ(count("crate.CollisionStay(ground)"), 30);
}

TEST_F(PhysicsBodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        RigidbodyConstraints constraints;
        Vector3 force;
        Vector3 expected;  // velocity after one step, mass 2
    };
    // With mass 2 and a step of 1/60 s: Force gives 120 / 2 / 60 = 1, Acceleration ignores mass
    // and gives 2, Impulse gives 4 / 2 = 2, VelocityChange gives 4. The last row shows a frozen
    // axis dropping its share of the push.
    const Case cases[] = {
        {ForceMode::Force, RigidbodyConstraints::None, {120, 0, 0}, {120 / 2.0f * Step, 0, 0}},
        {ForceMode::Acceleration, RigidbodyConstraints::None, {120, 0, 0}, {120 * Step, 0, 0}},
        {ForceMode::Impulse, RigidbodyConstraints::None, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, RigidbodyConstraints::None, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::VelocityChange, RigidbodyConstraints::FreezePositionY, {4, 4, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& object = MakeSphere("ball", {0, 10, 0}, 0.5f);
        Rigidbody& body = Floating(object);
        body.SetMass(2.0f);
        body.SetConstraints(c.constraints);
        body.AddForce(c.force, c.mode);
        Physics::Step(Step);
        EXPECT_NEAR(body.Velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(body.Velocity().y, c.expected.y, 1e-4f);
        // Position must use the velocity from after the force: 1 / 60 = 0.0167 in the first row,
        // where the old velocity would leave the ball at 0.
        EXPECT_NEAR(object.GetTransform().Position().x, c.expected.x * Step, 1e-4f)
            << "moved by the new velocity";
        // Removed at once, because the next case puts its ball on the same spot and an overlap
        // would disturb the result.
        DestroyImmediate(&object);
    }
}

TEST_F(PhysicsBodyTest, GravityDragAndUseGravity) {
    Rigidbody& falling = MakeSphere("falling", {0, 100, 0}, 0.5f).AddComponent<Rigidbody>();
    Rigidbody& floating = Floating(MakeSphere("floating", {10, 100, 0}, 0.5f));
    Rigidbody& dragged = Floating(MakeSphere("dragged", {20, 100, 0}, 0.5f));
    dragged.SetDrag(2.0f);
    dragged.SetVelocity({6, 0, 0});
    // Only the falling sphere reacts: 60 steps make one second, so it reaches -2.
    Physics::SetGravity({0, -2, 0});
    for (int i = 0; i < 60; ++i)
        Physics::Step(Step);
    EXPECT_NEAR(falling.Velocity().y, -2.0f, 1e-3f);
    EXPECT_EQ(floating.Velocity(), Vector3(0.0f));
    // 6 * exp(-2) is about 0.812. Scaling by (1 - 2/60) each step would end near 0.785, outside
    // the tolerance, so the decay has to be exponential.
    EXPECT_NEAR(dragged.Velocity().x, 6.0f * std::exp(-2.0f), 0.01f) << "drag is a decay rate per second";
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsMovesAndPushesDynamicOnes) {
    GameObject& pusher = MakeSphere("pusher", {-1.2f, 0, 0}, 0.5f);
    Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    GameObject& ball = MakeSphere("ball", {0, 0, 0}, 0.5f);
    Floating(ball).SetFreezeRotation(true);

    Physics::Step(Step);
    // The target leaves the centres 0.6 apart with radii adding up to 1, so the pusher now
    // overlaps the ball. The reported velocity comes from the distance covered in the step: 0.6 *
    // 60 = 36.
    kinematic.MovePosition({-0.6f, 0, 0});
    Physics::Step(Step);
    EXPECT_EQ(pusher.GetTransform().Position(), Vector3(-0.6f, 0, 0)) << "the transform follows the move";
    EXPECT_NEAR(kinematic.Velocity().x, 0.6f / Step, 1e-2f);
    // Thirty moves of 0.05 take the pusher from -0.6 to 0.9. A ball just touching it would sit at
    // 1.9, so the 1.6 bound tolerates some overlap.
    for (int i = 0; i < 30; ++i) {
        pusher.GetTransform().Translate({0.05f, 0, 0});  // moving the transform moves the body too
        Physics::Step(Step);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.9f, 1e-4f);
    EXPECT_GT(ball.GetTransform().Position().x, 1.6f) << "pushed ahead";
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.0f, 0.05f);
}

TEST_F(PhysicsBodyTest, OverlappingPushSpheresSeparateAndTeleportsAreKept) {
    GameObject& left = MakeSphere("left", {-0.2f, 0, 0}, 0.5f);
    GameObject& right = MakeSphere("right", {0.2f, 0, 0}, 0.5f);
    Floating(left).SetFreezeRotation(true);
    Floating(right).SetFreezeRotation(true);
    for (int i = 0; i < 60; ++i)
        Physics::Step(Step);
    // The centres start 0.4 apart and need 1.0 to clear. Both spheres are set up alike and
    // mirrored about x = 0, so an even push keeps the sum of their positions at zero.
    const float gap = right.GetTransform().Position().x - left.GetTransform().Position().x;
    EXPECT_GT(gap, 0.98f) << "pushed apart";
    EXPECT_NEAR(left.GetTransform().Position().x + right.GetTransform().Position().x, 0.0f, 1e-3f);

    left.GetTransform().SetPosition({-10, 0, 0});
    Physics::Step(Step);
    // A step also writes body positions back to transforms; the new position must win over the old
    // pose. The tolerance leaves room for leftover speed.
    EXPECT_NEAR(left.GetTransform().Position().x, -10.0f, 0.1f) << "a moved transform teleports its body";
}

TEST_F(PhysicsBodyTest, DisabledBodyLeavesItsCollidersStaticAndForgetsVelocity) {
    GameObject& ball = MakeSphere("ball", {0, 0, 0}, 0.5f);
    Rigidbody& body = Floating(ball);
    Collider& collider = *ball.GetComponent<Collider>();
    body.SetVelocity({1, 0, 0});
    Physics::Step(Step);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    // No step runs before the next two checks: detaching the collider and clearing the velocity
    // must happen inside this call.
    body.SetEnabled(false);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(body.Velocity(), Vector3(0.0f));
    const Vector3 resting = ball.GetTransform().Position();
    Physics::Step(Step);
    EXPECT_EQ(ball.GetTransform().Position(), resting);
    EXPECT_EQ(Physics::RigidbodyCount(), 0);
    EXPECT_EQ(Physics::ColliderCount(), 1);
    body.SetEnabled(true);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Physics::Step(Step);
    // The body works again after re-enabling: 3 / 60 = 0.05 along z.
    EXPECT_NEAR(ball.GetTransform().Position().z, 3 * Step, 1e-5f);
}

}  // namespace
