/*
 * Describes the look and hit volume of bullets and the look of effects in two constant tables, and
 * registers one template builder per row. A builder creates a root named after the row's key, adds
 * the gameplay components and then an EffectLook filled from the row's pieces. Bullets get a
 * trigger volume; effects may get a role or a screen shake, chosen by key. The builders refer to
 * the table rows instead of copying them, so the tables have to outlive every registered template.
 * The stun marker and the number templates are registered alongside.
 */
#include "content/battle/CombatTemplates.h"
#include "content/battle/ShakeOnShow.h"

#include <array>
#include <string>

#include "content/battle/BattleTemplates.h"
#include "content/battle/DropLooks.h"
#include "content/battle/EffectLook.h"
#include "content/hud/NumbersArt.h"
#include "dunvarra/battle/combat/B_LightningBall.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/summon/AllySummonSpot.h"
#include "dunvarra/battle/summon/EnemySummonSpot.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Content::Battle {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;

namespace {
// The box is centred on the bullet, so it reaches 2 above and 2 below it: a shot flying at height
// 1 covers heights -1 to 3.
constexpr float HitBoxHeight = 4.0f;

// One palette for both tables and the stun marker: changing a colour here changes each row that
// names it.
constexpr Color Yellow{1.0f, 0.88f, 0.30f, 1.0f};
constexpr Color Red{1.0f, 0.25f, 0.20f, 1.0f};
constexpr Color Orange{1.0f, 0.55f, 0.15f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Cyan{0.45f, 0.90f, 1.0f, 1.0f};
constexpr Color Blue{0.40f, 0.60f, 1.0f, 1.0f};
constexpr Color Magenta{1.0f, 0.30f, 0.80f, 1.0f};
constexpr Color Gold{1.0f, 0.80f, 0.25f, 1.0f};
constexpr Color Grey{0.55f, 0.55f, 0.58f, 1.0f};
constexpr Color Blood{0.55f, 0.05f, 0.08f, 1.0f};
constexpr Color BoneWhite{0.95f, 0.93f, 0.85f, 1.0f};
constexpr Color Fire{1.0f, 0.40f, 0.10f, 1.0f};
constexpr Color Purple{0.70f, 0.30f, 1.0f, 1.0f};

// Fills the unused piece slots of a row. AddLook does not filter it out, so AddPiece receives it
// like any other piece and has to cope with it.
constexpr PieceSpec None{};

// The array size must match the rows: one too many does not compile, while one too few leaves a
// row with an empty key that would still be registered. In sphere rows the first number is the
// radius and the second is not read. Where such a row has a ring, the ring is sized at twice the
// radius (2.2 and 4.4 for "B_Incinerate"), so change the two together.
constexpr std::array<BulletLookSpec, 22> Bullets = {{
    {"B_Pistol", HitShape::TallBox, 0.4f, 0.6f, 0.0f, {Piece::Tracer, Yellow, 0.7f}, None},
    {"B_Pistol_Red", HitShape::TallBox, 0.45f, 0.6f, 0.0f, {Piece::Tracer, Red, 0.7f}, None},
    {"B_ShotGun",
     HitShape::TallBox,
     0.4f,
     0.4f,
     0.0f,
     {Piece::Orb, Orange, 0.18f},
     {Piece::Tracer, Orange, 0.35f}},
    {"B_Rifle", HitShape::TallBox, 0.4f, 1.0f, 0.0f, {Piece::Tracer, Cyan, 1.3f}, None},
    {"B_Pistol_E",
     HitShape::TallBox,
     0.5f,
     0.5f,
     0.0f,
     {Piece::Orb, Magenta, 0.3f},
     {Piece::Tracer, Magenta, 0.5f}},
    {"B_MeleeAtk_Blank", HitShape::TallBox, 1.6f, 1.4f, 0.5f, {Piece::Arc, White, 0.9f}, None},
    {"B_MeleeAtk_Blank_Push", HitShape::TallBox, 2.2f, 1.8f, 0.6f, {Piece::Arc, Orange, 1.2f}, None},
    {"B_BigShot_HitBox",
     HitShape::TallBox,
     3.0f,
     4.0f,
     2.0f,
     {Piece::Streak, Orange, 4.0f},
     {Piece::Flash, Yellow, 1.2f}},
    {"B_Lightning", HitShape::Sphere, 1.2f, 0.0f, 0.0f, {Piece::Bolt, Cyan, 4.0f}, None},
    {"B_SonicWave", HitShape::TallBox, 2.4f, 0.8f, 0.0f, {Piece::Arc, Cyan, 1.2f}, {Piece::Arc, Blue, 0.9f}},
    {"B_Incinerate",
     HitShape::Sphere,
     2.2f,
     0.0f,
     0.0f,
     {Piece::Ring, Fire, 4.4f},
     {Piece::Burst, Orange, 2.0f}},
    {"B_Blade_HitBox", HitShape::TallBox, 2.0f, 1.8f, 0.8f, {Piece::Arc, Blue, 1.1f}, None},
    {"B_DashSlash_HitBox",
     HitShape::TallBox,
     2.0f,
     2.6f,
     0.8f,
     {Piece::Arc, White, 1.4f},
     {Piece::Streak, Cyan, 2.4f}},
    {"B_SwordWave", HitShape::TallBox, 2.0f, 0.6f, 0.0f, {Piece::Arc, Blue, 0.9f}, None},
    {"B_Whirlwind_HitBox", HitShape::Sphere, 2.0f, 0.0f, 0.0f, {Piece::Ring, White, 4.0f}, None},
    {"B_LevelUp_HitBox", HitShape::Sphere, 3.0f, 0.0f, 0.0f, {Piece::Ring, Gold, 6.0f}, None},
    {"B_PowerShot",
     HitShape::TallBox,
     0.8f,
     1.4f,
     0.0f,
     {Piece::Tracer, Orange, 1.6f},
     {Piece::Orb, Yellow, 0.35f}},
    {"B_Nuke_Missile", HitShape::TallBox, 0.6f, 1.0f, 0.0f, {Piece::Missile, Red, 0.9f}, None},
    {"B_Nuke_HitBox",
     HitShape::Sphere,
     3.2f,
     0.0f,
     0.0f,
     {Piece::Flash, Orange, 3.0f},
     {Piece::Ring, Fire, 6.4f}},
    {"B_Pistol_Fire",
     HitShape::TallBox,
     0.45f,
     0.6f,
     0.0f,
     {Piece::Tracer, Fire, 0.8f},
     {Piece::Orb, Orange, 0.16f}},
    {"B_LightningBall",
     HitShape::Sphere,
     0.5f,
     0.0f,
     0.0f,
     {Piece::Orb, Cyan, 0.6f},
     {Piece::Whirl, Blue, 0.9f}},
    {"B_LightningNova",
     HitShape::Sphere,
     1.6f,
     0.0f,
     0.0f,
     {Piece::Ring, Cyan, 3.2f},
     {Piece::Flash, White, 0.6f}},
}};

// The key does more than name the template: AddShake, AddRole and AddDropRole compare it as text.
// Renaming "FX_DeadGold" here alone would still build an effect, but one without its body, pick-up
// and fade. The array size must follow the number of rows, as for the bullets.
constexpr std::array<EffectLookSpec, 27> Effects = {{
    {"FX_Hit_Pistol", 0.35f, {Piece::Burst, Yellow, 0.7f}, {Piece::Flash, Yellow, 0.4f}, None},
    {"FX_hit_10", 0.6f, {Piece::Ring, White, 2.0f}, {Piece::Burst, White, 1.2f}, {Piece::Flash, White, 0.7f}},
    {"FX_Hit_PowerShot",
     0.5f,
     {Piece::Ring, Orange, 2.2f},
     {Piece::Burst, Orange, 1.2f},
     {Piece::Flash, Yellow, 0.8f}},
    {"FX_Hit_Pistol_Fire",
     0.5f,
     {Piece::Burst, Fire, 0.9f},
     {Piece::Sparkle, Orange, 0.8f},
     {Piece::Flash, Fire, 0.5f}},
    {"FX_BigShotCasting", 0.8f, {Piece::Orb, Orange, 0.5f}, {Piece::Whirl, Yellow, 1.2f}, None},
    {"FX_CoverExplosion",
     1.0f,
     {Piece::Flash, Orange, 2.2f},
     {Piece::Smoke, Grey, 2.0f},
     {Piece::Burst, Grey, 2.0f}},
    {"FX_EnemySummonSpot",
     0.9f,
     {Piece::Ring, Red, 2.4f},
     {Piece::Column, Red, 1.2f},
     {Piece::Smoke, Purple, 1.4f}},
    {"FX_EnemyTeleport", 0.9f, {Piece::Column, Purple, 1.2f}, {Piece::Burst, Magenta, 1.2f}, None},
    {"FX_AllySummonSpot",
     0.9f,
     {Piece::Ring, Cyan, 2.4f},
     {Piece::Column, Cyan, 1.2f},
     {Piece::Sparkle, White, 1.4f}},
    {"FX_AllyTeleport", 0.9f, {Piece::Column, Cyan, 1.2f}, {Piece::Sparkle, White, 1.2f}, None},
    {"FX_Bash_L", 0.3f, {Piece::ArcLeft, White, 1.2f}, None, None},
    {"FX_Bash_R", 0.3f, {Piece::ArcRight, White, 1.2f}, None, None},
    {"FX_FireShield", 3.0f, {Piece::Shield, Fire, 2.2f}, None, None},
    {"FX_DashSlash", 0.5f, {Piece::Streak, Cyan, 4.0f}, {Piece::Arc, White, 1.4f}, None},
    {"FX_Hit_Slash", 0.3f, {Piece::Cross, White, 1.1f}, {Piece::Burst, Cyan, 0.6f}, None},
    // The bones' look is over (scattered, shrunk away) well before the effect goes back to its
    // pool: a crowd's debris clears itself instead of covering the lane.
    {"FX_DeadBone", 1.4f, {Piece::Bones, BoneWhite, 1.2f}, None, None},
    {"FX_DeadGold", 1.0f, {Piece::Coin, Gold, 0.35f}, None, None},
    {"FX_DeadBlood", 1.2f, {Piece::Splat, Blood, 1.2f}, None, None},
    {"FX_LevelUp",
     1.5f,
     {Piece::Column, Gold, 1.6f},
     {Piece::Ring, Gold, 3.0f},
     {Piece::Sparkle, Yellow, 1.6f}},
    {"FX_LevelUp_Small", 1.0f, {Piece::Ring, Gold, 1.8f}, {Piece::Sparkle, Yellow, 1.0f}, None},
    {"FX_PowerShot", 0.35f, {Piece::Flash, Orange, 0.9f}, {Piece::Burst, Yellow, 0.8f}, None},
    {"FX_Targetted", 1.0f, {Piece::Marker, Red, 0.6f}, None, None},
    {"FX_PistolMuzzle", 0.12f, {Piece::Flash, Yellow, 0.45f}, None, None},
    {"FX_Nuke", 1.5f, {Piece::Flash, Orange, 5.0f}, {Piece::Ring, Fire, 8.0f}, {Piece::Smoke, Grey, 4.0f}},
    {"FX_Whirlwind", 2.6f, {Piece::Whirl, White, 2.6f}, None, None},
    // The card, its glows and models are the drop's own (see DropLooks).
    {"DropItem_Weapon", 1.0f, None, None, None},
    {"FX_AcquireWeapon", 1.2f, {Piece::Sparkle, Gold, 1.0f}, {Piece::Ring, Gold, 1.4f}, None},
}};

// Gives the root exactly one collider, a trigger, so that it reports contacts without pushing
// units about. The forward offset moves the volume ahead of the bullet: a length of 1.4 with an
// offset of 0.5, as in "B_MeleeAtk_Blank", covers -0.2 to 1.2 along the flight.
void AddHitVolume(GameObject& root, const BulletLookSpec& spec) {
    if (spec.hitShape == HitShape::Sphere) {
        auto& sphere = root.AddComponent<Engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(spec.width);
        sphere.SetCenter({0.0f, 0.0f, spec.forward});
        return;
    }
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({spec.width, HitBoxHeight, spec.length});
    box.SetCenter({0.0f, 0.0f, spec.forward});
}

// All pieces have to be in before the look's Awake, which records one rest pose per part.
// EffectLook::ShowAt does nothing while the two counts differ, so a part added later would freeze
// the whole look.
EffectLook& AddLook(GameObject& root, float duration, std::initializer_list<PieceSpec> pieces) {
    // The pieces get a child node of their own, apart from the root that carries the hit volume
    // and the gameplay components.
    Transform& lookNode = GameObject::Create("Look", &root.GetTransform()).GetTransform();
    auto& look = root.AddComponent<EffectLook>(duration);
    for (const PieceSpec& piece : pieces)
        AddPiece(look, lookNode, piece);
    return look;
}

GameObject& BuildBullet(const BulletLookSpec& spec, Transform* parent) {
    GameObject& root = GameObject::Create(std::string(spec.key), parent);
    AddHitVolume(root, spec);
    root.AddComponent<Dunvarra::Battle::Bullet>();
    // Comes on top of the plain Bullet, not in place of it.
    if (spec.key == "B_LightningBall") root.AddComponent<Dunvarra::Battle::B_LightningBall>();
    // Hit boxes live a tenth of a second; their look lasts a little longer than the flight so
    // the swing reads, and the pool takes them back before it ends anyway.
    AddLook(root, 0.25f, {spec.a, spec.b});
    return root;
}

// The heavy blows shake the picture: the nuke hardest, the cover's blast less.
void AddShake(GameObject& root, std::string_view key) {
    if (key == "FX_Nuke") root.AddComponent<ShakeOnShow>(0.35f, 0.6f);
    if (key == "FX_CoverExplosion") root.AddComponent<ShakeOnShow>(0.18f, 0.35f);
}

// The effects that are more than a look carry the behaviour that gives them their part in the
// battle: summon spots bring out units, bones and coins are picked up, cards are collected.
void AddRole(GameObject& root, std::string_view key) {
    using namespace Dunvarra::Battle;
    // Kept apart from the chain below, so that a shake does not rule out a role. The result of
    // AddDropRole is ignored on purpose: false only means that the key has no drop role, and an
    // effect such as "FX_Bash_L" remains a mere look.
    AddShake(root, key);
    if (key == "FX_EnemySummonSpot")
        root.AddComponent<EnemySummonSpot>();
    else if (key == "FX_AllySummonSpot")
        root.AddComponent<AllySummonSpot>();
    else
        AddDropRole(root, key);
}

// The weapon drop ends up with two EffectLooks: the one added here on the root, which plays for
// the row's duration, and the one AddDropRole puts on a child node for the glows and models that
// keep moving.
GameObject& BuildEffect(const EffectLookSpec& spec, Transform* parent) {
    GameObject& root = GameObject::Create(std::string(spec.key), parent);
    root.AddComponent<Dunvarra::Battle::Effect>();
    AddRole(root, spec.key);
    AddLook(root, spec.duration, {spec.a, spec.b, spec.c});
    return root;
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and lists the rows
// in registration order.
std::span<const BulletLookSpec> BulletLookSpecs() {
    return Bullets;
}
std::span<const EffectLookSpec> EffectLookSpecs() {
    return Effects;
}

void RegisterCombatTemplates() {
    // Nothing is built yet; the builder runs when the template is called for. It captures the row
    // by reference, which holds because the table has static storage. Looping over a local copy
    // would leave the reference dangling.
    for (const BulletLookSpec& spec : Bullets)
        Engine::Templates::Register(
            "Prefabs/Bullets/" + std::string(spec.key),
            [&spec](Transform* parent) -> GameObject& { return BuildBullet(spec, parent); });
    for (const EffectLookSpec& spec : Effects)
        Engine::Templates::Register(
            "Prefabs/Effects/" + std::string(spec.key),
            [&spec](Transform* parent) -> GameObject& { return BuildEffect(spec, parent); });
    // Registered by hand because the marker is no row of the table: EffectLookSpecs does not list
    // it, and it gets neither the Effect component nor a role, just the look.
    Engine::Templates::Register(std::string(StunMarkerPath), [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("FX_Stun", parent);
        AddLook(root, 1.0f, {{Piece::Stars, Yellow, 0.35f}});
        return root;
    });
    Content::Hud::NumbersArt::RegisterTemplates();
}

}  // namespace Content::Battle
