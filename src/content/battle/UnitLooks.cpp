/*
 * Turns one row of a table of unit looks into a finished model: a node rig with simple shapes hung
 * on it, an animator and a pose player. A builder creates the same named nodes for every kind,
 * spaced by that kind's proportions; one function per build then adds the shapes, and the rank's
 * trim follows. Each shape passes through one method that sorts it into the lists for recolouring
 * and draw scaling, so the build is finished only after the last shape. Animator controllers are
 * registered by path from the same table, before any model loads its own.
 */
#include "content/battle/UnitLooks.h"

#include <array>
#include <memory>
#include <string>

#include "content/battle/BattleTemplates.h"
#include "content/battle/ShapeParts.h"
#include "content/battle/SkinPose.h"
#include "content/battle/UnitRig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Content::Battle {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::ShapeRenderer;
using Engine::Transform;
using Engine::Vector3;

namespace {
// Fixed colours for materials that do not depend on the unit, such as skin, blades and wood; the
// colours that set a kind apart come from its row in the table below.
constexpr Color Skin{0.96f, 0.80f, 0.66f, 1.0f};
constexpr Color Bone{0.93f, 0.90f, 0.80f, 1.0f};
constexpr Color Steel{0.72f, 0.75f, 0.80f, 1.0f};
constexpr Color Dark{0.12f, 0.12f, 0.14f, 1.0f};
constexpr Color Gold{0.98f, 0.78f, 0.20f, 1.0f};
constexpr Color Wood{0.45f, 0.30f, 0.18f, 1.0f};

// Enemies are warm or murky, allies cool and bright, the player blue with a yellow scarf; elites
// add gold trim at a third more size, bosses a crown and a red aura at twice the size.
// `draw` sizes the drawn model over the fight's size so that kinds read apart in a crowd: the
// quick imps small, the brutes and armoured gunners big, elites a little bigger. It stays within
// a sixth of the hit sphere's reach, and the heads about at or below the anchor of the health bar.
// clang-format off
constexpr std::array<UnitLook, 15> Looks = {{
    // key               build                rank              attack               main                        second                      accent                     scale  draw   tempo  radius basic bullet
    {"Player",          UnitBuild::Hero,      UnitRank::Player, AttackStyle::Shoot,  {0.20f, 0.42f, 0.86f, 1.0f}, {0.16f, 0.22f, 0.42f, 1.0f}, {1.0f, 0.84f, 0.16f, 1.0f}, 1.15f, 1.0f,  1.0f,  0.4f,  ""},
    {"E_Melee",         UnitBuild::Imp,       UnitRank::Normal, AttackStyle::Slash,  {0.86f, 0.24f, 0.18f, 1.0f}, {0.55f, 0.14f, 0.12f, 1.0f}, {1.0f, 0.90f, 0.20f, 1.0f}, 0.85f, 0.8f,  1.2f,  0.32f, "B_MeleeAtk_Blank"},
    {"E_Tanker",        UnitBuild::Brute,     UnitRank::Normal, AttackStyle::Smash,  {0.20f, 0.52f, 0.58f, 1.0f}, {0.12f, 0.32f, 0.38f, 1.0f}, {1.0f, 0.30f, 0.25f, 1.0f}, 1.15f, 1.15f, 0.8f,  0.55f, "B_MeleeAtk_Blank_Push"},
    {"E_Ranged",        UnitBuild::Shooter,   UnitRank::Normal, AttackStyle::Shoot,  {0.90f, 0.58f, 0.16f, 1.0f}, {0.46f, 0.30f, 0.14f, 1.0f}, {0.60f, 1.0f, 0.30f, 1.0f}, 0.95f, 1.0f,  1.0f,  0.32f, "B_Pistol_E"},
    {"E_Ranged_Tanker", UnitBuild::Gunner,    UnitRank::Normal, AttackStyle::Shoot,  {0.38f, 0.62f, 0.20f, 1.0f}, {0.22f, 0.36f, 0.12f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f}, 1.1f,  1.15f, 0.8f,  0.5f,  "B_Pistol_E"},
    {"E_Tanker_Elite",  UnitBuild::Brute,     UnitRank::Elite,  AttackStyle::Smash,  {0.36f, 0.16f, 0.52f, 1.0f}, {0.22f, 0.10f, 0.32f, 1.0f}, {1.0f, 0.25f, 0.20f, 1.0f}, 1.5f,  1.1f,  0.75f, 0.7f,  "B_MeleeAtk_Blank_Push"},
    {"E_Ranged_Elite",  UnitBuild::Shooter,   UnitRank::Elite,  AttackStyle::Shoot,  {0.95f, 0.42f, 0.10f, 1.0f}, {0.40f, 0.18f, 0.08f, 1.0f}, {0.60f, 1.0f, 0.30f, 1.0f}, 1.3f,  1.1f,  0.9f,  0.42f, "B_Pistol_Red"},
    {"E_Tanker_Boss",   UnitBuild::Brute,     UnitRank::Boss,   AttackStyle::Smash,  {0.30f, 0.08f, 0.10f, 1.0f}, {0.14f, 0.06f, 0.08f, 1.0f}, {1.0f, 0.20f, 0.10f, 1.0f}, 2.2f,  1.0f,  0.6f,  1.0f,  "B_MeleeAtk_Blank_Push"},
    {"E_Melee_Boss",    UnitBuild::Imp,       UnitRank::Boss,   AttackStyle::Slash,  {0.62f, 0.06f, 0.10f, 1.0f}, {0.20f, 0.04f, 0.06f, 1.0f}, {1.0f, 0.85f, 0.10f, 1.0f}, 2.1f,  1.0f,  0.8f,  0.8f,  "B_MeleeAtk_Blank_Push"},
    {"E_Ranged_Boss",   UnitBuild::Shooter,   UnitRank::Boss,   AttackStyle::Shoot,  {0.20f, 0.17f, 0.14f, 1.0f}, {0.42f, 0.30f, 0.12f, 1.0f}, {1.0f, 0.55f, 0.10f, 1.0f}, 2.0f,  1.0f,  0.75f, 0.75f, "B_Pistol_Red"},
    {"A_IceMage",       UnitBuild::FrostMage, UnitRank::Summon, AttackStyle::Cast,   {0.55f, 0.80f, 0.98f, 1.0f}, {0.22f, 0.40f, 0.75f, 1.0f}, {0.60f, 1.0f, 1.0f, 1.0f}, 0.95f, 1.0f,  1.0f,  0.32f, "B_Pistol_E"},
    {"A_Nightmare",     UnitBuild::Steed,     UnitRank::Summon, AttackStyle::Charge, {0.36f, 0.24f, 0.58f, 1.0f}, {0.20f, 0.14f, 0.34f, 1.0f}, {0.90f, 0.40f, 1.0f, 1.0f}, 1.25f, 1.0f,  1.2f,  0.45f, "B_MeleeAtk_Blank"},
    {"A_Death",         UnitBuild::Reaper,    UnitRank::Summon, AttackStyle::Reap,   {0.12f, 0.30f, 0.27f, 1.0f}, {0.24f, 0.44f, 0.40f, 1.0f}, {0.30f, 1.0f, 0.90f, 1.0f}, 1.05f, 1.0f,  1.0f,  0.38f, "B_MeleeAtk_Blank"},
    {"A_Icicle",        UnitBuild::Crystal,   UnitRank::Summon, AttackStyle::Cast,   {0.60f, 0.95f, 1.0f, 1.0f},  {0.85f, 1.0f, 1.0f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f},  1.3f,  1.0f,  1.0f,  0.34f, "B_Pistol_E"},
    {"A_AngelMage",     UnitBuild::Angel,     UnitRank::Summon, AttackStyle::Cast,   {0.97f, 0.96f, 0.92f, 1.0f}, {0.88f, 0.84f, 0.70f, 1.0f}, {1.0f, 0.86f, 0.30f, 1.0f}, 1.0f,  1.0f,  1.0f,  0.34f, "B_Pistol_E"},
}};
// clang-format on

/// The proportions of a body at scale 1, in skin units.
struct Frame {
    float hipY;       // hip height
    float shoulderX;  // shoulder offset from the middle
    float shoulderY;  // shoulder height above the hip
    float headY;      // head centre above the hip
    float headTop;    // top of the head above the hip
    float legX;       // leg offset from the middle
    // Distance from the shoulder pivot down to the hand, where the weapon anchors sit.
    float armLength;
};

// The numbers follow the field order of Frame, so a swapped pair still compiles and only shows as
// a misshapen body. Each build moves the joints but keeps the same set of nodes, which lets the
// shared pose sets play on all of them.
Frame FrameOf(UnitBuild build) {
    switch (build) {
        case UnitBuild::Hero:
            return {0.85f, 0.38f, 0.66f, 0.98f, 1.22f, 0.15f, 0.62f};
        case UnitBuild::Imp:
            return {0.55f, 0.42f, 0.50f, 0.88f, 1.30f, 0.20f, 0.46f};
        case UnitBuild::Brute:
            return {0.80f, 0.70f, 0.88f, 1.12f, 1.36f, 0.30f, 0.82f};
        case UnitBuild::Shooter:
            return {0.85f, 0.32f, 0.74f, 1.04f, 1.30f, 0.14f, 0.62f};
        case UnitBuild::Gunner:
            return {0.70f, 0.60f, 0.70f, 0.98f, 1.22f, 0.28f, 0.55f};
        case UnitBuild::FrostMage:
            // The head top counts the pointed hat, hence 1.70 over a head centre at 0.98; the
            // overhead anchor is derived from it and has to clear the hat.
            return {0.70f, 0.36f, 0.70f, 0.98f, 1.70f, 0.14f, 0.60f};
        case UnitBuild::Steed:
            return {0.80f, 0.30f, 0.40f, 0.70f, 1.05f, 0.26f, 0.40f};
        case UnitBuild::Reaper:
            return {0.75f, 0.40f, 0.78f, 1.06f, 1.38f, 0.16f, 0.62f};
        case UnitBuild::Crystal:
            // The high hip makes the crystal float: its lowest spike ends 0.3 below the hip, 0.70
            // above the ground at scale 1.
            return {1.00f, 0.55f, 0.10f, 0.60f, 0.95f, 0.20f, 0.30f};
        case UnitBuild::Angel:
            return {0.80f, 0.36f, 0.70f, 0.98f, 1.45f, 0.14f, 0.60f};
    }
    // Reached only by a value outside the enum; it gets the hero's proportions.
    return {0.85f, 0.38f, 0.66f, 0.98f, 1.22f, 0.15f, 0.62f};
}

/// Builds one model: keeps the rig nodes and a small palette shared by the model's parts.
class SkinBuilder {
public:
    // Creates the whole rig before any shape exists, so that the build functions can rely on every
    // node being there. The look is kept by reference and must outlive the builder.
    SkinBuilder(const UnitLook& look, GameObject& skin)
        : _look(look),
          _frame(FrameOf(look.build)),
          _main(MakeMaterial(std::string(look.key) + "_Main", look.main)),
          _second(MakeMaterial(std::string(look.key) + "_Second", look.second)),
          _glow(MakeMaterial(std::string(look.key) + "_Glow", look.accent, Engine::Shading::Unlit)) {
        _build.skin = &skin;
        Transform& s = skin.GetTransform();
        _root = &AddNode(std::string(Rig::Root), s).GetTransform();
        // Node names form the paths by which pose tracks find their parts, such as "Hip/Arm_R".
        // After a rename the tracks of that part no longer resolve, and its motion is skipped.
        _hip = &AddNode("Hip", *_root, {0.0f, _frame.hipY, 0.0f}).GetTransform();
        _head = &AddNode("Head", *_hip, {0.0f, _frame.headY, 0.0f}).GetTransform();
        _armL = &AddNode("Arm_L", *_hip, {-_frame.shoulderX, _frame.shoulderY, 0.0f}).GetTransform();
        _armR = &AddNode("Arm_R", *_hip, {_frame.shoulderX, _frame.shoulderY, 0.0f}).GetTransform();
        // Legs hang from the root at hip height, not from the hip node as the head and arms do, so
        // a hip that bobs or leans carries the upper body while the feet stay put.
        _legL = &AddNode("Leg_L", *_root, {-_frame.legX, _frame.hipY, 0.0f}).GetTransform();
        _legR = &AddNode("Leg_R", *_root, {_frame.legX, _frame.hipY, 0.0f}).GetTransform();
        _build.hip = _hip;
        // Above the head top by a fixed gap: for the hero 0.85 + 1.22 + 0.35 = 2.42 skin units
        // over the ground. It is a child of the hip, so it follows the body's motion.
        _build.overHead = &AddNode("OverHead", *_hip, {0.0f, _frame.headTop + 0.35f, 0.0f}).GetTransform();
        // Arms hang along negative Y from the shoulder, so the hand is at minus the arm length;
        // for the hero that is -0.62, with the muzzle at -0.62 - 0.45 = -1.07.
        const float hand = -_frame.armLength;
        _build.weaponAnchor = &AddNode("WeaponAnchor", *_armR, {0.0f, hand, 0.06f}).GetTransform();
        _build.weaponAnchorOther = &AddNode("WeaponAnchor_Other", *_armL, {0.0f, hand, 0.06f}).GetTransform();
        // The muzzle sits beside the weapon anchor, not under it: weapon models are replaced there.
        _build.gunFire = &AddNode("GunFire", *_armR, {0.0f, hand - 0.45f, 0.1f}).GetTransform();
        // Height up to the head top in the parent's units, with the fight's scale applied but not
        // the draw scale. The hero gets (0.85 + 1.22) * 1.15, about 2.38.
        _build.height = (_frame.hipY + _frame.headTop) * look.scale;
    }

