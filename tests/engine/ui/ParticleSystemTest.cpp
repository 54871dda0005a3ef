/*
 * Drives a particle system frame by frame and checks it both through its own particle list and
 * through the mesh a small test renderer builds from that list. The fixture puts both components
 * on one object and stops and clears the system, so the particles counted are those the test
 * itself asks for. Each test then emits or plays, runs frames of a sixtieth of a second and
 * compares counts, motion and vertices.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleSystem.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// The smallest interface particle renderer: one quad per live particle, in its colour.
class ParticleQuads final : public Graphic {
public:
    // Particles move each frame without the graphic being told, so the mesh is marked stale every
    // frame; otherwise the vertex counts would stay at an earlier frame's state.
    void LateUpdate() override { SetVerticesDirty(); }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override {
        const auto* system = GetGameObject().GetComponent<ParticleSystem>();
        if (system == nullptr) return;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            const float h = p.size * 0.5f;
            mesh.AddUIVertexQuad({UIVertex{p.position + Vector3(-h, -h, 0.0f), p.color, {0.0f, 0.0f}},
                                  UIVertex{p.position + Vector3(-h, h, 0.0f), p.color, {0.0f, 1.0f}},
                                  UIVertex{p.position + Vector3(h, h, 0.0f), p.color, {1.0f, 1.0f}},
                                  UIVertex{p.position + Vector3(h, -h, 0.0f), p.color, {1.0f, 0.0f}}});
        }
    }
};

class ParticleSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& rect = MakeRect("Sparks", Root(), {540.0f, 960.0f}, {10.0f, 10.0f});
        system = &rect.GetGameObject().AddComponent<ParticleSystem>();
        system->Stop();
        system->Clear();
        system->SetStartLifetime(1.0f);
        system->SetStartSpeed(120.0f);
        system->SetStartSize({8.0f, 12.0f});
        system->SetStartColor(Color::Yellow());
        quads = &rect.GetGameObject().AddComponent<ParticleQuads>();
    }

    ParticleSystem* system = nullptr;
    ParticleQuads* quads = nullptr;
};

// Launched at 120 and pulled by 600 per second squared, a particle has lost its upward speed after
// at most 0.2 seconds, or 12 frames, so after 31 frames it must be falling.
TEST_F(ParticleSystemTest, EmittedParticlesFlyFallAndDie) {
    system->SetGravity({0.0f, -600.0f, 0.0f});
    system->Emit(3);
    system->Play();
    system->Stop();  // no more than the burst
    RunFrame();
    ASSERT_EQ(quads->Mesh().CurrentVertCount(), 3 * 4);
    EXPECT_EQ(quads->Mesh().Vertices()[0].color, Color::Yellow());
    for (const ParticleSystem::Particle& p : system->Particles()) {
        EXPECT_GE(p.size, 8.0f);
        EXPECT_LE(p.size, 12.0f);
        EXPECT_GT(p.position.y, 0.0f) << "launched upwards";
    }
    RunFrames(30);
    EXPECT_LT(system->Particles()[0].velocity.y, 0.0f) << "gravity turns them";
    // This makes 62 frames in all, just past the lifetime of one second.
    RunFrames(31);
    EXPECT_EQ(system->ParticleCount(), 0) << "gone after their lifetime";
    EXPECT_EQ(quads->Mesh().CurrentVertCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeUpToTheLimitAndSimulateDrivesAPausedSystem) {
    system->SetRateOverTime(30.0f);
    // Ten seconds outlast the two seconds run here, so no death disturbs the counts.
    system->SetStartLifetime(10.0f);
    system->Play();
    RunFrames(60);
    EXPECT_NEAR(system->ParticleCount(), 30, 1);
    // Another second at 30 per second would give 60; the limit holds it at 40.
    system->SetMaxParticles(40);
    RunFrames(60);
    EXPECT_EQ(system->ParticleCount(), 40);

    // A restart drops the 40 particles, and half a second at 30 per second gives 15. Without a
    // restart, the second call adds 15 more to those.
    system->Simulate(0.5f, ParticleSystem::Children::Include, ParticleSystem::Restart::Yes);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    RunFrames(10);
    EXPECT_NEAR(system->ParticleCount(), 15, 1) << "paused systems only move when simulated";
    system->Simulate(0.5f, ParticleSystem::Children::Include, ParticleSystem::Restart::No);
    EXPECT_NEAR(system->ParticleCount(), 30, 1);
}

}  // namespace
