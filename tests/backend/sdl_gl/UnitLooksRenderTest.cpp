/*
 * Draws each unit look through the SDL OpenGL backend and checks that two kinds can be told apart
 * from the battle camera. The fixture sets up one camera, one sun and one ambient light, so the
 * looks share the same view and lighting. Draw puts a single look into that scene, captures the
 * picture and reduces it to a pixel count and an average colour. The test then compares these
 * results pair by pair.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl_gl/OffscreenFixture.h"
#include "content/battle/UnitLooks.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/Transform.h"

using namespace Content::Battle;

namespace {

// Has to equal the camera's background colour set in SetUp, because Draw tells the unit from the
// empty picture by comparing pixels with it.
constexpr std::array<std::uint8_t, 3> Backdrop{0, 0, 0};

/// What a kind looks like from the battle camera's side: how much of the picture it covers and
/// its average colour there.
struct Silhouette {
    std::string key;
    int area = 0;
    std::array<double, 3> colour{};
};

class UnitLooksRenderTest : public TestSupport::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        Engine::GameObject& eye = Engine::GameObject::Create("Main Camera");
        eye.GetTransform().SetPosition({0.0f, 6.0f, -9.0f});
        eye.GetTransform().SetEulerAngles({28.0f, 0.0f, 0.0f});
        Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
        camera.SetMain(true);
        camera.SetFieldOfView(40.0f);
        camera.SetBackgroundColor(Engine::Color::Black());
        Engine::GameObject& sun = Engine::GameObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<Engine::Light>(Engine::LightType::Directional);
        Engine::RenderSettings::SetAmbientLight({0.38f, 0.40f, 0.45f, 1.0f});
        RegisterUnitControllers();
    }

    Silhouette Draw(const UnitLook& look) {
        const UnitSkinBuild skin = BuildUnitSkin(look, nullptr);
        skin.skin->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera, as enemies do
        const SdlGlBackend::CapturedImage image = RunAndCapture(2);
        // The skin must be gone before the next look is drawn, or two units would share one
        // picture and mix their area and colour.
        Engine::DestroyImmediate(skin.skin);
        Silhouette silhouette{std::string(look.key)};
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const auto pixel = image.Pixel(x, y);
                if (pixel == Backdrop) continue;
                ++silhouette.area;
                for (int c = 0; c < 3; ++c)
                    silhouette.colour[c] += pixel[c] / 255.0;
            }
        // Turns the sums into averages between 0 and 1. If nothing was drawn they stay at zero
        // instead of being divided by zero.
        if (silhouette.area > 0)
            for (double& c : silhouette.colour)
                c /= silhouette.area;
        return silhouette;
    }
};

double ColourDistance(const Silhouette& a, const Silhouette& b) {
    double sum = 0.0;
    for (int c = 0; c < 3; ++c)
        sum += (a.colour[c] - b.colour[c]) * (a.colour[c] - b.colour[c]);
    return std::sqrt(sum);
}

// Every two kinds differ at a glance: in colour, or in size by half again. (The rank trims, a
// crown or an ally ring, come on top of this.)
TEST_F(UnitLooksRenderTest, EveryTwoKindsDifferInColourOrSize) {
    std::vector<Silhouette> kinds;
    for (const UnitLook& look : UnitLooks()) {
        kinds.push_back(Draw(look));
        EXPECT_GT(kinds.back().area, 500) << look.key << " is drawn";
    }
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            // Larger area over smaller, so the order of the pair does not matter: 900 and 600
            // pixels give 1.5 either way, which is not yet enough without a colour difference. The
            // max with 1 keeps an empty silhouette from dividing by zero.
            const double sizeRatio = static_cast<double>(std::max(kinds[i].area, kinds[j].area)) /
                                     std::max(1, std::min(kinds[i].area, kinds[j].area));
            EXPECT_TRUE(ColourDistance(kinds[i], kinds[j]) > 0.08 || sizeRatio > 1.5)
                << kinds[i].key << " and " << kinds[j].key << " look alike: colour distance "
                << ColourDistance(kinds[i], kinds[j]) << ", size ratio " << sizeRatio;
        }
}

}  // namespace
