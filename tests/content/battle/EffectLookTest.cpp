/*
 * Checks how EffectLook animates the parts of a battle effect over its life. Effects come from the
 * registered combat templates; the tests either set a moment directly with ShowAt or let RunFrames
 * advance the clock, then read a part's scale and its material's alpha. They cover fading,
 * restarting on reactivation, stopping with battle time, independence of copies, and frames that
 * are not drawn.
 */
#include <gtest/gtest.h>

#include "content/battle/CombatTemplates.h"
#include "content/battle/EffectLook.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "support/FrameFixture.h"

using Content::Battle::EffectLook;
using Content::Battle::LookMotion;
using Content::Battle::LookPart;

namespace {

class EffectLookTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override { Content::Battle::RegisterCombatTemplates(); }

    /// The first part of the effect that moves by `motion`.
    static const LookPart& PartOf(const EffectLook& look, LookMotion motion) {
        for (const LookPart& part : look.Parts())
            if (part.motion == motion) return part;
        // ADD_FAILURE records the problem without leaving the function, so a valid reference must
        // still be returned. The first part serves, which requires the look to have at least one.
        ADD_FAILURE() << "no part of that motion";
        return look.Parts().front();
    }
};

TEST_F(EffectLookTest, AShockRingSpreadsAndFadesOverItsLifeAndStartsOverWhenTakenAgain) {
    Engine::GameObject* effect = Engine::Templates::Instantiate("Prefabs/Effects/FX_hit_10");
    ASSERT_NE(effect, nullptr);
    auto* look = effect->GetComponent<EffectLook>();
    ASSERT_NE(look, nullptr);
    const LookPart& ring = PartOf(*look, LookMotion::Grow);
    // Fetches the material on each call, so it gives the alpha of that moment, not of its
    // creation.
    const auto alpha = [&] { return ring.shape->SharedMaterial()->GetColor().a; };

    // Taken before anything moves the look; the replay at the end must return to exactly this
    // pose.
    const float startScale = ring.transform->LocalScale().x;
    const float startAlpha = alpha();
    look->ShowAt(look->LifeTime() * 0.5f);
    EXPECT_GT(ring.transform->LocalScale().x, startScale * 1.5f);
    EXPECT_LT(alpha(), startAlpha);
    look->ShowAt(look->LifeTime());
    EXPECT_NEAR(alpha(), 0.0f, 1e-4f);

    // Back to its pool and out again: the play starts from the beginning.
    effect->SetActive(false);
    effect->SetActive(true);
    // No frame runs after the reactivation, so the activation itself must reset both the time and
    // the pose.
    EXPECT_FLOAT_EQ(look->Elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(ring.transform->LocalScale().x, startScale);
    EXPECT_FLOAT_EQ(alpha(), startAlpha);
}

TEST_F(EffectLookTest, PlaysOnBattleTimeSoAStopMotionFreezesIt) {
    Engine::GameObject* effect = Engine::Templates::Instantiate("Prefabs/Effects/FX_Hit_Pistol");
    ASSERT_NE(effect, nullptr);
    auto* look = effect->GetComponent<EffectLook>();
    RunFrames(6);
    // Six frames make 0.1 s, so a frame lasts 1/60 s.
    EXPECT_NEAR(look->Elapsed(), 0.1f, 1e-3f);
    // The stop is far longer than the six frames that follow, so it cannot run out while they are
    // counted.
    Dunvarra::Battle::TimeManager::StartStopMotion(10.0f);
    RunFrames(6);
    EXPECT_NEAR(look->Elapsed(), 0.1f, 1e-3f);
}

TEST_F(EffectLookTest, TwoCopiesOfAnEffectFadeApart) {
    Engine::GameObject* first = Engine::Templates::Instantiate("Prefabs/Effects/FX_hit_10");
    Engine::GameObject* second = Engine::Templates::Instantiate("Prefabs/Effects/FX_hit_10");
    auto& a = *first->GetComponent<EffectLook>();
    auto& b = *second->GetComponent<EffectLook>();
    a.ShowAt(a.LifeTime() * 0.9f);
    // Shown second on purpose: if the copies shared one material, this call would overwrite the
    // faded alpha of the first, and the two values below would be equal.
    b.ShowAt(0.0f);
    EXPECT_LT(PartOf(a, LookMotion::Grow).shape->SharedMaterial()->GetColor().a,
              PartOf(b, LookMotion::Grow).shape->SharedMaterial()->GetColor().a);
}

// A run that draws nothing only counts the time; the first drawn frame shows the pose a drawn run
// would show, also for a look that played out meanwhile.
TEST_F(EffectLookTest, UndrawnFramesOnlyCountTimeAndTheFirstDrawnFrameCatchesUp) {
    // Three frames end in the middle of the effect; 120 frames are 2 s and outlast it.
    for (const int undrawnFrames : {3, 120}) {
        Engine::GameObject* played = Engine::Templates::Instantiate("Prefabs/Effects/FX_hit_10");
        Engine::GameObject* reference = Engine::Templates::Instantiate("Prefabs/Effects/FX_hit_10");
        auto& look = *played->GetComponent<EffectLook>();
        const LookPart& ring = PartOf(look, LookMotion::Grow);
        const Engine::Vector3 startScale = ring.transform->LocalScale();
        const float startAlpha = ring.shape->SharedMaterial()->GetColor().a;

        Engine::Application::SetFramesDrawn(false);
        RunFrames(undrawnFrames);
        EXPECT_GT(look.Elapsed(), 0.0f);
        // Exact equality, because an undrawn frame must not touch the pose at all.
        EXPECT_EQ(ring.transform->LocalScale(), startScale) << undrawnFrames;
        EXPECT_EQ(ring.shape->SharedMaterial()->GetColor().a, startAlpha) << undrawnFrames;

        // Also leaves drawing switched on for the next pass and for later tests.
        Engine::Application::SetFramesDrawn(true);
        RunFrames(1);
        auto& shown = *reference->GetComponent<EffectLook>();
        // The drawn frame adds its own time too, so the reference is posed at the time read after
        // it: four frames in the first pass, not three.
        shown.ShowAt(look.Elapsed());
        const LookPart& shownRing = PartOf(shown, LookMotion::Grow);
        EXPECT_EQ(ring.transform->LocalScale(), shownRing.transform->LocalScale()) << undrawnFrames;
        EXPECT_EQ(ring.shape->SharedMaterial()->GetColor(), shownRing.shape->SharedMaterial()->GetColor())
            << undrawnFrames;
        // Without this the comparison would also hold if neither ring had left its starting pose.
        EXPECT_NE(ring.transform->LocalScale(), startScale) << undrawnFrames;
    }
}

}  // namespace
