/*
 * Plays animation clips on freshly built unit skins and measures how far the body parts move. In
 * each test the controllers are registered first, then a skin is built, a state is played on its
 * Animator, and every Advance is followed by SkinPosePlayer::ApplyPose before any transform is
 * read. The first test samples a full pass of each motion for every unit look. The other two swap
 * clips through an AnimatorOverrideController and check that the body follows the new clip
 * although the state keeps its name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/battle/SkinPose.h"
#include "content/battle/UnitLooks.h"
#include "content/battle/UnitRig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "support/LogCapture.h"

using namespace Content::Battle;
using Engine::Vector3;

namespace {

// Walking plays on the first layer and the other listed motions on the second; both layers have an
// Idle state.
constexpr int MoveLayer = 0;
constexpr int StateLayer = 1;
constexpr std::string_view RigParts[] = {Rig::Root, Rig::Hip,  Rig::Head, Rig::ArmL,
                                         Rig::ArmR, Rig::LegL, Rig::LegR};

// A part's pose as built. The pointer does not own the part, so the skin must outlive the list,
// while position and rotation are copies that later poses cannot change.
struct Rest {
    const Engine::Transform* part;
    Vector3 position;
    Engine::Quaternion rotation;
};

/// How far the rig has moved from where it was built: the largest shift of any part, in units,
/// with a turn of 90 degrees counting as one unit.
float Displacement(const std::vector<Rest>& rest) {
    float largest = 0.0f;
    for (const Rest& r : rest) {
        const float shift = glm::length(r.part->LocalPosition() - r.position);
        // The inverse of the rest rotation times the current one is the turn made since building.
        // Its angle runs up to 360 degrees, so this value runs from 0 to 4.
        const float turn =
            glm::degrees(glm::angle(glm::inverse(r.rotation) * r.part->LocalRotation())) / 90.0f;
        // A quaternion can report the long way round, so the shorter arc is taken: 350 degrees
        // gives 3.89, and 4 - 3.89 leaves 0.11. Shift and turn add up within one part, so 0.2
        // units plus 45 degrees counts as 0.7.
        largest = std::max(largest, shift + std::min(turn, 4.0f - turn));
    }
    return largest;
}

struct Motion {
    const char* state;
    int layer;
    float atLeast;  // the largest displacement during one pass
    // Set for motions whose end pose must be close to the built one; Die or Stun, for example, may
    // leave the body displaced.
    bool backToRest;
};

// The motions a player must see: walking, every attack and skill, being thrown, stunned, falling.
constexpr Motion Motions[] = {
    {"Move", MoveLayer, 0.3f, false},      {"Attack", StateLayer, 0.3f, true},
    {"Attack2", StateLayer, 0.3f, true},   {"Attack3", StateLayer, 0.3f, true},
    {"Skill1", StateLayer, 0.5f, false},   {"Skill2", StateLayer, 0.5f, true},
    {"Airborne", StateLayer, 0.3f, false}, {"Stun", StateLayer, 0.15f, false},
    {"Die", StateLayer, 0.6f, false},      {"Summon", StateLayer, 0.5f, true},
};

TEST(SkinPoseTest, EveryUnitKindVisiblyWalksAttacksTumblesAndFalls) {
    TestSupport::LogCapture log;
    RegisterUnitControllers();
    for (const UnitLook& look : UnitLooks()) {
        const UnitSkinBuild skin = BuildUnitSkin(look, nullptr);
        Engine::Transform& t = skin.skin->GetTransform();
        std::vector<Rest> rest;
        for (const std::string_view path : RigParts) {
            const Engine::Transform* part = t.Find(path);
            ASSERT_NE(part, nullptr) << look.key << " " << path;
            // Recorded before the first ApplyPose on this skin, so every motion is compared with
            // the untouched rig and not with the end of the previous one.
            rest.push_back({part, part->LocalPosition(), part->LocalRotation()});
        }
        auto& poser = *skin.skin->GetComponent<SkinPosePlayer>();
        Engine::Animator& animator = *skin.animator;
        for (const Motion& motion : Motions) {
            SCOPED_TRACE(std::string(look.key) + " " + motion.state);
            // Both layers restart at Idle so that nothing of the preceding motion is still
            // playing; the third Play then replaces Idle on the motion's own layer.
            animator.Play("Idle", MoveLayer, 0.0f);
            animator.Play("Idle", StateLayer, 0.0f);
            animator.Play(motion.state, motion.layer, 0.0f);
            // Read after Play, because the length belongs to the state that is current on that
            // layer.
            const float length = animator.GetCurrentAnimatorStateInfo(motion.layer).Length();
            float largest = 0.0f;
            // Thirty equal steps cover exactly one pass, so a clip of 0.6 advances by 0.02 each
            // time. The peak is kept because a one-shot motion is back near rest by the last step.
            for (int step = 0; step < 30; ++step) {
                animator.Advance(length / 30.0f);
                poser.ApplyPose();
                largest = std::max(largest, Displacement(rest));
            }
            EXPECT_GE(largest, motion.atLeast);
            if (motion.backToRest) {
                // Only the idle breathing is left once a one-shot clip is over.
                animator.Play("Idle", MoveLayer, 0.0f);
                poser.ApplyPose();
                EXPECT_LT(Displacement(rest), 0.1f);
            }
        }
    }
    EXPECT_FALSE(log.Contains("has no part")) << "every track found its part";
}

}  // namespace

namespace {

// A weapon's override set swaps clips under the unit's states; the body must follow the new clip.
TEST(SkinPoseTest, AnOverrideSetsClipBringsItsOwnMotion) {
    RegisterUnitControllers();
    const UnitSkinBuild skin = BuildUnitSkin(*FindUnitLook("Player"), nullptr);
    auto& poser = *skin.skin->GetComponent<SkinPosePlayer>();
    Engine::Animator& animator = *skin.animator;
    const Engine::Transform& root = *skin.skin->GetTransform().Find(Rig::Root);
    // Twenty steps of 0.02 cover 0.4, which stays inside the 0.45 clip used below. The maximum
    // starts at zero, so a move towards negative z is reported as 0.
    const auto rootZDuringAttack = [&] {
        animator.Play("Attack", StateLayer, 0.0f);
        float farthest = 0.0f;
        for (int step = 0; step < 20; ++step) {
            animator.Advance(0.02f);
            poser.ApplyPose();
            farthest = std::max(farthest, root.LocalPosition().z);
        }
        return farthest;
    };
    EXPECT_NEAR(rootZDuringAttack(), 0.0f, 1e-4f) << "the shooter's own attack keeps its feet";

    auto overrides = std::make_shared<Engine::AnimatorOverrideController>(animator.Controller());
    // The state played is still Attack; the name Attack3 on the clip is what has to select the
    // lunge.
    Engine::AnimationClip lunge{"Attack3", 0.45f, false, {}};
    overrides->SetClip("Attack", std::move(lunge));
    animator.SetController(overrides);
    EXPECT_GT(rootZDuringAttack(), 0.3f) << "the replacing clip's lunge";
}

}  // namespace

namespace {

TEST(SkinPoseTest, EveryStylesBlowsCanBeLentToAnotherBody) {
    RegisterUnitControllers();
    const UnitSkinBuild skin = BuildUnitSkin(*FindUnitLook("Player"), nullptr);
    auto& poser = *skin.skin->GetComponent<SkinPosePlayer>();
    Engine::Animator& animator = *skin.animator;
    const Engine::Transform& arm = *skin.skin->GetTransform().Find(Rig::ArmR);
    // Kept so that each style overrides the original controller instead of stacking on the
    // override of the style before it.
    const auto base = animator.Controller();
    for (const AttackStyle style : AllAttackStyles) {
        const std::string name = "Attack_" + std::string(AttackStyleName(style));
        SCOPED_TRACE(name);
        auto overrides = std::make_shared<Engine::AnimatorOverrideController>(base);
        overrides->SetClip("Attack", Engine::AnimationClip{name, 0.45f, false, {}});
        animator.SetController(overrides);
        animator.Play("Attack", StateLayer, 0.0f);
        float turned = 0.0f;
        const Engine::Transform& hip = *skin.skin->GetTransform().Find(Rig::Hip);
        for (int step = 0; step < 20; ++step) {
            animator.Advance(0.02f);
            poser.ApplyPose();
            // Styles strike with different parts, so the strongest of three signs counts: arm
            // turn, hip turn, or hip shift at 90 per unit. The limit of 20 is therefore met by a
            // 20 degree turn or a shift of about 0.22 units.
            turned = std::max({turned, glm::degrees(glm::angle(arm.LocalRotation())),
                               glm::degrees(glm::angle(hip.LocalRotation())),
                               90.0f * glm::length(hip.LocalPosition())});
        }
        EXPECT_GT(turned, 20.0f);
    }
}

}  // namespace
