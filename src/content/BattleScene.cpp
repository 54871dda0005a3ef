#include "content/BattleScene.h"

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/ShapeRenderer.h"

namespace Content {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::ShapeRenderer;
using Engine::Vector3;

namespace {
ShapeRenderer& AddShape(const std::string& name, ShapeKind kind, const Vector3& position, const Vector3& size,
                        std::shared_ptr<Engine::Material> material, Engine::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    ShapeRenderer& shape = object.AddComponent<ShapeRenderer>(kind, std::move(material));
    shape.SetSize(size);
    return shape;
}

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition({0.0f, 7.0f, -9.0f});
    object.GetTransform().SetEulerAngles({24.0f, 0.0f, 0.0f});
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(60.0f);
    camera.SetFarClipPlane(600.0f);
    camera.SetBackgroundColor({0.53f, 0.74f, 0.90f, 1.0f});
}

void AddSun() {
    GameObject& object = GameObject::Create("Directional Light");
    object.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    Engine::Light& light = object.AddComponent<Engine::Light>(Engine::LightType::Directional);
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light.SetIntensity(1.0f);
    Engine::RenderSettings::SetAmbientLight({0.38f, 0.40f, 0.45f, 1.0f});
}

void AddProps() {
    auto post = std::make_shared<Engine::Material>("Post", Color{0.45f, 0.30f, 0.18f, 1.0f});
    auto crate = std::make_shared<Engine::Material>("Crate", Color{0.72f, 0.54f, 0.30f, 1.0f});
    GameObject& props = GameObject::Create("Props");
    for (int i = 0; i < 12; ++i) {
        const float side = i % 2 == 0 ? -4.0f : 4.0f;
        const float z = 6.0f + 8.0f * static_cast<float>(i);
        const std::string index = std::to_string(i);
        AddShape("Post " + index, ShapeKind::Cylinder, {side, 1.2f, z}, {0.6f, 2.4f, 0.6f}, post,
                 &props.GetTransform());
        AddShape("Crate " + index, ShapeKind::Box, {side * 1.3f, 0.5f, z + 2.0f}, {1.0f, 1.0f, 1.0f}, crate,
                 &props.GetTransform());
    }
    AddShape("Portal", ShapeKind::Sphere, {0.0f, 1.2f, 24.0f}, Vector3(2.4f),
             std::make_shared<Engine::Material>("Portal", Color{0.55f, 0.30f, 0.80f, 1.0f}),
             &props.GetTransform());
}

void AddPlayerStandIn() {
    AddShape("Player", ShapeKind::Capsule, {0.0f, 1.0f, 0.0f}, {0.8f, 2.0f, 0.8f},
             std::make_shared<Engine::Material>("Player", Color{0.25f, 0.45f, 0.85f, 1.0f}));
    ShapeRenderer& ring = AddShape("Range Ring", ShapeKind::Ring, {0.0f, 0.02f, 0.0f}, {3.0f, 1.0f, 3.0f},
                                   std::make_shared<Engine::Material>(
                                       "Range Ring", Color{1.0f, 0.85f, 0.2f, 0.6f}, Engine::Shading::Unlit));
    ring.SetInnerRadius(1.3f);
}
}  // namespace

void BuildBattleScene() {
    // From 20 units behind the start to 400 ahead and wide: far enough to meet the sky.
    AddShape("Ground", ShapeKind::Plane, {0.0f, 0.0f, 190.0f}, {400.0f, 0.0f, 420.0f},
             std::make_shared<Engine::Material>("Ground", Color{0.42f, 0.58f, 0.33f, 1.0f}));
    AddCamera();
    AddSun();
    AddPlayerStandIn();
    AddProps();
}

}  // namespace Content
