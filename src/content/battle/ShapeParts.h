#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/MathTypes.h"
#include "engine/ShapeRenderer.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Battle {

/// A new material of that colour; lit unless asked otherwise. Every call makes its own, so that
/// a template's parts can be recoloured one by one.
std::shared_ptr<Engine::Material> MakeMaterial(std::string name, const Engine::Color& color,
                                               Engine::Shading shading = Engine::Shading::Lit);

/// An empty child node at a local position.
Engine::GameObject& AddNode(std::string name, Engine::Transform& parent,
                            const Engine::Vector3& localPosition = {});

/// A child node drawing one shape of `size` at a local position and rotation (degrees).
Engine::ShapeRenderer& AddShape(std::string name, Engine::Transform& parent, Engine::ShapeKind kind,
                                const Engine::Vector3& localPosition, const Engine::Vector3& size,
                                std::shared_ptr<Engine::Material> material,
                                const Engine::Vector3& localEulerDegrees = {});

/// The colour scaled toward black (factor < 1) or white (factor > 1), alpha kept.
Engine::Color Shade(const Engine::Color& color, float factor);
Engine::Color WithAlpha(const Engine::Color& color, float alpha);

}  // namespace Content::Battle