    const Frame& F() const { return _frame; }
    const UnitLook& Look() const { return _look; }
    Transform& Root() { return *_root; }
    Transform& Hip() { return *_hip; }
    Transform& Head() { return *_head; }
    Transform& ArmL() { return *_armL; }
    Transform& ArmR() { return *_armR; }
    Transform& LegL() { return *_legL; }
    Transform& LegR() { return *_legR; }
    Transform& Weapon() { return *_build.weaponAnchor; }
    Transform& Muzzle() { return *_build.gunFire; }
    // The three palette materials are each one object handed to every part of that role, so
    // recolouring the material itself would reach all those parts together. Use Colour for a part
    // that needs a material of its own.
    const std::shared_ptr<Engine::Material>& Main() { return _main; }
    const std::shared_ptr<Engine::Material>& Second() { return _second; }
    const std::shared_ptr<Engine::Material>& Glow() { return _glow; }
    // Makes a new material on every call, even for a name already used: the hero's two eyes get
    // two separate materials with the same name. Keep the returned pointer, as the gold trim does,
    // when several parts should share one.
    std::shared_ptr<Engine::Material> Colour(const char* name, const Color& color, bool unlit = false) {
        return MakeMaterial(std::string(_look.key) + "_" + name, color,
                            unlit ? Engine::Shading::Unlit : Engine::Shading::Lit);
    }

