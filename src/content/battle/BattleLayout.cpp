#include "content/battle/BattleLayout.h"

#include <array>
#include <string>

#include "content/battle/BattleLayers.h"
#include "content/battle/BattleProps.h"
#include "content/battle/PortalFrameFade.h"
#include "content/battle/PortalLook.h"
#include "content/battle/ShapeParts.h"
#include "dunvarra/battle/lane/BattleObjectScoller.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"

namespace Content::Battle {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::Transform;
using Engine::Vector3;

namespace {
// The floor's top sits a little under y = 0: units stand at 0 and flights land at 0, so a ray
// that ends on the ground plane must not count the floor as a wall.
constexpr float FloorTop = -0.05f;
constexpr float WallHeight = 4.0f;
constexpr float WallThickness = 1.0f;
constexpr float LaneCentreZ = LaneStartZ + LaneLength * 0.5f;
// Props stand every SceneryStep along the lane, in three offsets from the wall; stripes every
// StripeStep. Both divide SceneryPeriod, so a background scrolled by a period looks unmoved.
constexpr float SceneryLength = LaneLength;
constexpr float SceneryStep = 12.0f;
constexpr float StripeStep = 4.0f;
static_assert(static_cast<int>(SceneryPeriod) % (3 * static_cast<int>(SceneryStep)) == 0);
static_assert(static_cast<int>(SceneryPeriod) % static_cast<int>(StripeStep) == 0);
// The floor moves in short steps: the physics only needs to reach beyond what units walk on.
constexpr float GroundScrollInterval = 10.0f;
// The scroll index counts from the camera's place a little behind the player at the start.
constexpr int ScrollStartOffsetZ = 0;

void AddGroundBox(std::string name, Transform& parent, const Vector3& centre, const Vector3& size) {
    GameObject& box = AddNode(std::move(name), parent, centre);
    box.SetLayer(GroundLayer);
    box.AddComponent<Engine::BoxCollider>().SetSize(size);
}

// The floor and the side walls scroll as one piece; the back wall stays where the lane starts.
Transform& BuildGround(Transform& parent, BattleLayoutNodes& nodes) {
    GameObject& ground = AddNode("GroundLayer", parent);
    ground.SetLayer(GroundLayer);
    Transform& t = ground.GetTransform();
    const float width = 2.0f * LaneHalfWidth;
    GameObject& lane = AddNode("GroundScroll", t);
    lane.SetLayer(GroundLayer);
    Transform& l = lane.GetTransform();
    AddGroundBox("Floor", l, {0.0f, FloorTop - 0.5f, LaneCentreZ},
                 {width + 2.0f * WallThickness, 1.0f, LaneLength});
    const float wallX = LaneHalfWidth + WallThickness * 0.5f;
    AddGroundBox("Wall_Left", l, {-wallX, WallHeight * 0.5f, LaneCentreZ},
                 {WallThickness, WallHeight, LaneLength});
    AddGroundBox("Wall_Right", l, {wallX, WallHeight * 0.5f, LaneCentreZ},
                 {WallThickness, WallHeight, LaneLength});
    AddGroundBox("Wall_Back", t, {0.0f, WallHeight * 0.5f, LaneStartZ - WallThickness * 0.5f},
                 {width + 2.0f * WallThickness, WallHeight, WallThickness});
    nodes.scrollPieces.push_back({&lane, ScrollStartOffsetZ, GroundScrollInterval});
    return t;
}

/// One look of the stage: floor colours, the fence that shows where the walls stand, and two
/// kinds of props that alternate along both sides.
struct BackgroundTheme {
    const char* name;
    Color field;   // beyond the walls
    Color lane;    // the walkable strip
    Color stripe;  // marks every few units along the lane, so walking reads as walking
    Color fence;
    Color propA;  // tall prop (tree, pillar, cactus, pine)
    Color propB;  // low prop (bush, rock, crate)
    ShapeKind tallKind;
    ShapeKind lowKind;
};

constexpr std::array<BackgroundTheme, 4> Themes = {{
    {"BG_Meadow",
     {0.38f, 0.56f, 0.30f, 1.0f},
     {0.56f, 0.66f, 0.38f, 1.0f},
     {0.50f, 0.60f, 0.34f, 1.0f},
     {0.50f, 0.34f, 0.20f, 1.0f},
     {0.20f, 0.45f, 0.22f, 1.0f},
     {0.30f, 0.55f, 0.26f, 1.0f},
     ShapeKind::Sphere,
     ShapeKind::Sphere},
    {"BG_Desert",
     {0.82f, 0.70f, 0.46f, 1.0f},
     {0.88f, 0.78f, 0.56f, 1.0f},
     {0.80f, 0.69f, 0.47f, 1.0f},
     {0.60f, 0.45f, 0.30f, 1.0f},
     {0.36f, 0.58f, 0.30f, 1.0f},
     {0.62f, 0.52f, 0.40f, 1.0f},
     ShapeKind::Capsule,
     ShapeKind::Box},
    {"BG_Snow",
     {0.86f, 0.90f, 0.95f, 1.0f},
     {0.93f, 0.95f, 0.98f, 1.0f},
     {0.80f, 0.85f, 0.92f, 1.0f},
     {0.40f, 0.42f, 0.50f, 1.0f},
     {0.16f, 0.36f, 0.30f, 1.0f},
     {0.70f, 0.78f, 0.86f, 1.0f},
     ShapeKind::Cylinder,
     ShapeKind::Sphere},
    {"BG_Dungeon",
     {0.16f, 0.15f, 0.18f, 1.0f},
     {0.32f, 0.30f, 0.33f, 1.0f},
     {0.26f, 0.24f, 0.28f, 1.0f},
     {0.22f, 0.20f, 0.24f, 1.0f},
     {0.42f, 0.40f, 0.46f, 1.0f},
     {0.55f, 0.30f, 0.18f, 1.0f},
     ShapeKind::Box,
     ShapeKind::Box},
}};

Vector3 TallSize(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Sphere:
            return {2.6f, 3.2f, 2.6f};
        case ShapeKind::Capsule:
            return {0.8f, 3.0f, 0.8f};
        case ShapeKind::Cylinder:
            return {1.6f, 4.0f, 1.6f};
        default:
            return {1.4f, 5.0f, 1.4f};
    }
}

void AddProps(const BackgroundTheme& theme, Transform& parent) {
    auto tall = MakeMaterial(std::string(theme.name) + "_Tall", theme.propA);
    auto low = MakeMaterial(std::string(theme.name) + "_Low", theme.propB);
    auto trunk = MakeMaterial(std::string(theme.name) + "_Trunk", Shade(theme.fence, 0.8f));
    const Vector3 tallSize = TallSize(theme.tallKind);
    int index = 0;
    for (float z = LaneStartZ + 6.0f; z < LaneStartZ + SceneryLength; z += SceneryStep, ++index) {
        for (const float side : {-1.0f, 1.0f}) {
            // Sides are out of step by half a step so the two rows do not mirror each other.
            const float along = z + (side > 0.0f ? SceneryStep * 0.5f : 0.0f);
            const float x = side * (LaneHalfWidth + 3.0f + static_cast<float>(index % 3));
            const std::string suffix = std::to_string(index) + (side < 0.0f ? "L" : "R");
            if (theme.tallKind == ShapeKind::Sphere)  // a tree: crown on a trunk
                AddShape("Trunk_" + suffix, parent, ShapeKind::Cylinder, {x, 0.8f, along}, {0.5f, 1.6f, 0.5f},
                         trunk);
            const float lift = theme.tallKind == ShapeKind::Sphere ? 2.6f : tallSize.y * 0.5f;
            AddShape("Tall_" + suffix, parent, theme.tallKind, {x, lift, along}, tallSize, tall);
            AddShape("Low_" + suffix, parent, theme.lowKind, {x - side * 1.8f, 0.35f, along + 4.0f},
                     {1.2f, 0.7f, 1.0f}, low, {0.0f, static_cast<float>(index % 3 * 30 + 7), 0.0f});
        }
    }
}

void AddFence(const BackgroundTheme& theme, Transform& parent) {
    auto fence = MakeMaterial(std::string(theme.name) + "_Fence", theme.fence);
    const float x = LaneHalfWidth + WallThickness * 0.5f;
    for (const float side : {-1.0f, 1.0f})
        AddShape(side < 0.0f ? "Fence_L" : "Fence_R", parent, ShapeKind::Box, {side * x, 0.3f, LaneCentreZ},
                 {0.4f, 0.6f, LaneLength}, fence);
    AddShape("Fence_Back", parent, ShapeKind::Box, {0.0f, 0.6f, LaneStartZ - 0.3f},
             {2.0f * LaneHalfWidth + 2.0f, 1.2f, 0.6f}, fence);
}

GameObject& BuildBackground(const BackgroundTheme& theme, Transform& parent) {
    GameObject& bg = AddNode(theme.name, parent);
    Transform& t = bg.GetTransform();
    AddShape("Field", t, ShapeKind::Plane, {0.0f, -0.02f, LaneCentreZ}, {400.0f, 0.0f, LaneLength + 200.0f},
             MakeMaterial(std::string(theme.name) + "_Field", theme.field));
    AddShape("Lane", t, ShapeKind::Plane, {0.0f, -0.01f, LaneCentreZ},
             {2.0f * LaneHalfWidth, 0.0f, LaneLength},
             MakeMaterial(std::string(theme.name) + "_Lane", theme.lane));
    auto stripe = MakeMaterial(std::string(theme.name) + "_Stripe", theme.stripe);
    int index = 0;
    for (float z = LaneStartZ + StripeStep; z < LaneStartZ + SceneryLength; z += StripeStep, ++index)
        AddShape("Stripe_" + std::to_string(index), t, ShapeKind::Plane, {0.0f, -0.005f, z},
                 {2.0f * LaneHalfWidth - 1.0f, 0.0f, 0.6f}, stripe);
    AddFence(theme, t);
    AddProps(theme, t);
    return bg;
}

Transform& AddLayerNode(const char* name, Transform& parent) {
    return AddNode(name, parent).GetTransform();
}

void BuildPortal(Transform& parent, BattleLayoutNodes& nodes) {
    GameObject& anchor = AddNode("PortalAnchor", parent, {0.0f, 0.0f, 9.0f});
    GameObject& portal = AddNode("Portal_Red", anchor.GetTransform());
    Transform& t = portal.GetTransform();
    auto frame = MakeMaterial("Portal_Frame", {0.30f, 0.08f, 0.10f, 1.0f});
    Engine::ShapeRenderer& left =
        AddShape("Pillar_L", t, ShapeKind::Box, {-1.9f, 1.6f, 0.0f}, {0.6f, 3.2f, 0.6f}, frame);
    Engine::ShapeRenderer& right =
        AddShape("Pillar_R", t, ShapeKind::Box, {1.9f, 1.6f, 0.0f}, {0.6f, 3.2f, 0.6f}, frame);
    Engine::ShapeRenderer& lintel =
        AddShape("Lintel", t, ShapeKind::Box, {0.0f, 3.4f, 0.0f}, {4.4f, 0.5f, 0.7f}, frame);
    Engine::ShapeRenderer& gate =
        AddShape("Gate", t, ShapeKind::Quad, {0.0f, 1.6f, 0.0f}, {3.2f, 3.2f, 1.0f},
                 MakeMaterial("Portal_Gate", {0.95f, 0.18f, 0.22f, 0.75f}, Engine::Shading::Unlit));
    Engine::ShapeRenderer& glow =
        AddShape("Glow", t, ShapeKind::Ring, {0.0f, 0.03f, -0.6f}, {4.0f, 1.0f, 4.0f},
                 MakeMaterial("Portal_Glow", {1.0f, 0.35f, 0.30f, 0.6f}, Engine::Shading::Unlit));
    glow.SetInnerRadius(1.4f);
    auto& animator = portal.AddComponent<Engine::Animator>();
    animator.SetController(MakePortalController());
    auto& look = portal.AddComponent<PortalLook>(&animator, &gate.GetTransform(), &glow.GetTransform());
    portal.AddComponent<PortalFrameFade>(&look,
                                         std::vector<Engine::ShapeRenderer*>{&left, &right, &lintel, &gate});
    portal.SetActive(false);
    nodes.portalAnchor = &anchor.GetTransform();
    nodes.portal = &portal;
    nodes.portalAnimator = &animator;
}

// Enemies come out of the portal, so the area spans the lane from the start a long way up; it
// only marks where they may appear and is never drawn.
void BuildSummonArea(Transform& parent, BattleLayoutNodes& nodes) {
    GameObject& area = AddNode("SummonArea", parent, {-LaneHalfWidth, 0.0f, LaneStartZ});
    area.GetTransform().SetLocalScale({2.0f * LaneHalfWidth / 10.0f, 1.0f, LaneLength / 10.0f});
    nodes.summonArea = &area;
}

// Just outside the fence, far enough up the lane to be in view from the first fight, in gaps of
// the scenery rows.
void BuildProps(Transform& parent, BattleLayoutNodes& nodes) {
    Transform& props = AddNode("Props", parent).GetTransform();
    nodes.wagon = &BuildBattleWagon(props, {-LaneHalfWidth - 2.5f, 0.0f, 32.0f});
    nodes.campFire = &BuildBattleCampFire(props, {LaneHalfWidth + 2.5f, 0.0f, 26.0f});
}
}  // namespace

