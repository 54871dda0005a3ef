/*
 * Builds two props for the battle lane, a merchant's wagon and a camp fire, out of plain shapes
 * placed relative to a root node. Each builder adds the gameplay component last, because that
 * component is handed parts that must already exist. The wagon's animator supplies only a state
 * and its progress; a small behaviour reads both in LateUpdate and turns the awning's hinge. The
 * stall and the fight sign are built inactive and passed on to the components.
 */
#include "content/battle/BattleProps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/battle/ShapeParts.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/lane/BattleCampFire.h"
#include "dunvarra/battle/lane/BattleWagon.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace Content::Battle {

using Engine::GameObject;
using Engine::ShapeKind;
using Engine::Transform;
using Engine::Vector3;

namespace {
constexpr float AwningSwingSeconds = 0.5f;
constexpr float AwningOpenDegrees = -75.0f;

// The clips act as timers: WagonAwning compares the state names as text and turns the progress
// into an angle. Renaming "Open" or "Close" here alone would leave the awning hanging shut.
std::shared_ptr<Engine::AnimatorController> MakeWagonController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    for (const char* name : {"Idle", "Open", "Close"}) {
        // Idle loops, and its length does not matter to the awning, which stays at angle 0 outside
        // the other two states. Open and Close run through once.
        const bool loop = std::string(name) == "Idle";
        controller->AddClip(
            Engine::AnimationClip{name, loop ? 1.0f : AwningSwingSeconds, loop, {}}.Prepared());
        controller->AddState(layer, name, name);
    }
    return controller;
}

/// Swings the awning by the wagon animator's state: up while "Open" plays, down on "Close".
class WagonAwning : public Engine::Behaviour {
public:
    WagonAwning(Engine::Animator* animator, Transform* hinge) : _animator(animator), _hinge(hinge) {}

    void LateUpdate() override {
        if (!_animator || !_hinge) return;
        const Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
        // Clamped so that a finished clip holds its end pose. A quarter second into "Open" gives
        // 0.25 / 0.5 = 0.5 and so -37.5 degrees; the same moment of "Close" gives 1 - 0.5, the
        // same angle on the way back.
        const float t = std::min(1.0f, state.NormalizedTime());
        float open = 0.0f;
        if (state.IsName("Open")) open = t;
        if (state.IsName("Close")) open = 1.0f - t;
        _hinge->SetLocalEulerAngles({0.0f, 0.0f, AwningOpenDegrees * open});
    }

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Transform> _hinge;
};

GameObject& BuildStall(Transform& parent) {
    // On the far side from the lane, where the merchant would spread his wares out of the way.
    GameObject& place = AddNode("Place", parent, {-2.6f, 0.0f, 0.0f});
    Transform& t = place.GetTransform();
    // Raised by 0.01 so that the rug does not flicker against the ground it lies on.
    AddShape("Rug", t, ShapeKind::Plane, {0.0f, 0.01f, 0.0f}, {2.2f, 0.0f, 3.0f},
             MakeMaterial("Wagon_Rug", {0.62f, 0.18f, 0.20f, 1.0f}));
    auto crate = MakeMaterial("Wagon_Crate", {0.58f, 0.42f, 0.24f, 1.0f});
    // A crate's centre sits at half its height, 0.3 for 0.6, so that it stands on the ground;
    // change both together.
    AddShape("Crate_A", t, ShapeKind::Box, {0.4f, 0.3f, -0.8f}, {0.6f, 0.6f, 0.6f}, crate,
             {0.0f, 15.0f, 0.0f});
    AddShape("Crate_B", t, ShapeKind::Box, {0.5f, 0.25f, 0.7f}, {0.5f, 0.5f, 0.5f}, crate,
             {0.0f, -20.0f, 0.0f});
    AddShape("Lantern", t, ShapeKind::Sphere, {0.4f, 0.8f, -0.8f}, {0.25f, 0.3f, 0.25f},
             MakeMaterial("Wagon_Lantern", {1.0f, 0.85f, 0.45f, 1.0f}, Engine::Shading::Unlit));
    place.SetActive(false);
    return place;
}
}  // namespace

