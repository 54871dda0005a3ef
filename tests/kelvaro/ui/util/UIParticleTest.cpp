/*
 * Checks a UI graphic that draws a particle system as canvas quads, one for each live particle,
 * and also steps that system. The fixture makes particles predictable: nothing is emitted unless a
 * test calls Emit, and one frame advances the system by one step of 1/60 second. Tests set up the
 * system, emit, run a known number of frames and compare the mesh with numbers worked out from the
 * particle's age and place. The remaining tests cover the material taken from a renderer and the
 * stepping of child systems.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ParticleSystemRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/util/UIParticle.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::Util::UIParticle;
using UiTestSupport::UiFixture;

namespace {

using Sheet = ParticleSystem::TextureSheetAnimationModule;

// Motionless particles of size 20 born at the emitter, one simulation step per frame.
class UIParticleTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because Root() is used just below.
        UiFixture::SetUp();
        // With a lifetime of one second, a particle lives for 60 steps, so frame counts translate
        // directly into ages.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        rect = &MakeRect("Sparks", Root(), {540.0f, 960.0f}, {10.0f, 10.0f});
        system = &rect->GetGameObject().AddComponent<ParticleSystem>();
        // A zero rate leaves Emit as the sole source of particles, which keeps the vertex counts
        // in the tests exact.
        system->SetRateOverTime(0.0f);
        system->SetStartSpeed(0.0f);
        system->SetStartSize(20.0f);
        system->SetStartLifetime(1.0f);
        system->SetStartColor(Color::Green());
    }

    UIParticle& AddGraphic() { return rect->GetGameObject().AddComponent<UIParticle>(); }

    // Each quad owns four vertices in a row, so quad 1 starts at vertex 4. Corners are given in
    // the graphic's own space, starting at the particle's bottom-left before rotation.
    static void ExpectCorners(const VertexHelper& mesh, int quad, const std::array<Vector2, 4>& corners,
                              const char* label) {
        for (int i = 0; i < 4; ++i) {
            const Vector3& p = mesh.Vertices()[static_cast<std::size_t>(quad * 4 + i)].position;
            EXPECT_NEAR(p.x, corners[static_cast<std::size_t>(i)].x, 1e-3f) << label << ", corner " << i;
            EXPECT_NEAR(p.y, corners[static_cast<std::size_t>(i)].y, 1e-3f) << label << ", corner " << i;
        }
    }

    RectTransform* rect = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(UIParticleTest, BuildsOneQuadPerLiveParticleInItsColourAndRotation) {
    UIParticle& graphic = AddGraphic();
    system->Emit(1);
    // The start rotation applies to particles emitted from now on, so the first one stays upright.
    system->SetStartRotation(90.0f);
    system->Emit(1);
    RunFrame();
    const VertexHelper& mesh = graphic.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 8);
    // Size 20 puts the corners 10 units either side of the centre.
    ExpectCorners(mesh, 0, {{{-10.0f, -10.0f}, {-10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, -10.0f}}}, "upright");
    // Positive rotation turns clockwise: the corner at (-10, -10) moves to (-10, 10).
    ExpectCorners(mesh, 1, {{{-10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, -10.0f}, {-10.0f, -10.0f}}},
                  "a quarter turn");
    EXPECT_EQ(mesh.Vertices()[0].color, Color::Green());
    EXPECT_EQ(mesh.Vertices()[0].uv, Vector2(0.0f, 0.0f)) << "no sheet: the whole picture";
    EXPECT_EQ(mesh.Vertices()[2].uv, Vector2(1.0f, 1.0f));
    // Two triangles of three indices for each of the two quads.
    EXPECT_EQ(mesh.CurrentIndexCount(), 12);

    // Together with the first frame this makes 61 steps, one more than the particles live.
    RunFrames(60);
    EXPECT_EQ(graphic.Mesh().CurrentVertCount(), 0) << "the particles died";
}

TEST_F(UIParticleTest, TextureSheetTilesFollowTheParticlesLife) {
    struct Case {
        const char* label;
        Sheet::Animation animation;
        int rowIndex;
        ParticleSystem::MinMaxCurve frameOverTime;
        // Lower-left corner of the tile shown 1, 21 and 41 frames into a one-second life.
        std::array<Vector2, 3> tiles;
    };
    // The tile is the life fraction times the tile count, rounded down, counted along the bottom
    // row first. After 21 frames 0.35 * 4 = 1.4 gives tile 1 at (0.5, 0). A single row has two
    // tiles, so 0.35 * 2 = 0.7 is still tile 0. With the curves, 0.8 * 4 = 3.2 stays on tile 3.
    // The constant 0.5 is added to the age and wraps: at 41 frames 0.5 + 0.683 = 1.183, and 0.183
    // * 4 = 0.73 gives tile 0.
    const Case cases[] = {
        {"whole sheet, once through",
         Sheet::Animation::WholeSheet,
         0,
         Sheet{}.frameOverTime,
         {{{0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}}}},
        {"single row 1",
         Sheet::Animation::SingleRow,
         1,
         Sheet{}.frameOverTime,
         {{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}}}},
        {"lower curve first",
         Sheet::Animation::WholeSheet,
         0,
         {0.0f, AnimationCurve::Constant(0.0f, 1.0f, 0.0f), AnimationCurve::Constant(0.0f, 1.0f, 0.8f)},
         {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}}},
        {"constant: offset from the age",
         Sheet::Animation::WholeSheet,
         0,
         {0.5f, std::nullopt, std::nullopt},
         {{{0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}}}},
    };
    for (const Case& c : cases) {
        // A reference to the system's own module, so these assignments take effect directly.
        Sheet& sheet = system->TextureSheetAnimation();
        sheet.enabled = true;
        sheet.numTilesX = 2;
        sheet.numTilesY = 2;
        sheet.animation = c.animation;
        sheet.rowIndex = c.rowIndex;
        sheet.frameOverTime = c.frameOverTime;
        UIParticle& graphic = AddGraphic();
        // Drops the particle left from the previous case, which would otherwise add a second quad.
        system->Clear();
        system->Emit(1);
        int ran = 0;
        for (std::size_t sample = 0; sample < 3; ++sample) {
            const int frame = 1 + 20 * static_cast<int>(sample);
            // Runs just the frames still needed to reach the sample: 1, then 20, then 20.
            RunFrames(frame - ran);
            ran = frame;
            const VertexHelper& mesh = graphic.Mesh();
            ASSERT_EQ(mesh.CurrentVertCount(), 4) << c.label;
            const Vector2 low = c.tiles[sample];
            EXPECT_EQ(mesh.Vertices()[0].uv, low) << c.label << ", frame " << frame;
            EXPECT_EQ(mesh.Vertices()[1].uv, low + Vector2(0.0f, 0.5f)) << c.label << ", frame " << frame;
            EXPECT_EQ(mesh.Vertices()[2].uv, low + Vector2(0.5f, 0.5f)) << c.label << ", frame " << frame;
        }
        // Leaves the next case's graphic as the only enabled one on this object, so that frames
        // and particle age stay in step.
        graphic.SetEnabled(false);
    }
}

TEST_F(UIParticleTest, PositionsComeIntoTheGraphicsSpace) {
    // A world-space particle stays where it was born when the emitter moves on.
    system->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    UIParticle& graphic = AddGraphic();
    system->Emit(1);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(100.0f, 0.0f));
    RunFrame();
    // The emitter moved 100 to the right, so seen from it the particle is centred at x = -100.
    ExpectCorners(graphic.Mesh(), 0,
                  {{{-110.0f, -10.0f}, {-110.0f, 10.0f}, {-90.0f, 10.0f}, {-90.0f, -10.0f}}}, "world space");

    // A custom-space particle lives in another object's space and also stays behind.
    RectTransform& space = MakeRect("Space", Root(), {340.0f, 960.0f}, {10.0f, 10.0f});
    system->SetSimulationSpace(ParticleSystem::SimulationSpace::Custom);
    system->SetCustomSimulationSpace(&space);
    system->Clear();
    system->Emit(1);
    // The emitter is now at x = 640 and the custom space at 340, hence 300.
    EXPECT_EQ(system->Particles()[0].position, Vector3(300.0f, 0.0f, 0.0f));
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vector2(100.0f, 0.0f));
    RunFrame();
    // The particle stays at 340 + 300 = 640 while the emitter returns to 540, which leaves it 100
    // to the right.
    ExpectCorners(graphic.Mesh(), 0, {{{90.0f, -10.0f}, {90.0f, 10.0f}, {110.0f, 10.0f}, {110.0f, -10.0f}}},
                  "custom space");

    // Shape scaling takes the canvas scale out of the positions (not the sizes).
    system->SetSimulationSpace(ParticleSystem::SimulationSpace::Local);
    system->SetScalingMode(ParticleSystem::ScalingMode::Shape);
    system->SetStartSpeed(120.0f);  // upwards, 2 units per step
    system->Clear();
    system->Emit(1);
    canvas->SetScaleFactor(2.0f);
    RunFrame();
    // One step lifts the particle by 120 / 60 = 2 units, and the scale factor of 2 halves that to
    // 1. The quad keeps its full size of 20, so y runs from -9 to 11.
    ExpectCorners(graphic.Mesh(), 0, {{{-10.0f, -9.0f}, {-10.0f, 11.0f}, {10.0f, 11.0f}, {10.0f, -9.0f}}},
                  "shape scaling");
}

TEST_F(UIParticleTest, DrivesTheSystemAndTakesOverItsRenderer) {
    auto texture = std::make_shared<const Sprite>(Sprite{"Spark", {8.0f, 8.0f}});
    auto material = std::make_shared<Material>("Sparks");
    material->SetMainTexture(texture);
    auto& renderer = rect->GetGameObject().AddComponent<ParticleSystemRenderer>();
    // The material has to be in place before the graphic is added, because the takeover is checked
    // straight after that, with no frame in between.
    renderer.SetSharedMaterial(material);
    RectTransform& child = MakeRect("Embers", *rect, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& childSystem = child.GetGameObject().AddComponent<ParticleSystem>();
    childSystem.SetRateOverTime(0.0f);
    childSystem.SetStartLifetime(1.0f);
    system->SetUseUnscaledTime(true);

    UIParticle& graphic = AddGraphic();
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_EQ(graphic.GetMaterial(), material);
    EXPECT_EQ(graphic.MainSprite(), texture.get());

    // Half speed makes the two clocks differ: 30 frames use up 0.5 seconds of unscaled time but
    // only 0.25 of scaled time, which would leave 0.75.
    Time::SetTimeScale(0.5f);
    system->Emit(1);
    childSystem.Emit(1);
    RunFrames(30);
    EXPECT_NEAR(system->Particles()[0].remainingLifetime, 0.5f, 1e-4f) << "unscaled: one step per frame";
    // The child was never set to unscaled time itself, so 0.5 shows that it is advanced with its
    // parent's step.
    EXPECT_NEAR(childSystem.Particles()[0].remainingLifetime, 0.5f, 1e-4f) << "children advance with it";

    graphic.withChildren = false;
    graphic.Replay();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(childSystem.ParticleCount(), 1) << "without children only its own system restarts";
    EXPECT_FLOAT_EQ(system->PlaybackTime(), 0.0f);
    system->Emit(1);
    RunFrames(30);
    EXPECT_NEAR(system->Particles()[0].remainingLifetime, 0.5f, 1e-4f)
        << "replayed, still one step per frame";
    // Still the value from the first run; another 30 steps would have brought it down to zero.
    EXPECT_NEAR(childSystem.Particles()[0].remainingLifetime, 0.5f, 1e-4f) << "the child no longer advances";
}

TEST_F(UIParticleTest, WithoutARendererItDrawsPlainWhite) {
    // The fixture's object carries only a particle system, so there is no material or picture to
    // take over and both getters return null.
    UIParticle& graphic = AddGraphic();
    EXPECT_EQ(graphic.GetMaterial(), nullptr);
    EXPECT_EQ(graphic.MainSprite(), nullptr);
}

}  // namespace