    // The single way to add a shape: it creates the node, records the shape for Finish and decides
    // whether whole-body colour effects may touch it. A shape added around it would miss the draw
    // scale and the flash.
    ShapeRenderer& Part(const char* name, Transform& node, ShapeKind kind, const Vector3& position,
                        const Vector3& size, std::shared_ptr<Engine::Material> material,
                        const Vector3& euler = {}) {
        // Read before the material is moved into AddShape, since the pointer is empty afterwards.
        // A null material counts as not glowing.
        const bool glowing = material && material->GetShading() == Engine::Shading::Unlit;
        ShapeRenderer& shape = AddShape(name, node, kind, position, size, std::move(material), euler);
        _shapes.push_back(&shape);
        // The glowing marks (eyes, orbs, halo, the rank's rings) keep their colour through the hit
        // flash and the other whole-body looks: in a crowd every body flashes at once, and the
        // marks are what still tell the kinds and sides apart.
        if (!glowing) _build.renderers.push_back(&shape);
        return shape;
    }
    // Adds a part in the main colour and, for the first such call only, makes it the model's body.
    // The build functions below call it once each, directly or through Robe.
    ShapeRenderer& BodyPart(const char* name, Transform& node, ShapeKind kind, const Vector3& position,
                            const Vector3& size, const Vector3& euler = {}) {
        ShapeRenderer& shape = Part(name, node, kind, position, size, _main, euler);
        if (!_build.body) _build.body = &shape;
        return shape;
    }
    /// An arm hanging from its shoulder pivot.
    void Arm(Transform& node, float thickness, const std::shared_ptr<Engine::Material>& material) {
        // The capsule is centred halfway down the arm and is half a thickness longer than it, so
        // it sticks out a quarter thickness past shoulder and hand. The hero's arm is 0.62 + 0.1 =
        // 0.72 long.
        Part("Shape", node, ShapeKind::Capsule, {0.0f, -_frame.armLength * 0.5f, 0.0f},
             {thickness, _frame.armLength + thickness * 0.5f, thickness}, material);
    }
    // A leg as long as the hip is high, centred at half that height, so it runs from the hip joint
    // down to the ground for every frame. A non-zero z shifts the shape forward or back while its
    // pivot stays at the hip.
    void Leg(Transform& node, float thickness, const std::shared_ptr<Engine::Material>& material,
             float z = 0.0f) {
        Part("Shape", node, ShapeKind::Capsule, {0.0f, -_frame.hipY * 0.5f, z},
             {thickness, _frame.hipY, thickness}, material);
    }
    // A mirrored pair in the accent colour. The palette's glow material is unlit, so Part leaves
    // the eyes out of the recoloured renderers.
    void Eyes(Transform& node, float y, float z, float spread, float size) {
        for (const float side : {-1.0f, 1.0f})
            Part(side < 0.0f ? "Eye_L" : "Eye_R", node, ShapeKind::Sphere, {side * spread, y, z},
                 Vector3(size), _glow);
    }

