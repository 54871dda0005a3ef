/*
 * Draws small scenes offscreen and compares pixels of the captured picture with colours worked out
 * from the scene's own values. Two tests load the lane that BuildLane makes; the table test
 * between them builds a Stage for each case, changes it and reads the centre pixel. Scene objects
 * and RenderSettings are global state, so a change must come before the capture meant to show it,
 * and the table resets both between cases. World points are found in the picture by projecting
 * them through the camera.
 */
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "backend/sdl_gl/OffscreenFixture.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/SceneManager.h"
#include "engine/ShapeRenderer.h"
#include "engine/World.h"
#include "support/TempDirectory.h"

using namespace Engine;
using SdlGlBackend::CapturedImage;
using Pixel = std::array<std::uint8_t, 3>;

namespace {

// Within a couple of steps of 255: rasterisers round channels differently.
void ExpectPixelNear(const Pixel& actual, const Pixel& expected, const std::string& what, int tolerance = 2) {
    // EXPECT rather than ASSERT, so one wrong pixel reports its three channels together.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance) << what << " channel " << channel;
}

Pixel ToPixel(const Color& color) {
    auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

using RenderTest = TestSupport::OffscreenFixture;

// A lane like the game's, with nothing of the game in it: a long lit ground, a camera behind and
// above the start looking down it, a sun, and a blue stand-in for the player.
void BuildLane() {
    // The name goes to both the object and its material; the tests find "Ground" and "Player"
    // again by it.
    auto shape = [](const char* name, ShapeKind kind, const Vector3& position, const Vector3& size,
                    const Color& color) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<ShapeRenderer>(kind, std::make_shared<Material>(name, color)).SetSize(size);
    };
    // Centred at z 190 and 420 long, the ground runs from z -20, behind the camera, to z 400,
    // within the far plane of 600.
    shape("Ground", ShapeKind::Plane, {0.0f, 0.0f, 190.0f}, {400.0f, 0.0f, 420.0f},
          {0.42f, 0.58f, 0.33f, 1.0f});
    GameObject& eye = GameObject::Create("Main Camera");
    // Pitched 24 degrees down with half of the 60 degree field being 30, the view still reaches
    // above the horizon, so the top rows show background and the bottom rows ground.
    eye.GetTransform().SetPosition({0.0f, 7.0f, -9.0f});
    eye.GetTransform().SetEulerAngles({24.0f, 0.0f, 0.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(60.0f);
    camera.SetFarClipPlane(600.0f);
    camera.SetBackgroundColor({0.53f, 0.74f, 0.90f, 1.0f});
    GameObject& sunObject = GameObject::Create("Directional Light");
    sunObject.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    Light& light = sunObject.AddComponent<Light>(LightType::Directional);
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    RenderSettings::SetAmbientLight({0.38f, 0.40f, 0.45f, 1.0f});
    shape("Player", ShapeKind::Capsule, {0.0f, 1.0f, 0.0f}, {0.8f, 2.0f, 0.8f}, {0.25f, 0.45f, 0.85f, 1.0f});
}

// Works out the ground's lit colour from the scene's own light settings, so changing BuildLane's
// colours needs no new numbers here. The same capture then serves the projection check and the PNG
// round trip.
TEST_F(RenderTest, LaneShowsGroundBelowSkyAboveAndThePlayerWhereTheCameraProjectsIt) {
    SceneManager::RegisterScene(0, "Lane", BuildLane);
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    const CapturedImage image = RunAndCapture(3);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    // The ground faces straight up: it takes the ambient light plus the sun's share along +y.
    const Color ground =
        GameObject::Find("Ground")->GetComponent<ShapeRenderer>()->SharedMaterial()->GetColor();
    const Light& sun = *GameObject::Find("Directional Light")->GetComponent<Light>();
    // The direction points the way the light travels, hence the minus. A 50 degree pitch gives a
    // dot product of sin 50, about 0.77, which the sun's intensity then scales.
    const float facing = std::max(0.0f, glm::dot(Axis::Up, -sun.Direction())) * sun.Intensity();
    const Color ambient = RenderSettings::AmbientLight();
    const Color lit{ground.r * (ambient.r + facing * sun.GetColor().r),
                    ground.g * (ambient.g + facing * sun.GetColor().g),
                    ground.b * (ambient.b + facing * sun.GetColor().b), 1.0f};
    ExpectPixelNear(image.Pixel(270, 958), ToPixel(lit), "bottom centre");
    // The background is plain clear colour with no lighting, so no tolerance is given.
    ExpectPixelNear(image.Pixel(270, 2), ToPixel(Camera::Main()->BackgroundColor()), "top centre", 0);

    // The projection the interface uses to pin labels lands on the drawn stand-in.
    const Vector3 screen =
        Camera::Main()->WorldToScreenPoint(GameObject::Find("Player")->GetTransform().Position());
    // WorldToScreenPoint counts y up from the bottom, while image rows count down from the top.
    const Pixel player =
        image.Pixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    // Margins instead of an exact colour, as the capsule's shading varies over its curve. Ambient
    // light alone gives about 24, 46, 98, which already meets both, and the sun widens the gaps.
    EXPECT_GT(player[2], player[0] + 60);
    EXPECT_GT(player[2], player[1] + 40);

    const TestSupport::TempDirectory folder;
    const std::string path = folder.File("battle_lane.png");
    ASSERT_TRUE(SdlGlBackend::ScreenCapture::WritePng(image, path));
    int width = 0;
    int height = 0;
    int channels = 0;
    // The deleter frees the pixels even when an assertion leaves the test early. Asking for 3
    // channels gives the same tight RGB layout as the capture, so the bytes compare directly.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(path.c_str(), &width, &height, &channels, 3), &stbi_image_free);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_TRUE(std::equal(image.rgb.begin(), image.rgb.end(), decoded.get()));  // top row first, lossless
}

// One camera at the origin looking along +z at a 4 x 4 quad 5 units away, over a blue background.
struct Stage {
    // Neither pointer owns its object. They serve one case, and BuildStage makes new ones after
    // World::Reset().
    Camera* camera;
    ShapeRenderer* quad;

    // Gives the quad a material of its own, so recolouring one leaves the others alone. Unlit
    // keeps its colour independent of the lights.
    ShapeRenderer& AddQuad(const char* name, float distance, const Color& color, int layer = 0) const {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0.0f, 0.0f, distance});
        auto& renderer = object.AddComponent<ShapeRenderer>(
            ShapeKind::Quad, std::make_shared<Material>(name, color, Shading::Unlit));
        renderer.SetSize({4.0f, 4.0f, 0.0f});
        return renderer;
    }
    // With no rotation the light shines along +z, the way the camera looks, and so onto the quad's
    // visible face; a yaw of 180 lights it from behind.
    Light& AddLight(const Vector3& euler, float intensity) const {
        GameObject& object = GameObject::Create("light");
        object.GetTransform().SetEulerAngles(euler);
        Light& light = object.AddComponent<Light>();
        light.SetIntensity(intensity);
        return light;
    }
    // Leaves the shading argument out, which gives a material that responds to light, unlike the
    // unlit one from AddQuad.
    void MakeQuadLit(const Color& color) const {
        quad->SetSharedMaterial(std::make_shared<Material>("lit", color));
    }
};

// Ambient light starts black so that a lit case shows just the light it adds itself.
Stage BuildStage() {
    Stage stage{};
    stage.camera = &GameObject::Create("camera").AddComponent<Camera>();
    stage.camera->SetBackgroundColor(Color::Blue());
    stage.quad = &stage.AddQuad("red", 5.0f, Color::Red());
    RenderSettings::SetAmbientLight(Color::Black());
    return stage;
}

TEST_F(RenderTest, DrawingRulesShowAtTheCentrePixel) {
    struct Case {
        const char* what;
        std::function<void(const Stage&)> change;
        Pixel centre;
    };
    // Blue at the centre means the quad was not drawn, since blue is the background. In the
    // nearer-surface case green is added after red yet lies behind it, so depth has to decide
    // rather than creation order.
    const Case cases[] = {
        {"an unlit colour shows as it is", [](const Stage&) {}, {255, 0, 0}},
        {"no material draws magenta",
         [](const Stage& s) { s.quad->SetSharedMaterial(nullptr); },
         {255, 0, 255}},
        {"a disabled renderer is not drawn", [](const Stage& s) { s.quad->SetEnabled(false); }, {0, 0, 255}},
        {"an inactive object is not drawn",
         [](const Stage& s) { s.quad->GetGameObject().SetActive(false); },
         {0, 0, 255}},
        {"a layer outside the culling mask is not drawn",
         [](const Stage& s) {
             s.quad->GetGameObject().SetLayer(5);
             // Clears bit 5 alone, so the other layers stay visible to the camera.
             s.camera->SetCullingMask(~(1 << 5));
         },
         {0, 0, 255}},
        {"a quad turned away is culled",
         [](const Stage& s) {
             s.quad->GetTransform().SetEulerAngles({0, 180, 0});
         },
         {0, 0, 255}},
        {"the nearer of two surfaces hides the farther",
         [](const Stage& s) { s.AddQuad("green", 8, Color::Green()); },
         {255, 0, 0}},
        {"a translucent colour blends over what is behind",
         [](const Stage& s) {
             s.quad->SharedMaterial()->SetColor({1, 0, 0, 0.5f});
         },
         {128, 0, 128}},
        {"a light shining on the face adds its share",
         [](const Stage& s) {
             s.MakeQuadLit(Color::White());
             // White times half a light, facing it squarely and with black ambient, is 127.5,
             // about 128.
             s.AddLight({0, 0, 0}, 0.5f);
         },
         {128, 128, 128}},
        {"a light from behind leaves only the ambient light",
         [](const Stage& s) {
             s.MakeQuadLit(Color::White());
             s.AddLight({0, 180, 0}, 1.0f);
             // The light behind adds nothing, which leaves 0.25 * 255, about 64.
             RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.25f, 1});
         },
         {64, 64, 64}},
        {"a later camera draws over an earlier one",
         [](const Stage& s) {
             s.AddQuad("green", 8, Color::Green(), 3);
             s.camera->SetCullingMask(~(1 << 3));
             Camera& top = GameObject::Create("top").AddComponent<Camera>();
             top.SetDepth(1);
             // Clearing depth but not colour keeps the first camera's picture and lets the green
             // quad at 8 draw over the red one at 5, whose depth would otherwise hide it.
             top.SetClearFlags(CameraClearFlags::Depth);
             top.SetCullingMask(1 << 3);
         },
         {0, 255, 0}},
        {"no camera leaves the frame black", [](const Stage& s) { s.camera->SetEnabled(false); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Stage stage = BuildStage();
        c.change(stage);
        const CapturedImage image = RunAndCapture(1);
        ExpectPixelNear(image.Pixel(image.width / 2, image.height / 2), c.centre, c.what);
        // Both resets are needed: the first removes the case's objects, the second undoes the
        // ambient light, which does not belong to an object. The stage's pointers must not be used
        // after this.
        World::Reset();
        RenderSettings::Reset();
    }
}

}  // namespace

