/*
 * Drives a rig that orbits a target and compares its position and rotation with values worked out
 * by hand. The tracker first computes a look point and an orbit point from target, angles, radius
 * and begin offset; tracking then moves the rig to the orbit point plus the finish offset, at once
 * or by a limited step. The tests call the tracking directly or let frames run it, and a target
 * must be set before the rig moves at all.
 */
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/FrameFixture.h"

using Dunvarra::Battle::Tracker;
using Dunvarra::Battle::UpdateTime;
using Engine::Vector3;

namespace {

// Wide enough for the rounded decimals in the tables below, such as 12.9904 for 15 x sin 60.
constexpr float Near = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Near) << what;
    EXPECT_NEAR(actual.y, expected.y, Near) << what;
    EXPECT_NEAR(actual.z, expected.z, Near) << what;
}

// Frames of a tenth of a second, physics steps of a fiftieth: the two deltas never agree.
class TrackerTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        _clock.SetStep(0.1);
        Engine::Time::SetFixedDeltaTime(0.02f);
        // These frames pass under the new step before the rig exists, so they cannot move it.
        RunFrames(2);
        tracker = &Engine::GameObject::Create("rig").AddComponent<Tracker>();
        target = &Engine::GameObject::Create("target").GetTransform();
    }

    Engine::Transform& Rig() { return tracker->GetTransform(); }

    // Both point at objects made anew in SetUp. The tracker has no target until a test sets one.
    Tracker* tracker = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(TrackerTest, DefaultsAndClamps) {
    EXPECT_EQ(tracker->GetUpdateTime(), UpdateTime::LateUpdate);
    EXPECT_EQ(tracker->Azimuth(), 0.0f);
    EXPECT_EQ(tracker->Elevation(), 60.0f);
    EXPECT_EQ(tracker->Radius(), 15.0f);
    EXPECT_EQ(tracker->MoveSpeed(), 3.5f);
    EXPECT_EQ(tracker->RotateSpeed(), 5.0f);
    EXPECT_FALSE(tracker->Immediately());
    EXPECT_FALSE(tracker->OnlyMove());

    enum class Field { Azimuth, Elevation, Radius };
    struct Case {
        Field field;
        float value;
        float kept;
    };
    // Angles are clamped, not wrapped: an azimuth of 400 becomes 360, not 40. Elevation stays
    // within 0 to 90, and the radius is bounded below by 0 while 1000 passes unchanged.
    const Case cases[] = {
        {Field::Azimuth, -10.0f, 0.0f},  {Field::Azimuth, 400.0f, 360.0f},  {Field::Azimuth, 212.5f, 212.5f},
        {Field::Elevation, -5.0f, 0.0f}, {Field::Elevation, 95.0f, 90.0f},  {Field::Elevation, 33.0f, 33.0f},
        {Field::Radius, -1.0f, 0.0f},    {Field::Radius, 1000.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        float kept = 0.0f;
        switch (c.field) {
            case Field::Azimuth:
                tracker->SetAzimuth(c.value);
                kept = tracker->Azimuth();
                break;
            case Field::Elevation:
                tracker->SetElevation(c.value);
                kept = tracker->Elevation();
                break;
            case Field::Radius:
                tracker->SetRadius(c.value);
                kept = tracker->Radius();
                break;
        }
        EXPECT_EQ(kept, c.kept) << static_cast<int>(c.field) << " " << c.value;
    }
}

// Elevation is measured from straight up, so the height is radius x cos(elevation) and the level
// distance radius x sin(elevation). Azimuth 0 lies on -z and 90 on +x. With the defaults that
// gives 15 x cos 60 = 7.5 up and 15 x sin 60 = 12.9904 behind; in the fight framing the begin
// offset moves the look point, so z is 3 - 14 x sin 52 = -8.032.
TEST_F(TrackerTest, OrbitGeometry) {
    struct Case {
        float azimuth, elevation, radius;
        Vector3 targetAt, beginOffset, finishOffset;
        Vector3 camera;  // the orbit point, before the finish offset
        const char* what;
    };
    const Case cases[] = {
        {0, 60, 15, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 7.5f, -12.9904f}, "defaults: behind on -z"},
        {180, 45, 2, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1.41421f, 1.41421f}, "in front on +z"},
        {90, 90, 4, {1, 0, 2}, {0, 1, 0}, {0, 0, 0}, {5, 1, 2}, "level, on +x of the look point"},
        {270, 90, 3, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-3, 0, 0}, "level, on -x"},
        {90, 0, 10, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 10, 0}, "straight above"},
        {0, 60, 0, {1, 2, 3}, {0, 1, 0}, {0, 0, 0}, {1, 3, 3}, "radius 0 sits on the look point"},
        {0, 52, 14, {0, 0, 0}, {0, 0, 3}, {0, 0, 0}, {0, 8.61922f, -8.03221f}, "the fight framing"},
        {0, 60, 15, {0, 0, 0}, {0, 0, 0}, {1, 2, 0}, {0, 7.5f, -12.9904f}, "with a finish offset"},
    };
    for (const Case& c : cases) {
        tracker->SetAzimuth(c.azimuth);
        tracker->SetElevation(c.elevation);
        tracker->SetRadius(c.radius);
        tracker->SetBeginOffset(c.beginOffset);
        tracker->SetFinishOffset(c.finishOffset);
        target->SetPosition(c.targetAt);
        tracker->SetTarget(target);
        const auto [look, camera] = tracker->CalculateTrackingInfo();
        ExpectNear(look, c.targetAt + c.beginOffset, c.what);
        ExpectNear(camera, c.camera, c.what);

        // The finish offset shifts the rig but not the look point, so the rig turns to look back
        // at the same spot from its shifted place.
        tracker->Tracking(true);
        ExpectNear(Rig().Position(), c.camera + c.finishOffset, c.what);
        // At radius 0 the rig sits on the look point; the direction between them has no length and
        // cannot be normalised.
        if (c.radius > 0.0f) {
            ExpectNear(Rig().Forward(), glm::normalize(look - Rig().Position()), c.what);
        }
    }
}

