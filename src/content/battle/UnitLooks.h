#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/battle/UnitAnimations.h"
#include "engine/Color.h"

namespace Engine {
class Animator;
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace Engine

namespace Content::Battle {

/// The body a unit kind is built from.
enum class UnitBuild {
    Hero,       // the player: upright, jacket and scarf, a gun in the right hand
    Imp,        // small, round, horned, a dagger
    Brute,      // broad and boxy, big fists
    Shooter,    // slender, hooded, a long barrel
    Gunner,     // squat and armoured, a cannon on the shoulder
    FrostMage,  // robe and pointed hat, a staff with an ice orb
    Steed,      // a four-legged beast with a mane
    Reaper,     // hooded cloak, pale face, a scythe
    Crystal,    // a floating ice crystal, no legs
    Angel,      // white robe, halo and wings
};

/// Where a unit kind stands: the rank decides the trim that tells the same body apart.
enum class UnitRank { Player, Normal, Elite, Boss, Summon };

/// The look and make-up of one unit kind.
struct UnitLook {
    std::string_view key;  // the unit record's key
    UnitBuild build;
    UnitRank rank;
    AttackStyle attack;
    Engine::Color main;            // body
    Engine::Color second;          // limbs, clothes
    Engine::Color accent;          // eyes, trim, weapon glow
    float scale;                   // of the whole skin: the fight's size (hit boxes, anchors, muzzles)
    float drawScale;               // of the drawn model only, over `scale`: tells kinds apart in a crowd
    float tempo;                   // animation speed (heavier bodies move slower)
    float bodyRadius;              // push collider radius, in world units
    std::string_view atkBulletID;  // the AI's basic bullet; empty for the player
};

/// Every unit kind this content builds, in registration order.
std::span<const UnitLook> UnitLooks();
/// Null when no kind has that key.
const UnitLook* FindUnitLook(std::string_view key);

/// What a built skin hands to the unit and its skin component.
struct UnitSkinBuild {
    Engine::GameObject* skin = nullptr;
    Engine::Transform* hip = nullptr;
    Engine::Transform* overHead = nullptr;
    Engine::Transform* gunFire = nullptr;
    Engine::Transform* weaponAnchor = nullptr;
    Engine::Transform* weaponAnchorOther = nullptr;
    Engine::ShapeRenderer* body = nullptr;
    /// Every lit shape of the model, body first: the ones whole-body looks recolour. The glowing
    /// marks (unlit: eyes, orbs, halo, rank rings) are left out and keep their colour.
    std::vector<Engine::ShapeRenderer*> renderers;
    Engine::Animator* animator = nullptr;
    float height = 0.0f;  // top of the head in world units, for hit boxes and anchors
};

/// Builds the skin of a unit kind under `parent` (a scene root when null): the rig (UnitRig.h) with the
/// kind's shapes, the anchors, and an animator with the kind's controller and pose player. The controller
/// must be registered (RegisterUnitControllers).
UnitSkinBuild BuildUnitSkin(const UnitLook& look, Engine::Transform* parent, std::string name = "Skin");

/// Registers the controller of every unit kind under UnitControllerPath(key).
void RegisterUnitControllers();

}  // namespace Content::Battle