    // Call once, after the last part: shapes added later would miss the draw scale, and the result
    // is moved out of the builder. With scale 1.15 and draw scale 1.15 a brute is drawn at about
    // 1.32 while its anchors stay at 1.15.
    UnitSkinBuild Finish() {
        Transform& skin = _build.skin->GetTransform();
        skin.SetLocalScale(Vector3(_look.scale));
        // Only the picture takes the draw scale: the anchors and the hit boxes keep the skin's.
        if (_look.drawScale != 1.0f)
            for (ShapeRenderer* shape : _shapes)
                shape->SetDrawScale(&skin, _look.drawScale);
        // The explicit move is needed because a member is not moved implicitly on return; the
        // builder's own copy is not to be used afterwards.
        return std::move(_build);
    }

private:
    const UnitLook& _look;
    Frame _frame;
    std::shared_ptr<Engine::Material> _main, _second, _glow;
    UnitSkinBuild _build;
    std::vector<ShapeRenderer*> _shapes;  // every shape of the model, glowing marks too
    // Plain pointers without initial values; the constructor body sets them all before any
    // accessor can be called.
    Transform *_root, *_hip, *_head, *_armL, *_armR, *_legL, *_legR;
};

void BuildHero(SkinBuilder& b) {
    b.BodyPart("Body", b.Hip(), ShapeKind::Capsule, {0.0f, 0.36f, 0.0f}, {0.62f, 0.86f, 0.46f});
    b.Part("Belt", b.Hip(), ShapeKind::Box, {0.0f, 0.08f, 0.0f}, {0.64f, 0.12f, 0.48f},
           b.Colour("Belt", Dark));
    b.Part("Scarf", b.Hip(), ShapeKind::Box, {0.0f, 0.74f, 0.02f}, {0.52f, 0.14f, 0.5f}, b.Glow());
    b.Part("Scarf_Tail", b.Hip(), ShapeKind::Box, {0.16f, 0.58f, -0.26f}, {0.14f, 0.34f, 0.06f}, b.Glow(),
           {-18.0f, 0.0f, 8.0f});
    b.Part("Face", b.Head(), ShapeKind::Sphere, {}, Vector3(0.48f), b.Colour("Skin", Skin));
    b.Part("Hair", b.Head(), ShapeKind::Sphere, {0.0f, 0.1f, -0.04f}, {0.52f, 0.36f, 0.52f},
           b.Colour("Hair", {0.36f, 0.22f, 0.12f, 1.0f}));
    // The hero's eyes bypass Eyes(), which would paint them in the yellow accent. Being lit, these
    // dark ones take part in the hit flash with the rest of the face.
    b.Part("Eye_L", b.Head(), ShapeKind::Sphere, {-0.1f, 0.0f, 0.22f}, Vector3(0.08f),
           b.Colour("Eyes", Dark));
    b.Part("Eye_R", b.Head(), ShapeKind::Sphere, {0.1f, 0.0f, 0.22f}, Vector3(0.08f), b.Colour("Eyes", Dark));
    b.Arm(b.ArmL(), 0.2f, b.Second());
    b.Arm(b.ArmR(), 0.2f, b.Second());
    b.Leg(b.LegL(), 0.24f, b.Colour("Trousers", {0.22f, 0.22f, 0.26f, 1.0f}));
    b.Leg(b.LegR(), 0.24f, b.Colour("Trousers", {0.22f, 0.22f, 0.26f, 1.0f}));
    // The gun lies along the arm, so it points ahead once the arm is raised to the front. Its far
    // end is 0.2 + 0.23 = 0.43 below the hand, just short of the muzzle node at 0.45.
    b.Part("Gun", b.Weapon(), ShapeKind::Box, {0.0f, -0.2f, 0.0f}, {0.12f, 0.46f, 0.16f},
           b.Colour("Gun", Dark));
    b.Part("Grip", b.Weapon(), ShapeKind::Box, {0.0f, -0.02f, -0.1f}, {0.1f, 0.12f, 0.2f},
           b.Colour("Grip", Wood));
}

void BuildImp(SkinBuilder& b) {
    b.BodyPart("Body", b.Hip(), ShapeKind::Sphere, {0.0f, 0.3f, 0.0f}, {0.82f, 0.78f, 0.72f});
    b.Part("Belly", b.Hip(), ShapeKind::Sphere, {0.0f, 0.24f, 0.16f}, {0.5f, 0.5f, 0.46f},
           b.Colour("Belly", Shade(b.Look().main, 1.35f)));
    b.Part("Head", b.Head(), ShapeKind::Sphere, {}, {0.6f, 0.54f, 0.56f}, b.Main());
    // Left is negative X, as for the arms. Negating the tilt with the side mirrors the pair, so
    // both horns lean outwards.
    for (const float side : {-1.0f, 1.0f})
        b.Part(side < 0.0f ? "Horn_L" : "Horn_R", b.Head(), ShapeKind::Box, {side * 0.2f, 0.3f, 0.0f},
               {0.09f, 0.34f, 0.09f}, b.Colour("Horn", Bone), {0.0f, 0.0f, -side * 24.0f});
    b.Eyes(b.Head(), 0.04f, 0.25f, 0.12f, 0.12f);
    b.Arm(b.ArmL(), 0.18f, b.Second());
    b.Arm(b.ArmR(), 0.18f, b.Second());
    b.Leg(b.LegL(), 0.22f, b.Second());
    b.Leg(b.LegR(), 0.22f, b.Second());
    b.Part("Blade", b.Weapon(), ShapeKind::Box, {0.0f, -0.2f, 0.0f}, {0.06f, 0.44f, 0.12f},
           b.Colour("Blade", Steel));
}

void BuildBrute(SkinBuilder& b) {
    b.BodyPart("Body", b.Hip(), ShapeKind::Box, {0.0f, 0.46f, 0.0f}, {1.2f, 1.0f, 0.82f});
    b.Part("Gut", b.Hip(), ShapeKind::Sphere, {0.0f, 0.3f, 0.3f}, {0.8f, 0.6f, 0.4f}, b.Second());
    b.Part("Head", b.Head(), ShapeKind::Box, {0.0f, 0.0f, 0.06f}, {0.5f, 0.46f, 0.5f}, b.Main());
    b.Part("Jaw", b.Head(), ShapeKind::Box, {0.0f, -0.16f, 0.2f}, {0.44f, 0.14f, 0.2f}, b.Second());
    b.Eyes(b.Head(), 0.06f, 0.32f, 0.12f, 0.1f);
    b.Arm(b.ArmL(), 0.34f, b.Second());
    b.Arm(b.ArmR(), 0.34f, b.Second());
    // The fist is centred 0.08 past the hand, so its 0.44 wide sphere also encloses the weapon
    // anchor. The arm length comes from the frame, so the fists follow a change of proportions.
    for (Transform* arm : {&b.ArmL(), &b.ArmR()})
        b.Part("Fist", *arm, ShapeKind::Sphere, {0.0f, -b.F().armLength - 0.08f, 0.0f}, Vector3(0.44f),
               b.Main());
    b.Leg(b.LegL(), 0.36f, b.Second());
    b.Leg(b.LegR(), 0.36f, b.Second());
}

void BuildShooter(SkinBuilder& b) {
    b.BodyPart("Body", b.Hip(), ShapeKind::Cylinder, {0.0f, 0.4f, 0.0f}, {0.52f, 0.86f, 0.5f});
    b.Part("Cape", b.Hip(), ShapeKind::Box, {0.0f, 0.34f, -0.26f}, {0.5f, 0.8f, 0.06f}, b.Second());
    b.Part("Hood", b.Head(), ShapeKind::Sphere, {0.0f, 0.04f, -0.02f}, {0.5f, 0.52f, 0.5f}, b.Second());
    // The dark face has to reach out of the hood to be seen: its front is at 0.1 + 0.17 = 0.27,
    // the hood's at -0.02 + 0.25 = 0.23. The eyes at 0.26 then sit on the face's surface.
    b.Part("Face", b.Head(), ShapeKind::Sphere, {0.0f, -0.02f, 0.1f}, {0.34f, 0.34f, 0.34f},
           b.Colour("Shadow", Dark));
    b.Eyes(b.Head(), 0.0f, 0.26f, 0.08f, 0.08f);
    b.Arm(b.ArmL(), 0.16f, b.Main());
    b.Arm(b.ArmR(), 0.16f, b.Main());
    b.Leg(b.LegL(), 0.2f, b.Second());
    b.Leg(b.LegR(), 0.2f, b.Second());
    b.Part("Barrel", b.Weapon(), ShapeKind::Cylinder, {0.0f, -0.3f, 0.0f}, {0.1f, 0.8f, 0.1f},
           b.Colour("Barrel", Steel));
    b.Part("Stock", b.Weapon(), ShapeKind::Box, {0.0f, 0.06f, -0.04f}, {0.12f, 0.26f, 0.18f},
           b.Colour("Stock", Wood));
}

void BuildGunner(SkinBuilder& b) {
    b.BodyPart("Body", b.Hip(), ShapeKind::Box, {0.0f, 0.4f, 0.0f}, {1.0f, 0.84f, 0.8f});
    // The body's front is at 0.4 and the plate spans 0.38 to 0.46, so it is sunk in slightly and
    // leaves no gap.
    b.Part("Plate", b.Hip(), ShapeKind::Box, {0.0f, 0.44f, 0.42f}, {0.7f, 0.5f, 0.08f},
           b.Colour("Plate", Steel));
    b.Part("Helmet", b.Head(), ShapeKind::Sphere, {0.0f, 0.04f, 0.0f}, {0.5f, 0.42f, 0.5f}, b.Second());
    b.Part("Visor", b.Head(), ShapeKind::Box, {0.0f, 0.0f, 0.22f}, {0.36f, 0.1f, 0.08f}, b.Glow());
    // The cannon rides on the left shoulder and points ahead; its mouth is where shots leave.
    b.Part("Cannon", b.Hip(), ShapeKind::Cylinder, {-0.55f, 0.92f, 0.2f}, {0.3f, 1.0f, 0.3f},
           b.Colour("Cannon", Dark), {90.0f, 0.0f, 0.0f});
    // The cannon hangs on the hip, so the muzzle moves there too; left on the right arm it would
    // swing away from the cannon's mouth. The build result points to the same node and needs no
    // update.
    b.Muzzle().SetParent(&b.Hip(), false);
    // Set after the change of parent, because the position is in hip space. The cannon, turned to
    // lie along Z, ends at 0.2 + 0.5 = 0.7, and the muzzle sits 0.05 beyond that.
    b.Muzzle().SetLocalPosition({-0.55f, 0.92f, 0.75f});
    b.Arm(b.ArmL(), 0.3f, b.Second());
    b.Arm(b.ArmR(), 0.3f, b.Second());
    b.Leg(b.LegL(), 0.32f, b.Second());
    b.Leg(b.LegR(), 0.32f, b.Second());
}

// A long robe hides the legs; the rig still has them, they just draw nothing.
void Robe(SkinBuilder& b, float width) {
    // The robe runs from 0.70 below the hip to 0.80 above it. With the frost mage's hip at 0.70 it
    // just meets the ground; with the reaper's at 0.75 and the angel's at 0.80 it stops 0.05 and
    // 0.10 short.
    b.BodyPart("Robe", b.Hip(), ShapeKind::Cylinder, {0.0f, 0.05f, 0.0f}, {width, 1.5f, width});
    // The hem covers heights 0 to 0.2 and so closes that gap. It belongs to the root, so it stays
    // on the ground when the hip moves the robe.
    b.Part("Hem", b.Root(), ShapeKind::Cylinder, {0.0f, 0.1f, 0.0f}, {width * 1.25f, 0.2f, width * 1.25f},
           b.Second());
}

// Lays the staff along Z, pointing ahead while the arm hangs and upright when the arm is raised to
// the front. Half its length is 0.65, which puts the orb at 0.66 on the forward tip; the orb is
// unlit and keeps its colour through the flash.
void Staff(SkinBuilder& b, const Color& orb) {
    b.Part("Staff", b.Weapon(), ShapeKind::Cylinder, {0.0f, -0.1f, 0.0f}, {0.07f, 1.3f, 0.07f},
           b.Colour("Staff", Wood), {-90.0f, 0.0f, 0.0f});
    b.Part("Orb", b.Weapon(), ShapeKind::Sphere, {0.0f, -0.1f, 0.66f}, Vector3(0.24f),
           b.Colour("Orb", orb, true));
}

void BuildFrostMage(SkinBuilder& b) {
    Robe(b, 0.7f);
    b.Part("Face", b.Head(), ShapeKind::Sphere, {}, Vector3(0.44f), b.Colour("Skin", Skin));
    b.Part("Beard", b.Head(), ShapeKind::Sphere, {0.0f, -0.16f, 0.12f}, {0.3f, 0.3f, 0.2f},
           b.Colour("Beard", Bone));
    b.Part("Brim", b.Head(), ShapeKind::Cylinder, {0.0f, 0.2f, 0.0f}, {0.74f, 0.06f, 0.74f}, b.Second());
    b.Part("Hat", b.Head(), ShapeKind::Cylinder, {0.0f, 0.42f, 0.0f}, {0.38f, 0.4f, 0.38f}, b.Second());
    // Leans back a little and ends at about 0.98 + 0.68 + 0.12 = 1.78 above the hip, under the
    // overhead anchor at 1.70 + 0.35 = 2.05.
    b.Part("Tip", b.Head(), ShapeKind::Cylinder, {0.0f, 0.68f, -0.04f}, {0.16f, 0.24f, 0.16f}, b.Second(),
           {-15.0f, 0.0f, 0.0f});
    b.Arm(b.ArmL(), 0.18f, b.Main());
    b.Arm(b.ArmR(), 0.18f, b.Main());
    Staff(b, b.Look().accent);
}

void BuildSteed(SkinBuilder& b) {
    // Turned a quarter about X so that the capsule's long side becomes the back, 0.75 to the front
    // and to the rear of the hip.
    b.BodyPart("Body", b.Hip(), ShapeKind::Capsule, {0.0f, 0.2f, 0.0f}, {0.62f, 1.5f, 0.62f},
               {90.0f, 0.0f, 0.0f});
    // Moves the head node itself from above the hip to the front of the body. Pose offsets are
    // added to a part's rest pose, so the animated head turns about this point; shifting only the
    // shapes would leave the pivot over the back.
    b.Head().SetLocalPosition({0.0f, 0.62f, 0.7f});
    b.Part("Neck", b.Hip(), ShapeKind::Capsule, {0.0f, 0.46f, 0.56f}, {0.3f, 0.6f, 0.3f}, b.Main(),
           {35.0f, 0.0f, 0.0f});
    b.Part("Skull", b.Head(), ShapeKind::Box, {0.0f, 0.0f, 0.2f}, {0.32f, 0.32f, 0.62f}, b.Main(),
           {20.0f, 0.0f, 0.0f});
    b.Eyes(b.Head(), 0.08f, 0.28f, 0.14f, 0.09f);
    // Shots leave from the mouth and follow the head's motion. The skull reaches to about 0.2 +
    // 0.31 = 0.51, so 0.6 lies just in front of it.
    b.Muzzle().SetParent(&b.Head(), false);
    b.Muzzle().SetLocalPosition({0.0f, -0.1f, 0.6f});
    // Three tufts, each 0.08 higher and 0.22 further back than the one before: z goes 0.3, 0.08,
    // -0.14.
    for (int i = 0; i < 3; ++i)
        b.Part("Mane", b.Hip(), ShapeKind::Box,
               {0.0f, 0.56f + 0.08f * static_cast<float>(i), 0.3f - 0.22f * static_cast<float>(i)},
               {0.08f, 0.3f, 0.2f}, b.Glow(), {-20.0f, 0.0f, 0.0f});
    b.Part("Tail", b.Hip(), ShapeKind::Box, {0.0f, 0.3f, -0.86f}, {0.1f, 0.5f, 0.14f}, b.Glow(),
           {-40.0f, 0.0f, 0.0f});
    // Front and hind leg of a side swing together.
    for (Transform* leg : {&b.LegL(), &b.LegR()}) {
        b.Leg(*leg, 0.18f, b.Second(), 0.5f);
        b.Leg(*leg, 0.18f, b.Second(), -0.5f);
    }
}

void BuildReaper(SkinBuilder& b) {
    Robe(b, 0.78f);
    b.Part("Hood", b.Head(), ShapeKind::Sphere, {0.0f, 0.04f, -0.04f}, {0.56f, 0.6f, 0.56f}, b.Main());
    b.Part("Face", b.Head(), ShapeKind::Sphere, {0.0f, -0.02f, 0.1f}, {0.34f, 0.38f, 0.34f},
           b.Colour("Bone", Bone));
    b.Eyes(b.Head(), 0.02f, 0.26f, 0.07f, 0.08f);
    b.Arm(b.ArmL(), 0.2f, b.Main());
    b.Arm(b.ArmR(), 0.2f, b.Main());
    // The pole lies along Z and reaches 0.95 forward, so the blade at 0.9 sits near its tip. The
    // blade is thin in Y and long in X, which keeps it flat for the sideways sweep.
    b.Part("Pole", b.Weapon(), ShapeKind::Cylinder, {0.0f, 0.0f, 0.0f}, {0.07f, 1.9f, 0.07f},
           b.Colour("Pole", Wood), {-90.0f, 0.0f, 0.0f});
    b.Part("Scythe", b.Weapon(), ShapeKind::Box, {0.34f, 0.0f, 0.9f}, {0.8f, 0.06f, 0.18f},
           b.Colour("Edge", Steel), {0.0f, -20.0f, 0.0f});
}

// The crystal draws nothing on its leg nodes and hangs a shard on each arm node instead of an arm,
// so pose tracks for the legs still resolve but show nothing.
void BuildCrystal(SkinBuilder& b) {
    b.BodyPart("Core", b.Hip(), ShapeKind::Box, {0.0f, 0.3f, 0.0f}, {0.6f, 0.6f, 0.6f}, {35.0f, 45.0f, 0.0f});
    b.Part("Spike_Up", b.Hip(), ShapeKind::Box, {0.0f, 0.7f, 0.0f}, {0.22f, 0.5f, 0.22f}, b.Second(),
           {0.0f, 45.0f, 0.0f});
    b.Part("Spike_Down", b.Hip(), ShapeKind::Box, {0.0f, -0.1f, 0.0f}, {0.2f, 0.4f, 0.2f}, b.Second(),
           {0.0f, 45.0f, 0.0f});
    b.Part("Heart", b.Head(), ShapeKind::Sphere, {0.0f, -0.3f, 0.0f}, Vector3(0.2f), b.Glow());
    for (Transform* arm : {&b.ArmL(), &b.ArmR()})
        b.Part("Shard", *arm, ShapeKind::Box, {0.0f, -0.2f, 0.0f}, {0.14f, 0.34f, 0.14f}, b.Second(),
               {20.0f, 45.0f, 0.0f});
}

void BuildAngel(SkinBuilder& b) {
    Robe(b, 0.66f);
    b.Part("Sash", b.Hip(), ShapeKind::Cylinder, {0.0f, 0.42f, 0.0f}, {0.7f, 0.1f, 0.7f},
           b.Colour("Gold", Gold));
    b.Part("Face", b.Head(), ShapeKind::Sphere, {}, Vector3(0.44f), b.Colour("Skin", Skin));
    b.Part("Hair", b.Head(), ShapeKind::Sphere, {0.0f, 0.08f, -0.06f}, {0.5f, 0.4f, 0.5f},
           b.Colour("Hair", Gold));
    // Part returns the renderer, which lets the ring's hole be set in the same statement. The halo
    // uses the glow material and so stays golden during a flash.
    b.Part("Halo", b.Head(), ShapeKind::Ring, {0.0f, 0.42f, 0.0f}, {0.6f, 1.0f, 0.6f}, b.Glow())
        .SetInnerRadius(0.2f);
    // Both turns change sign with the side, so the wings mirror each other; they sit behind the
    // body at negative Z.
    for (const float side : {-1.0f, 1.0f})
        b.Part(side < 0.0f ? "Wing_L" : "Wing_R", b.Hip(), ShapeKind::Box, {side * 0.4f, 0.7f, -0.34f},
               {0.7f, 0.8f, 0.06f}, b.Colour("Wing", {1.0f, 1.0f, 1.0f, 1.0f}),
               {0.0f, side * 30.0f, side * -20.0f});
    b.Arm(b.ArmL(), 0.18f, b.Main());
    b.Arm(b.ArmR(), 0.18f, b.Main());
    Staff(b, Gold);
}

// The trim of the rank: gold pads and horns for elites, a crown and a red aura for bosses, a
// pale ring at the feet of the player's summons.
void BuildRankTrim(SkinBuilder& b) {
    const UnitRank rank = b.Look().rank;
    // The ring lies on the root, just above the ground, so it does not bob with the hip. It is
    // unlit and keeps marking the unit as an ally while the body flashes.
    if (rank == UnitRank::Summon) {
        b.Part("AllyRing", b.Root(), ShapeKind::Ring, {0.0f, 0.04f, 0.0f}, {1.3f, 1.0f, 1.3f},
               b.Colour("AllyRing", {0.55f, 0.95f, 1.0f, 0.5f}, true))
            .SetInnerRadius(0.52f);
        return;
    }
    // Player and normal units end here without trim.
    if (rank != UnitRank::Elite && rank != UnitRank::Boss) return;
    // One lit material for all trim parts of this model; since it is lit, the trim flashes along
    // with the body.
    auto gold = b.Colour("Trim", Gold);
    // Centred on the shoulder pivot, so the pad stays on the shoulder however the arm turns.
    for (Transform* arm : {&b.ArmL(), &b.ArmR()})
        b.Part("Pad", *arm, ShapeKind::Sphere, {0.0f, 0.0f, 0.0f}, {0.42f, 0.26f, 0.42f}, gold);
    if (rank == UnitRank::Elite) {
        // Frame heights are measured from the hip but these parts hang on the head, so the head's
        // own height is subtracted: for an elite brute 1.36 - 1.12 = 0.24.
        for (const float side : {-1.0f, 1.0f})
            b.Part("Spike", b.Head(), ShapeKind::Box, {side * 0.22f, b.F().headTop - b.F().headY, 0.0f},
                   {0.08f, 0.3f, 0.08f}, gold, {0.0f, 0.0f, -side * 30.0f});
        return;
    }
    const float top = b.F().headTop - b.F().headY;
    b.Part("Crown", b.Head(), ShapeKind::Cylinder, {0.0f, top, 0.0f}, {0.5f, 0.14f, 0.5f}, gold);
    // Five spikes 72 degrees apart, starting at the front. Spike 1 stands at x 0.22 * sin 72 =
    // 0.21 and z 0.22 * cos 72 = 0.07, and the equal turn about Y makes each one face outwards.
    // Their lower ends sink 0.02 into the crown, so no gap shows.
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(72.0f * static_cast<float>(i));
        b.Part("Crown_Spike", b.Head(), ShapeKind::Box,
               {0.22f * std::sin(angle), top + 0.14f, 0.22f * std::cos(angle)}, {0.07f, 0.18f, 0.07f}, gold,
               {0.0f, 72.0f * static_cast<float>(i), 0.0f});
    }
    // The accent is opaque in the table, so the aura replaces its alpha with 0.55. Like the ally
    // ring it is unlit and rests on the root.
    b.Part("Aura", b.Root(), ShapeKind::Ring, {0.0f, 0.04f, 0.0f}, {1.7f, 1.0f, 1.7f},
           b.Colour("Aura", WithAlpha(b.Look().accent, 0.55f), true))
        .SetInnerRadius(0.62f);
}

