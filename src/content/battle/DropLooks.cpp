#include "content/battle/DropLooks.h"

#include <array>

#include "content/battle/BattleLayers.h"
#include "content/battle/DropFade.h"
#include "content/battle/EffectLook.h"
#include "content/battle/ShapeParts.h"
#include "content/battle/weapons/WeaponTemplates.h"
#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/drops/DropItem_Weapon.h"
#include "dunvarra/battle/drops/FX_DeadBone.h"
#include "dunvarra/common/E_Rarity.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Content::Battle {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::Transform;

namespace {
// The body rests on the floor on a small ball; the pick-up sphere reaches a little further, so
// the player walking past a coin takes it.
constexpr float BodyRadius = 0.15f;
constexpr float PickUpRadius = 0.7f;
constexpr float SpinHeight = 0.75f;

void AddBody(GameObject& root) {
    root.SetLayer(ItemLayer);
    auto& rigid = root.AddComponent<Engine::Rigidbody>();
    rigid.SetFreezeRotation(true);
    // Enough drag that a popped coin settles near where it fell instead of sliding away.
    rigid.SetDrag(1.5f);
    auto& body = root.AddComponent<Engine::SphereCollider>();
    body.SetRadius(BodyRadius);
    body.SetCenter({0.0f, BodyRadius, 0.0f});
    auto& pickUp = root.AddComponent<Engine::SphereCollider>();
    pickUp.SetIsTrigger(true);
    pickUp.SetRadius(PickUpRadius);
    pickUp.SetCenter({0.0f, BodyRadius, 0.0f});
}

Color RarityColor(Dunvarra::Common::E_Rarity rarity) {
    return Dunvarra::TorvinExtension::ParseColor_Hex(Dunvarra::Config::GetRarityColor(rarity));
}

LookPart Pulse(Transform& node, float from, float to, float period) {
    return {.transform = &node, .motion = LookMotion::Pulse, .from = from, .to = to, .period = period};
}

LookPart Spin(Transform& node, float degreesPerSecond) {
    return {.transform = &node, .motion = LookMotion::Spin, .spinDegrees = degreesPerSecond};
}

// A ring on the floor and a soft column of light over the card, in the colour of its rarity.
GameObject& BuildGlow(const char* name, Transform& parent, EffectLook& look, const Color& color) {
    GameObject& glow = AddNode(name, parent);
    Transform& t = glow.GetTransform();
    auto& ring = AddShape("Ring", t, ShapeKind::Ring, {0.0f, 0.04f, 0.0f}, {1.3f, 1.0f, 1.3f},
                          MakeMaterial("DropGlowRing", WithAlpha(color, 0.7f), Engine::Shading::Unlit));
    ring.SetInnerRadius(0.4f);
    look.AddPart(Pulse(ring.GetTransform(), 0.85f, 1.1f, 0.8f));
    auto& column = AddShape("Column", t, ShapeKind::Cylinder, {0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f},
                            MakeMaterial("DropGlowColumn", WithAlpha(color, 0.3f), Engine::Shading::Unlit));
    look.AddPart(Pulse(column.GetTransform(), 0.9f, 1.05f, 0.8f));
    return glow;
}

// The generic card: a dark card with a light face, turning slowly.
GameObject& BuildCard(Transform& parent, EffectLook& look) {
    GameObject& card = AddNode("Model", parent, {0.0f, SpinHeight, 0.0f});
    Transform& t = card.GetTransform();
    const Color purple{0.70f, 0.30f, 1.0f, 1.0f};
    AddShape("Card", t, ShapeKind::Box, {}, {0.65f, 0.9f, 0.06f}, MakeMaterial("DropCard", purple));
    AddShape("Face", t, ShapeKind::Box, {0.0f, 0.0f, 0.035f}, {0.47f, 0.68f, 0.01f},
             MakeMaterial("DropCardFace", Shade(purple, 1.5f), Engine::Shading::Unlit));
    look.AddPart(Spin(t, 120.0f));
    return card;
}

// A starter weapon shown as itself, standing up and turning, a little larger than in the hand.
GameObject& BuildWeaponModel(const char* name, std::string_view weaponKey, Transform& parent,
                             EffectLook& look) {
    GameObject& model = AddNode(name, parent, {0.0f, SpinHeight, 0.0f});
    Transform& t = model.GetTransform();
    t.SetLocalScale(Engine::Vector3(2.4f));
    look.AddPart(Spin(t, 120.0f));
    // The hand's look lies along -y; upside down it stands with its tip up.
    Transform& upright = AddNode("Upright", t).GetTransform();
    upright.SetLocalRotation(Engine::EulerToQuaternion({180.0f, 0.0f, 0.0f}));
    BuildWeaponLook(upright, weaponKey);
    return model;
}

void BuildWeaponDrop(GameObject& root) {
    using Dunvarra::Common::E_Rarity;
    auto& item = root.AddComponent<Dunvarra::Battle::DropItem_Weapon>();
    // Its own look: the effect's look plays once, the glows and models keep turning.
    GameObject& visuals = AddNode("DropVisuals", root.GetTransform());
    auto& look = visuals.AddComponent<EffectLook>(1.0f);
    Transform& t = visuals.GetTransform();
    Dunvarra::Battle::DropItem_Weapon::Visuals parts;
    parts.rarityFx = {&BuildGlow("Glow_Low", t, look, RarityColor(E_Rarity::Superior)),
                      &BuildGlow("Glow_Rare", t, look, RarityColor(E_Rarity::Rare)),
                      &BuildGlow("Glow_High", t, look, RarityColor(E_Rarity::Legend))};
    parts.model = &BuildCard(t, look);
    parts.modelSampleSword = &BuildWeaponModel("Model_SampleSword", "W_L_DB", t, look);
    parts.modelSampleGun = &BuildWeaponModel("Model_SampleGun", "W_R_RV", t, look);
    // Nothing shows until a drop names its weapon.
    for (GameObject* part : parts.rarityFx)
        part->SetActive(false);
    for (GameObject* part : {parts.model, parts.modelSampleSword, parts.modelSampleGun})
        part->SetActive(false);
    item.BindVisuals(parts);
}
}  // namespace

bool AddDropRole(GameObject& root, std::string_view key) {
    if (key == "FX_DeadGold") {
        AddBody(root);
        root.AddComponent<Dunvarra::Battle::DropItem_Gold>();
        root.AddComponent<DropFade>();
        return true;
    }
    if (key == "DropItem_Weapon") {
        AddBody(root);
        BuildWeaponDrop(root);
        root.AddComponent<DropFade>();
        return true;
    }
    if (key == "FX_DeadBone") {
        // Bones scatter as part of their look; a body each would only cost physics steps.
        root.AddComponent<Dunvarra::Battle::FX_DeadBone>();
        return true;
    }
    return false;
}

}  // namespace Content::Battle
