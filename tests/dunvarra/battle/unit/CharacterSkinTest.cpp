/*
 * Hangs hand-made parts under a bare skin object, binds them with BindParts and checks what the
 * skin then reports and does to them: anchors, weapon visibility, ragdoll bodies and materials.
 * Binding comes before any question about parts, because the skin works on what the
 * CharacterSkinParts gave it; fields a test leaves unset show how it copes without them. The
 * fixture's log capture lets tests count error lines. The last test turns to the animation event
 * catcher, placed on the same object with no unit behind it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/physics/Rigidbody.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

using Dunvarra::Battle::CharacterSkin;
using Dunvarra::Battle::CharacterSkinParts;
using Dunvarra::Battle::UnitAnimEventCatcher;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class CharacterSkinTest : public TestSupport::FrameFixture {
protected:
    GameObject& Part(const char* name) { return GameObject::Create(name, &skinObject.GetTransform()); }
    Engine::ShapeRenderer& Renderer(const char* name, const std::shared_ptr<Engine::Material>& material) {
        return Part(name).AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Box, material);
    }

    // Members are initialised from top to bottom, so the object has to stand above the skin
    // component that is added to it.
    GameObject& skinObject = GameObject::Create("Skin");
    CharacterSkin& skin = skinObject.AddComponent<CharacterSkin>();
    TestSupport::LogCapture log;
};

// A skin without anchors still gives every anchor (the skin itself) and never shows a weapon;
// one without a body renderer says so instead of painting nothing silently.
TEST_F(CharacterSkinTest, UnboundPartsFallBackSafely) {
    skin.BindParts({});
    EXPECT_EQ(&skin.T_GunFire(), &skinObject.GetTransform());
    EXPECT_FALSE(skin.WeaponVisible());
    skin.SetWeaponVisible(true);
    EXPECT_FALSE(skin.WeaponVisible());
    // The ragdoll is turned on first so that the push gets past the check for a switched-off
    // ragdoll and really meets the missing hip.
    skin.SetEnableRagdoll(true);
    skin.AddForceToRagdoll({0, 5, 0});  // no hip body: nothing to push
    skin.SetBodyMaterial(std::make_shared<Engine::Material>("Flash"));
    // Counted before the two calls below, so the one error can only come from the calls above.
    EXPECT_EQ(log.CountErrors("Body 렌더러를 찾을 수 없습니다"), 1);
    // Neither call has an expectation of its own: with nothing bound they just have to return.
    skin.ResetAllMaterials();
    skin.Necromance();
}

TEST_F(CharacterSkinTest, WeaponVisibleFollowsTheAnchorObject) {
    GameObject& anchor = Part("WeaponAnchor");
    GameObject& muzzle = Part("GunFire");
    CharacterSkinParts parts;
    parts.weaponAnchor = &anchor.GetTransform();
    parts.gunFire = &muzzle.GetTransform();
    skin.BindParts(parts);
    EXPECT_EQ(&skin.T_GunFire(), &muzzle.GetTransform());
    // Nothing has asked for the weapon to be shown yet. A new object starts active, and the skin
    // reports that state as it is.
    EXPECT_TRUE(skin.WeaponVisible());
    skin.SetWeaponVisible(false);
    EXPECT_FALSE(anchor.ActiveSelf());
    EXPECT_FALSE(skin.WeaponVisible());
}

// Off, the bodies hang kinematic and still; on, they fall and take the hip's impulse.
TEST_F(CharacterSkinTest, RagdollSwitchesBodiesAndTakesForceOnlyWhenOn) {
    GameObject& hip = Part("Hip");
    Engine::Rigidbody& hipBody = hip.AddComponent<Engine::Rigidbody>();
    Engine::Rigidbody& legBody = Part("Leg").AddComponent<Engine::Rigidbody>();
    CharacterSkinParts parts;
    // The hip transform says where the push goes, the list says which bodies are switched. The leg
    // is only in the list, so the test can tell the two roles apart.
    parts.hip = &hip.GetTransform();
    parts.ragdollRigidbodys = {&hipBody, &legBody};
    skin.BindParts(parts);
    ASSERT_EQ(skin.RagdollRigidbodys().size(), 2u);

    // Binding alone leaves the ragdoll off, so this push must be dropped.
    skin.AddForceToRagdoll({0, 0, 4});
    EXPECT_EQ(hipBody.Velocity(), Vector3(0.0f)) << "off: no push";

    skin.SetEnableRagdoll(true);
    for (const Engine::Rigidbody* body : {&hipBody, &legBody}) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->UseGravity());
    }
    skin.AddForceToRagdoll({0, 0, 4});
    // No frame runs after the push, so gravity has not acted yet: the hip's speed comes from the
    // push alone, and the leg must still be at exactly zero.
    EXPECT_GT(hipBody.Velocity().z, 0.0f);
    EXPECT_EQ(legBody.Velocity(), Vector3(0.0f)) << "only the hip is pushed";

    // The hip goes in with the speed it just gained, so the zero check below proves that the reset
    // also stops the bodies and does not merely switch them.
    skin.ResetRagdoll();
    EXPECT_FALSE(skin.EnableRagdoll());
    for (const Engine::Rigidbody* body : {&hipBody, &legBody}) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
        EXPECT_EQ(body->Velocity(), Vector3(0.0f));
    }
}

// A look put on every renderer comes off again with each part's own colour, the body's included.
TEST_F(CharacterSkinTest, ResetAllMaterialsRestoresEveryPart) {
    // Three different materials, so that a part restored with another part's material would fail.
    const auto skinColour = std::make_shared<Engine::Material>("Skin");
    const auto cloth = std::make_shared<Engine::Material>("Cloth");
    const auto gear = std::make_shared<Engine::Material>("Gear");
    Engine::ShapeRenderer& body = Renderer("Body", skinColour);
    Engine::ShapeRenderer& shirt = Renderer("Shirt", cloth);
    Engine::ShapeRenderer& pack = Renderer("Pack", gear);
    CharacterSkinParts parts;
    parts.bodyRenderer = &body;
    // The body stands here as well as in bodyRenderer, while the pack is only among the additional
    // ones; painting and resetting must reach both lists.
    parts.allRenderers = {&body, &shirt};
    parts.additionalRenderers = {&pack};
    // The skin notes the materials while binding, so the renderers must already wear their own by
    // now.
    skin.BindParts(parts);
    EXPECT_EQ(skin.OriginMaterial_Body(), skinColour);

    const auto flash = std::make_shared<Engine::Material>("Flash");
    skin.SetMaterialToAllRenderers(flash);
    for (const Engine::ShapeRenderer* renderer : {&body, &shirt, &pack})
        EXPECT_EQ(renderer->SharedMaterial(), flash);
    // The body is now painted twice, skin to flash to cloth. The reset must go back to the
    // material noted at binding, not one step back to flash.
    skin.SetBodyMaterial(cloth);
    EXPECT_EQ(body.SharedMaterial(), cloth);

    skin.ResetAllMaterials();
    EXPECT_EQ(body.SharedMaterial(), skinColour);
    EXPECT_EQ(shirt.SharedMaterial(), cloth);
    EXPECT_EQ(pack.SharedMaterial(), gear);
}

// Without a host every event stops at one log line; no skill listener hears a bullet that was
// never fired.
TEST_F(CharacterSkinTest, EventsWithoutAHostAreRefused) {
    UnitAnimEventCatcher& catcher = skinObject.AddComponent<UnitAnimEventCatcher>();
    int heard = 0;
    catcher.OnSkillEvent().AddListener([&heard](int) { ++heard; });
    const char* names[] = {"FireSingleBasicAttackBullet",
                           "FireSingleSkillBullet",
                           "CreateEffect",
                           "StartSlowMotion",
                           "EndSlowMotion",
                           "ShowShadow",
                           "HideShadow",
                           "TerminateState"};
    for (const char* name : names) {
        Engine::AnimationEvent event;
        event.functionName = name;
        // True means the name is known, even though the event is refused for want of a host; false
        // is kept for names the catcher does not handle, as with the last event below.
        EXPECT_TRUE(catcher.OnAnimationEvent(event)) << name;
    }
    // Eight names, eight errors: one for each event. The unknown event is sent only afterwards and
    // so stays out of this count.
    EXPECT_EQ(log.CountErrors("hostUnit 이 Null 입니다"), 8);
    EXPECT_EQ(heard, 0);
    Engine::AnimationEvent unknown;
    unknown.functionName = "Footstep";
    EXPECT_FALSE(catcher.OnAnimationEvent(unknown));
}

}  // namespace
