/*
 * Checks a camera's mapping between world points and screen pixels in both directions, for
 * perspective and orthographic views, and the choice and order of cameras. Expected pixels are
 * worked out by hand where possible; elsewhere one route is checked against another, such as ray
 * against projection or matrix against projection. The fixture fixes the screen size before each
 * test, and cameras read that shared size, so pixel results depend on it as well as on the
 * camera's own settings.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

using namespace Engine;

namespace {

// Compares each component on its own, so a failure shows which axis is off and for which labelled
// case.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A 1000 x 500 screen (aspect 2) keeps the expected pixels easy to work out by hand.
class CameraTest : public testing::Test {
protected:
    // Runs before each test, so a size set by one test does not reach the next.
    void SetUp() override { UI::Screen::SetSize(1000, 500); }

    // With zero angles the camera looks along +z, with +x to the right and +y up. The game object
    // holds the component, so the returned reference is good only while that object lives.
    Camera& MakeCamera(const char* name, const Vector3& position = Vector3(0.0f),
                       const Vector3& euler = Vector3(0.0f)) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldToScreenPointMatchesHandWorkedPixels) {
    struct Case {
        const char* what;
        CameraProjection projection;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
        Vector3 screen;  // pixels from the bottom-left corner, z = depth
    };
    // Perspective cases use a 90 degree field of view: at depth d the view is 4d wide, 2d high.
    // Orthographic cases use size 5: the view is 20 wide and 10 high at every depth.
    const Case cases[] = {
        {"centre", CameraProjection::Perspective, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {500, 250, 10}},
        {"top right corner",
         CameraProjection::Perspective,
         {0, 0, 0},
         {0, 0, 0},
         {20, 10, 10},
         {1000, 500, 10}},
        {"lower left quarter",
         CameraProjection::Perspective,
         {0, 0, 0},
         {0, 0, 0},
         {-10, -5, 10},
         {250, 125, 10}},
        {"behind the camera",
         CameraProjection::Perspective,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, -5},
         {500, 250, -5}},
        {"behind, mirrored",
         CameraProjection::Perspective,
         {0, 0, 0},
         {0, 0, 0},
         {-10, 0, -10},
         {750, 250, -10}},
        {"moved camera", CameraProjection::Perspective, {3, 4, 5}, {0, 0, 0}, {3, 4, 15}, {500, 250, 10}},
        // Yaw 90 looks along +x; the picture's right is then -z.
        {"yawed camera", CameraProjection::Perspective, {0, 0, 0}, {0, 90, 0}, {10, 0, -10}, {750, 250, 10}},
        // Pitch 90 looks straight down; the picture's up is then +z.
        {"looking down", CameraProjection::Perspective, {0, 10, 0}, {90, 0, 0}, {0, 0, 5}, {500, 375, 10}},
        {"ortho corner", CameraProjection::Orthographic, {0, 0, 0}, {0, 0, 0}, {10, 5, 3}, {1000, 500, 3}},
        {"ortho ignores depth",
         CameraProjection::Orthographic,
         {0, 0, 0},
         {0, 0, 0},
         {-5, 0, 100},
         {250, 250, 100}},
        {"ortho yawed", CameraProjection::Orthographic, {0, 0, 0}, {0, 90, 0}, {7, 2.5f, -5}, {750, 375, 7}},
    };
    // For the lower left quarter, depth 10 gives a view 40 wide and 20 high, so x = 500 - 10/40 *
    // 1000 = 250 and y = 250 - 5/20 * 500 = 125. Behind the camera the division by a negative
    // depth flips the sign: -10 / -10 puts the mirrored point right of centre, at 750.
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(c.what, c.position, c.euler);
        camera.SetProjection(c.projection);
        // The angle is vertical: tan(45°) is 1, so half the height equals the depth, and aspect 2
        // doubles that for half the width.
        camera.SetFieldOfView(90.0f);
        camera.SetOrthographicSize(5.0f);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f, c.what);
        // The depth in z makes the mapping reversible, also for negative depths. The tolerance is
        // in world units here and in pixels on the line before.
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f, std::string(c.what) + " (back)");
    }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndProjectsBackToItsPixel) {
    const Vector2 pixels[] = {{0, 0}, {1000, 500}, {500, 250}, {123, 456}, {999, 1}};
    for (const CameraProjection projection :
         {CameraProjection::Perspective, CameraProjection::Orthographic}) {
        // An off-centre position and a turn about all three axes keep a swapped axis or a wrong
        // rotation order from cancelling out.
        Camera& camera = MakeCamera("rig", {2, 7, -9}, {22, 15, 3});
        camera.SetProjection(projection);
        camera.SetNearClipPlane(0.5f);
        for (const Vector2& pixel : pixels) {
            const std::string what = std::to_string(pixel.x) + "," + std::to_string(pixel.y);
            const Ray ray = camera.ScreenPointToRay(pixel);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << what;
            // The origin must show the pixel it was made from at a depth equal to the near
            // distance, 0.5.
            ExpectNear(camera.WorldToScreenPoint(ray.origin), {pixel, 0.5f}, 1e-2f, what + " origin");
            // A second point along the ray fixes its direction. Its depth is not compared, because
            // a slanted perspective ray gains less depth than the distance travelled.
            const Vector3 far = camera.WorldToScreenPoint(ray.GetPoint(40.0f));
            EXPECT_NEAR(far.x, pixel.x, 1e-2f) << what;
            EXPECT_NEAR(far.y, pixel.y, 1e-2f) << what;
            // Orthographic rays are parallel to the view direction whatever the pixel; perspective
            // rays fan out, so this holds for one projection only.
            if (projection == CameraProjection::Orthographic) {
                ExpectNear(ray.direction, camera.GetTransform().Forward(), 1e-5f, what + " ortho direction");
            }
        }
    }
}

// The renderer draws with the matrices and the interface pins labels with the projection; both
// must put a point on the same pixel.
TEST_F(CameraTest, MatricesAgreeWithTheProjectionFunctions) {
    // These are in the camera's own space, where z is the distance ahead. They must lie between
    // the default clip planes for the depth checks below to hold; the last, at 0.6, is the
    // closest.
    const Vector3 points[] = {{0, 0, 4}, {1.5f, -2, 12}, {-6, 3, 30}, {0.2f, 0.1f, 0.6f}};
    for (const CameraProjection projection :
         {CameraProjection::Perspective, CameraProjection::Orthographic}) {
        Camera& camera = MakeCamera("rig", {0.5f, 1, -2}, {10, -20, 0});
        camera.SetProjection(projection);
        // Vectors multiply on the right, so the world-to-camera matrix acts first and the
        // projection second.
        const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        for (const Vector3& local : points) {
            const Vector3 world = camera.GetTransform().TransformPoint(local);
            const Vector4 clip = viewProjection * Vector4(world, 1.0f);
            const Vector3 ndc = Vector3(clip) / clip.w;
            const Vector3 expected = camera.WorldToScreenPoint(world);
            const std::string what = std::to_string(local.z);
            // Maps -1..1 onto 0..1000 across and, with 250, onto 0..500 up, counted from the
            // bottom-left corner.
            EXPECT_NEAR((ndc.x + 1.0f) * 500.0f, expected.x, 1e-2f) << what;
            EXPECT_NEAR((ndc.y + 1.0f) * 250.0f, expected.y, 1e-2f) << what;
            EXPECT_GT(ndc.z, -1.0f) << what;
            EXPECT_LT(ndc.z, 1.0f) << what;
            // Perspective carries the view depth in w for the later divide. An orthographic matrix
            // leaves w at 1, so there is nothing to compare.
            if (projection == CameraProjection::Perspective) {
                EXPECT_NEAR(clip.w, expected.z, 1e-3f) << what;
            }
        }
    }
}

TEST_F(CameraTest, MainIsTheFirstMarkedCameraThatIsOnAndAllCamerasGoByDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& hud = MakeCamera("hud");
    hud.SetDepth(5.0f);
    EXPECT_EQ(Camera::Main(), nullptr);  // unmarked cameras are never main
    Camera& first = MakeCamera("first");
    Camera& second = MakeCamera("second");
    first.SetMain(true);
    second.SetMain(true);
    // A lower depth puts this camera earlier in the drawing order but must not make it main; the
    // first marked one stays.
    second.SetDepth(-1.0f);
    EXPECT_EQ(Camera::Main(), &first);
    // A camera can be off in two ways, by its own switch or through its inactive object, and the
    // main role must pass on in both.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&second, &hud}));
    first.GetGameObject().SetActive(true);
    // The order is ascending depth: -1, then the untouched default, then 5. The reactivated camera
    // returns to its sorted place and not to the end.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&second, &first, &hud}));
    // Takes effect at once, so the reference to this camera must not be used afterwards.
    DestroyImmediate(&first.GetGameObject());
    EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, PixelSizeFollowsTheScreenSize) {
    Camera& camera = MakeCamera("camera");
    EXPECT_EQ(camera.PixelWidth(), 1000);
    EXPECT_EQ(camera.PixelHeight(), 500);
    // Zero and negative sizes are raised to 1, which keeps a ratio of width to height from
    // dividing by zero.
    UI::Screen::SetSize(0, -3);
    EXPECT_EQ(Camera::ScreenSize(), Vector2Int(1, 1));
    UI::Screen::Reset();
    EXPECT_EQ(Camera::ScreenSize(), Vector2Int(1080, 1920));
    // The existing camera reports the new ratio, 0.5625, so the aspect follows the current screen
    // and is not fixed at creation.
    EXPECT_NEAR(camera.Aspect(), 1080.0f / 1920.0f, 1e-6f);
}

}  // namespace