TEST_F(TrackerTest, WithoutTargetTheRigStays) {
    Rig().SetPosition({4, 5, 6});
    tracker->Tracking(true);
    // Covers the smooth path as well, since the tracker follows in LateUpdate by default.
    RunFrames(3);
    ExpectNear(Rig().Position(), {4, 5, 6}, "no target");
}

// The rig closes in by at most move speed x engine delta per frame, however slow battle time
// runs, and lands on its place once that is nearer.
TEST_F(TrackerTest, SmoothTrackingStepsOnEngineTime) {
    Dunvarra::Battle::TimeManager::Shared();
    RunFrame();
    // Battle time at a tenth would shrink a step to 0.035 units if the rig used it; the 0.35
    // expected below shows that it does not.
    Dunvarra::Battle::TimeManager::StartSlowMotion(999.0f, 0.1f);
    tracker->SetFinishOffset({0, 1, 0});
    tracker->SetTarget(target);
    const Vector3 orbit = tracker->CalculateTrackingInfo().second;
    // One unit short of the final place along z, with the finish offset already included so that
    // only z changes.
    const Vector3 start = orbit + Vector3(0, 0, -1.0f) + tracker->FinishOffset();
    Rig().SetPosition(start);

    RunFrame();
    ExpectNear(Rig().Position(), start + Vector3(0, 0, 0.35f), "one step of 0.1 s at 3.5 units/s");
    // The second step reaches 0.70; the 0.30 left is less than a step of 0.35, so the third lands
    // exactly.
    RunFrames(2);
    ExpectNear(Rig().Position(), start + Vector3(0, 0, 1.0f), "landed, not past");
    RunFrame();
    ExpectNear(Rig().Position(), start + Vector3(0, 0, 1.0f), "stays");
}

// The angles give the rig its rotation; only-move keeps that even when the finish offset means
// the rig no longer looks at the look point.
TEST_F(TrackerTest, OnlyMoveKeepsTheOrbitRotation) {
    tracker->SetAzimuth(30.0f);
    tracker->SetElevation(50.0f);
    tracker->SetFinishOffset({3, 0, 0});
    tracker->SetTarget(target);
    // The pitch is 90 - elevation = 40 and the yaw is the negated azimuth, -30.
    const Engine::Quaternion orbitRotation = Engine::EulerToQuaternion({40.0f, -30.0f, 0.0f});
    for (const bool immediately : {true, false}) {
        tracker->SetOnlyMove(true);
        tracker->Tracking(immediately);
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // second pass starts with the rig turned to the look point, so a single smooth call must
        // restore the orbit rotation.
        EXPECT_GT(std::abs(glm::dot(Rig().Rotation(), orbitRotation)), 0.9999f) << immediately;

        tracker->SetOnlyMove(false);
        tracker->Tracking(true);
        const Vector3 look = tracker->CalculateTrackingInfo().first;
        ExpectNear(Rig().Forward(), glm::normalize(look - Rig().Position()), "turns without only-move");
    }
}

// Each moment tracks only when chosen; the physics step moves by the physics delta.
TEST_F(TrackerTest, UpdateTimeChoosesTheMoment) {
    struct Case {
        UpdateTime time;
        float expectedStep;
    };
    // At 3.5 units a second this is 0.07 units for the physics step and 0.35 for the other two.
    const Case cases[] = {
        {UpdateTime::FixedUpdate, 0.02f * 3.5f},
        {UpdateTime::Update, 0.1f * 3.5f},
        {UpdateTime::LateUpdate, 0.1f * 3.5f},
    };
    const UpdateTime moments[] = {UpdateTime::FixedUpdate, UpdateTime::Update, UpdateTime::LateUpdate};
    tracker->SetTarget(target);
    const Vector3 orbit = tracker->CalculateTrackingInfo().second;
    for (const Case& c : cases) {
        tracker->SetUpdateTime(c.time);
        for (const UpdateTime moment : moments) {
            // Five units away is far more than one step, so landing early cannot shorten the
            // distance measured.
            const Vector3 start = orbit - Vector3(0, 0, 5.0f);
            Rig().SetPosition(start);
            // Called by hand instead of through a frame, so that one moment is seen at a time.
            // FixedUpdate must use the physics delta even when called from here.
            if (moment == UpdateTime::FixedUpdate) tracker->FixedUpdate();
            if (moment == UpdateTime::Update) tracker->Update();
            if (moment == UpdateTime::LateUpdate) tracker->LateUpdate();
            const float moved = glm::length(Rig().Position() - start);
            EXPECT_NEAR(moved, moment == c.time ? c.expectedStep : 0.0f, Near)
                << static_cast<int>(c.time) << " at " << static_cast<int>(moment);
        }
    }
}

}  // namespace