BattleLayoutNodes BuildBattleLayout() {
    RegisterBattleLayers();
    BattleLayoutNodes nodes;
    GameObject& field = GameObject::Create("BattleField");
    Transform& root = field.GetTransform();
    nodes.groundLayer = &BuildGround(root, nodes);
    GameObject& backgrounds = AddNode("BackGrounds", root);
    for (const BackgroundTheme& theme : Themes) {
        GameObject& bg = BuildBackground(theme, backgrounds.GetTransform());
        bg.SetActive(nodes.backGrounds.empty());
        nodes.backGrounds.push_back(&bg);
        nodes.scrollPieces.push_back({&bg, ScrollStartOffsetZ, SceneryPeriod});
    }
    nodes.playerLayer = &AddLayerNode("PlayerLayer", root);
    nodes.enemyLayer = &AddLayerNode("EnemyLayer", root);
    nodes.bulletLayer = &AddLayerNode("BulletLayer", root);
    nodes.itemLayer = &AddLayerNode("ItemLayer", root);
    nodes.effectLayer = &AddLayerNode("EffectLayer", root);
    BuildPortal(root, nodes);
    BuildSummonArea(root, nodes);
    BuildProps(root, nodes);
    return nodes;
}

void AttachScrollers(const BattleLayoutNodes& nodes, Engine::Camera& camera) {
    for (const BattleLayoutNodes::ScrollPiece& piece : nodes.scrollPieces)
        piece.piece->AddComponent<Dunvarra::Battle::BattleObjectScoller>(&camera, piece.startOffsetZ,
                                                                         piece.scrollInterval);
}

}  // namespace Content::Battle
