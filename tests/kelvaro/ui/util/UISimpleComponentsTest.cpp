/*
 * Runs three small UI behaviours frame by frame and compares the resulting transforms with values
 * worked out by hand. The rotation and the pulse follow elapsed time, so their tests depend on how
 * many frames have run. The rect match scaler acts once at Start, so its mode is set before the
 * first frame runs. The last test gives that scaler objects it cannot fit and expects a single
 * logged error and an untouched scale.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/util/UISimpleRectMatchScaler.h"
#include "kelvaro/ui/util/UISimpleRotation.h"
#include "kelvaro/ui/util/UISimpleScaler.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Kelvaro::UI::Util;
using UiTestSupport::UiFixture;

namespace {

using UISimpleComponentsTest = UiFixture;

TEST_F(UISimpleComponentsTest, RotationSpinsAboutTheViewAxisAndWrapsItsAngle) {
    struct Case {
        float speed;
        float degreesAfterOneSecond;  // within [0, 360]
    };
    // Sixty frames make one second, so each speed is also the number of degrees turned. -90 ends
    // at the same direction as 270, and 400 at 400 - 360 = 40.
    for (const Case& c : {Case{90.0f, 90.0f}, Case{-90.0f, 270.0f}, Case{400.0f, 40.0f}}) {
        auto& spinner = MakeWidget<UISimpleRotation>("Spinner", Root(), {540.0f, 960.0f}, {50.0f, 50.0f});
        spinner.SetRotationSpeed(c.speed);
        RunFrames(60);
        // Turning the x axis and comparing it with (cos, sin, 0) checks the direction of the spin
        // as well as its size; z near 0 shows that the turn is about z.
        const Vector3 right = spinner.GetTransform().LocalRotation() * Vector3(1.0f, 0.0f, 0.0f);
        const float radians = c.degreesAfterOneSecond * Deg2Rad;
        EXPECT_NEAR(right.x, std::cos(radians), 1e-3f) << "speed " << c.speed;
        EXPECT_NEAR(right.y, std::sin(radians), 1e-3f) << "speed " << c.speed;
        EXPECT_NEAR(right.z, 0.0f, 1e-6f);
        // Spinners of earlier cases stay under the root, so each is switched off before the next
        // case runs its frames.
        spinner.GetGameObject().SetActive(false);
    }
}

TEST_F(UISimpleComponentsTest, ScalerPulsesTheStartingScaleAlongItsCurveAndRepeats) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    RectTransform& rect = MakeRect("Pulse", Root(), {540.0f, 960.0f}, {50.0f, 50.0f});
    // A starting scale other than 1 shows that the pulse multiplies the scale the object had
    // instead of replacing it.
    rect.SetLocalScale(Vector3(2.0f));
    auto& scaler = rect.GetGameObject().AddComponent<UISimpleScaler>();
    scaler.SetScaleCurve(curve);
    scaler.SetMinScale(1.0f);
    scaler.SetMaxScale(1.5f);
    scaler.SetScalingDuration(0.5f);
    // The frame's scale uses the time before it: frame n shows (n - 1) / 60 s into the pulse.
    struct Sample {
        int frame;
        float pulseSeconds;
    };
    int ran = 0;
    // Frame 16 is 15 / 60 = 0.25 s in, half of the 0.5 s pulse: the curve gives 0.5, the factor is
    // 1.25 and the scale 2.5. Frame 46 is 0.75 s in, which is 0.25 s into the second pulse, so it
    // must match frame 16; frame 55 matches frame 25 in the same way.
    for (const Sample& s :
         {Sample{1, 0.0f}, Sample{16, 0.25f}, Sample{25, 0.4f}, Sample{46, 0.25f}, Sample{55, 0.4f}}) {
        // Frame numbers count from the start of the test, so just the difference from the last
        // sample is run.
        RunFrames(s.frame - ran);
        ran = s.frame;
        const float factor = 1.0f + 0.5f * curve.Evaluate(s.pulseSeconds / 0.5f);
        EXPECT_NEAR(rect.LocalScale().x, 2.0f * factor, 1e-4f) << "frame " << s.frame;
        EXPECT_EQ(rect.LocalScale().x, rect.LocalScale().z);
    }

    auto& still = MakeRect("Still", Root(), {0.0f, 0.0f}, {50.0f, 50.0f})
                      .GetGameObject()
                      .AddComponent<UISimpleScaler>();
    RunFrames(10);
    EXPECT_EQ(still.GetTransform().LocalScale(), Vector3(1.0f)) << "no curve, no pulse";
}

TEST_F(UISimpleComponentsTest, RectMatchScalerFitsTheParentOnceAtStart) {
    struct Case {
        EMatchMode mode;
        Vector2 size;  // under a 100 x 100 parent
        float scale;
    };
    // The scale is parent size over own size. For 50 x 25, Expand has 100 / 50 = 2 and 100 / 25 =
    // 4 to choose from and takes 2. Width and Height look at one axis, even where the other then
    // overflows. Mode 7 is no match mode and leaves the scale at 1, although 50 x 50 would fit at
    // 2.
    const Case cases[] = {
        {EMatchMode::Expand, {100.0f, 200.0f}, 0.5f},  // height overshoots more
        {EMatchMode::Expand, {200.0f, 100.0f}, 0.5f},  // width overshoots more
        {EMatchMode::Expand, {50.0f, 25.0f}, 2.0f},    // short both ways: matches the smaller shortfall
        {EMatchMode::Width, {50.0f, 400.0f}, 2.0f},         {EMatchMode::Height, {400.0f, 25.0f}, 4.0f},
        {static_cast<EMatchMode>(7), {50.0f, 50.0f}, 1.0f},
    };
    RectTransform& parent = MakeRect("Parent", Root(), {540.0f, 960.0f}, {100.0f, 100.0f});
    for (const Case& c : cases) {
        RectTransform& rect = MakeRect("Fit", parent, {0.0f, 0.0f}, c.size);
        rect.GetGameObject().AddComponent<UISimpleRectMatchScaler>().SetMatchMode(c.mode);
        RunFrame();
        EXPECT_EQ(rect.LocalScale(), Vector3(c.scale))
            << "mode " << static_cast<int>(c.mode) << ", " << c.size.x << " x " << c.size.y;
        // A second fit would now give a third of the first scale, so an unchanged scale shows that
        // later frames do not fit again.
        rect.SetSizeDelta(c.size * 3.0f);
        RunFrame();
        EXPECT_EQ(rect.LocalScale(), Vector3(c.scale)) << "only at start";
    }
}

TEST_F(UISimpleComponentsTest, RectMatchScalerWithoutRectanglesLogsAndLeavesTheScale) {
    TestSupport::LogCapture log;
    GameObject& plainParent = GameObject::Create("PlainParent");
    struct Case {
        const char* name;
        Transform* parent;
        bool rect;
        const char* problem;
    };
    // Each row breaks one requirement: a parent, a RectTransform on that parent, and a
    // RectTransform on the object itself.
    const Case cases[] = {
        {"Orphan", nullptr, true, "no parent"},
        {"UnderPlain", &plainParent.GetTransform(), true, "the parent has no RectTransform"},
        {"Plain", &Root(), false, "no RectTransform"},
    };
    for (const Case& c : cases) {
        GameObject& object =
            c.rect ? RectTransform::CreateObject(c.name, c.parent) : GameObject::Create(c.name, c.parent);
        // 3 differs from the default scale of 1, so a reset to the default would be noticed as
        // well.
        object.GetTransform().SetLocalScale(Vector3(3.0f));
        object.AddComponent<UISimpleRectMatchScaler>();
        // Clearing just before the frame leaves the errors of this Start alone in the log, and the
        // comparison below then demands exactly one.
        log.Clear();
        RunFrame();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string("[UISimpleRectMatchScaler.Start] ") +
                                                         c.problem + ": " + c.name});
        EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(3.0f)) << c.name;
    }
}

}  // namespace