Dunvarra::Battle::BattleWagon& BuildBattleWagon(Transform& parent, const Vector3& at) {
    GameObject& wagon = AddNode("BattleWagon", parent, at);
    Transform& t = wagon.GetTransform();
    auto wood = MakeMaterial("Wagon_Wood", {0.45f, 0.30f, 0.17f, 1.0f});
    auto cloth = MakeMaterial("Wagon_Cloth", {0.90f, 0.85f, 0.70f, 1.0f});
    AddShape("Bed", t, ShapeKind::Box, {0.0f, 0.9f, 0.0f}, {1.8f, 0.6f, 3.4f}, wood);
    // Turned 90 degrees about x, the cylinder lies along the wagon: 3.2 becomes its length and 1.4
    // its height. It spans heights 0.8 to 2.2, so its lower part sinks into the bed, whose top is
    // at 1.2.
    AddShape("Cover", t, ShapeKind::Cylinder, {0.0f, 1.5f, 0.0f}, {1.8f, 3.2f, 1.4f}, cloth,
             {90.0f, 0.0f, 0.0f});
    auto wheel = MakeMaterial("Wagon_Wheel", {0.28f, 0.20f, 0.12f, 1.0f});
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.1f, 1.1f})
            AddShape("Wheel", t, ShapeKind::Cylinder, {x, 0.5f, z}, {1.0f, 0.15f, 1.0f}, wheel,
                     {0.0f, 0.0f, 90.0f});
    AddShape("Shaft", t, ShapeKind::Box, {0.0f, 0.6f, 2.3f}, {0.15f, 0.12f, 1.6f}, wood,
             {-10.0f, 0.0f, 0.0f});
    // The awning hangs from the lane side of the bed and swings up about its top edge.
    GameObject& hinge = AddNode("AwningHinge", t, {0.9f, 1.9f, 0.0f});
    // The centre lies half the awning's height below the hinge, which puts the top edge exactly on
    // the pivot. A new height needs a new offset, or the cloth would turn about some other line.
    AddShape("Awning", hinge.GetTransform(), ShapeKind::Box, {0.0f, -0.6f, 0.0f}, {0.06f, 1.2f, 3.0f},
             MakeMaterial("Wagon_Awning", {0.85f, 0.30f, 0.25f, 1.0f}));
    auto& animator = wagon.AddComponent<Engine::Animator>();
    animator.SetController(MakeWagonController());
    wagon.AddComponent<WagonAwning>(&animator, &hinge.GetTransform());
    return wagon.AddComponent<Dunvarra::Battle::BattleWagon>(&animator, &BuildStall(t));
}

Dunvarra::Battle::BattleCampFire& BuildBattleCampFire(Transform& parent, const Vector3& at) {
    using Dunvarra::Battle::BattleCampFire;
    GameObject& camp = AddNode("BattleCampFire", parent, at);
    Transform& t = camp.GetTransform();
    auto stone = MakeMaterial("Camp_Stone", {0.50f, 0.50f, 0.52f, 1.0f});
    constexpr int StoneCount = 8;
    for (int i = 0; i < StoneCount; ++i) {
        // The float factor comes first, so the division is not an integer one. Eight stones stand
        // 45 degrees apart: stone 2 is at 90 degrees, which places it at x 0.7, z 0.
        const float angle = static_cast<float>(i) * 360.0f / StoneCount * Engine::Deg2Rad;
        AddShape("Stone_" + std::to_string(i), t, ShapeKind::Sphere,
                 {0.7f * std::sin(angle), 0.1f, 0.7f * std::cos(angle)}, {0.35f, 0.25f, 0.35f}, stone);
    }
    auto log = MakeMaterial("Camp_Log", {0.36f, 0.22f, 0.12f, 1.0f});
    AddShape("Log_A", t, ShapeKind::Cylinder, {0.0f, 0.15f, 0.0f}, {0.2f, 1.1f, 0.2f}, log,
             {90.0f, 40.0f, 0.0f});
    // Lies 0.05 higher than the first log and is turned the other way, so that the two cross.
    AddShape("Log_B", t, ShapeKind::Cylinder, {0.0f, 0.2f, 0.0f}, {0.2f, 1.1f, 0.2f}, log,
             {90.0f, -40.0f, 0.0f});
    // The starting alpha comes from the component's own constant, so the built flame matches the
    // dim value used there.
    const Engine::Color dim = Dunvarra::TorvinExtension::ParseColor_Hex("ff6a21", BattleCampFire::DimAlpha);
    auto& flame = AddShape("Flame", t, ShapeKind::Sphere, {0.0f, 0.55f, 0.0f}, {0.6f, 0.9f, 0.6f},
                           MakeMaterial("Camp_Flame", dim, Engine::Shading::Unlit));
    GameObject& sign = AddNode("FightHud", t, {0.0f, 2.6f, 0.0f});
    auto blade = MakeMaterial("Camp_Blade", {0.85f, 0.88f, 0.92f, 1.0f}, Engine::Shading::Unlit);
    AddShape("Blade_A", sign.GetTransform(), ShapeKind::Box, {}, {0.12f, 1.0f, 0.04f}, blade,
             {0.0f, 0.0f, 40.0f});
    AddShape("Blade_B", sign.GetTransform(), ShapeKind::Box, {}, {0.12f, 1.0f, 0.04f}, blade,
             {0.0f, 0.0f, -40.0f});
    sign.SetActive(false);
    return camp.AddComponent<BattleCampFire>(&sign, &flame);
}

}  // namespace Content::Battle