// Poses are immutable once made, so every model of a style shares one set.
std::shared_ptr<const SkinPoseSet> PosesOf(AttackStyle style) {
    // All six sets are made on the first call and kept until the program ends. The entries must
    // stay in the order of AttackStyle, because the style's value is the index; a new style needs
    // its entry here and a larger array.
    static const std::array<std::shared_ptr<const SkinPoseSet>, 6> sets = {
        MakeUnitPoses(AttackStyle::Shoot),  MakeUnitPoses(AttackStyle::Slash),
        MakeUnitPoses(AttackStyle::Smash),  MakeUnitPoses(AttackStyle::Cast),
        MakeUnitPoses(AttackStyle::Charge), MakeUnitPoses(AttackStyle::Reap),
    };
    return sets[static_cast<std::size_t>(style)];
}

// Dispatches on the build alone, while the rank is handled afterwards, so any build can carry any
// rank. The trim has to be added before Finish, or it would be left out of the draw scale.
void BuildBody(SkinBuilder& b) {
    switch (b.Look().build) {
        case UnitBuild::Hero:
            BuildHero(b);
            break;
        case UnitBuild::Imp:
            BuildImp(b);
            break;
        case UnitBuild::Brute:
            BuildBrute(b);
            break;
        case UnitBuild::Shooter:
            BuildShooter(b);
            break;
        case UnitBuild::Gunner:
            BuildGunner(b);
            break;
        case UnitBuild::FrostMage:
            BuildFrostMage(b);
            break;
        case UnitBuild::Steed:
            BuildSteed(b);
            break;
        case UnitBuild::Reaper:
            BuildReaper(b);
            break;
        case UnitBuild::Crystal:
            BuildCrystal(b);
            break;
        case UnitBuild::Angel:
            BuildAngel(b);
            break;
    }
    BuildRankTrim(b);
}
}  // namespace

