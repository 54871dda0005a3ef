/*
 * Small helpers from which looks are put together out of nodes, shapes and materials. AddShape
 * builds on AddNode: it creates and places the child, turns it, then attaches a renderer and gives
 * the size to that renderer. The node's own scale is left alone, so children added under a shape
 * keep their sizes in the parent's units.
 */
#include "content/battle/ShapeParts.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Content::Battle {

std::shared_ptr<Engine::Material> MakeMaterial(std::string name, const Engine::Color& color,
                                               Engine::Shading shading) {
    return std::make_shared<Engine::Material>(std::move(name), color, shading);
}

Engine::GameObject& AddNode(std::string name, Engine::Transform& parent,
                            const Engine::Vector3& localPosition) {
    Engine::GameObject& node = Engine::GameObject::Create(std::move(name), &parent);
    node.GetTransform().SetLocalPosition(localPosition);
    return node;
}

Engine::ShapeRenderer& AddShape(std::string name, Engine::Transform& parent, Engine::ShapeKind kind,
                                const Engine::Vector3& localPosition, const Engine::Vector3& size,
                                std::shared_ptr<Engine::Material> material,
                                const Engine::Vector3& localEulerDegrees) {
    Engine::GameObject& node = AddNode(std::move(name), parent, localPosition);
    node.GetTransform().SetLocalEulerAngles(localEulerDegrees);
    Engine::ShapeRenderer& shape = node.AddComponent<Engine::ShapeRenderer>(kind, std::move(material));
    shape.SetSize(size);
    return shape;
}

// Factor 0.5 turns a channel of 0.8 into 0.4. Factor 1.5 goes half of the way from 0.8 to 1 and
// gives 0.9. From factor 2 on the result stays white, because the step is capped at 1.
Engine::Color Shade(const Engine::Color& color, float factor) {
    const auto channel = [factor](float value) {
        return factor <= 1.0f ? value * factor : value + (1.0f - value) * std::min(1.0f, factor - 1.0f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Engine::Color WithAlpha(const Engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Content::Battle