namespace {

// Sums as int, from 0 to 765, so three bytes cannot wrap.
int Brightness(const Pixel& p) {
    return p[0] + p[1] + p[2];
}

// The lane under a scene look: a gradient sky, the player's shadow on the ground where the sun
// throws it, haze on the far ground; and none of the shadow at low quality.
TEST_F(RenderTest, TheSceneLookAddsSkyShadowAndHazeAndLowQualityDropsTheShadow) {
    SceneManager::RegisterScene(0, "Lane", BuildLane);
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    // Taken before the look is set, as the baseline for the comparisons below.
    const CapturedImage plain = RunAndCapture(1);

    SceneLook look;
    look.ground = true;
    look.skyGradient = true;
    look.skyTop = {0.1f, 0.2f, 0.6f, 1.0f};
    look.shadows = true;
    look.fog = true;
    look.fogColor = Color::White();
    look.fogStart = 60.0f;
    look.fogEnd = 200.0f;
    RenderSettings::SetLook(look);
    const CapturedImage styled = RunAndCapture(1);

    const Camera& camera = *Camera::Main();
    auto pixelAt = [&](const CapturedImage& image, const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return image.Pixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    };
    // Near the top of the stand-in, thrown along the light onto the ground (clear of the body).
    const Vector3 sunward =
        glm::normalize(GameObject::Find("Directional Light")->GetComponent<Light>()->Direction());
    // Follows the light from height 1.8 down to y 0. The point lands 1.8 / tan 50, about 1.5
    // units, from the capsule's axis, well outside its 0.4 radius. It is also much nearer the
    // camera than fogStart, so haze does not brighten it.
    const Vector3 shadow = Vector3{0.0f, 1.8f, 0.0f} - sunward * (1.8f / sunward.y);
    EXPECT_LT(Brightness(pixelAt(styled, shadow)), Brightness(pixelAt(plain, shadow)) - 60) << "the shadow";
    ExpectPixelNear(styled.Pixel(270, 2), ToPixel(look.skyTop), "the top of the sky", 12);
    // About 159 units from the camera, between fogStart and fogEnd, so the white fog brightens it.
    const Vector3 far{0.0f, 0.0f, 150.0f};
    EXPECT_GT(Brightness(pixelAt(styled, far)), Brightness(pixelAt(plain, far)) + 60) << "the haze";

    // The look stays set and just the quality changes, so the ground here must return to its plain
    // colour.
    RenderSettings::SetQuality(RenderQuality::Low);
    const CapturedImage low = RunAndCapture(1);
    ExpectPixelNear(pixelAt(low, shadow), pixelAt(plain, shadow), "no shadow at low quality", 3);
}

}  // namespace