// The table is a constant with static lifetime, so the span, and pointers to its rows, stay valid
// for the whole run.
std::span<const UnitLook> UnitLooks() {
    return Looks;
}

// Compares whole keys, case included: "E_Tanker" does not find "E_Tanker_Elite". An unknown key
// gives null, which the caller has to check.
const UnitLook* FindUnitLook(std::string_view key) {
    for (const UnitLook& look : Looks)
        if (look.key == key) return &look;
    return nullptr;
}

// Creates the skin object under the parent, lets the builder fill it, then adds the animation
// components. The look should be a row of the table, since controllers are registered only for
// those keys.
UnitSkinBuild BuildUnitSkin(const UnitLook& look, Transform* parent, std::string name) {
    GameObject& skin = GameObject::Create(std::move(name), parent);
    SkinBuilder builder(look, skin);
    BuildBody(builder);
    UnitSkinBuild build = builder.Finish();
    // The path must match the one used in RegisterUnitControllers, which therefore has to run
    // before the first skin is built.
    build.animator = &skin.AddComponent<Engine::Animator>(
        Engine::RuntimeAnimatorController::Load(UnitControllerPath(look.key)));
    // Placed on the same object as the animator, whose current states it reads to move the parts.
    // The pose set is chosen by the same attack style as the controller, so clips and motion
    // match.
    skin.AddComponent<SkinPosePlayer>(PosesOf(look.attack));
    return build;
}

// Registers one controller per key rather than per attack style, because the tempo differs too:
// the normal and the elite brute both smash, at 0.8 and 0.75.
void RegisterUnitControllers() {
    for (const UnitLook& look : Looks)
        Engine::RuntimeAnimatorController::Register(UnitControllerPath(look.key),
                                                    MakeUnitController(look.attack, look.tempo));
}

}  // namespace Content::Battle
