/*
 * Holds the kind, size and material of one built-in shape and lists each instance from
 * construction to destruction, so that code which draws can find them through All. The material
 * starts out shared and is copied when GetMaterial is first called.
 */
#include "engine/ShapeRenderer.h"

#include "engine/GameObject.h"
#include "engine/InstanceList.h"

namespace Engine {

ShapeRenderer::ShapeRenderer(ShapeKind kind, std::shared_ptr<Engine::Material> material)
    : _kind(kind), _size(DefaultSize(kind)), _material(std::move(material)) {
    InstanceList<ShapeRenderer>::Add(this);
}

ShapeRenderer::~ShapeRenderer() {
    InstanceList<ShapeRenderer>::Remove(this);
}

const std::vector<ShapeRenderer*>& ShapeRenderer::All() {
    return InstanceList<ShapeRenderer>::All();
}

Vector3 ShapeRenderer::DefaultSize(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Capsule:
        case ShapeKind::Cylinder:
            return {1.0f, 2.0f, 1.0f};
        case ShapeKind::Plane:
            // Planes and quads are flat, so their extent is zero along the axis they face.
            return {10.0f, 0.0f, 10.0f};
        case ShapeKind::Quad:
            return {1.0f, 1.0f, 0.0f};
        case ShapeKind::Box:
        case ShapeKind::Sphere:
        case ShapeKind::Ring:
            break;
    }
    return {1.0f, 1.0f, 1.0f};
}

bool ShapeRenderer::IsDrawn() const {
    return _enabled && GetGameObject().ActiveInHierarchy();
}

void ShapeRenderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    _material = std::move(material);
    // Clearing the flag makes the next GetMaterial copy the new material instead of handing out
    // the shared one.
    _ownsMaterial = false;
}

const std::shared_ptr<Engine::Material>& ShapeRenderer::GetMaterial() {
    if (_material && !_ownsMaterial) {
        // Later calls return this same copy. Pointers taken from SharedMaterial earlier still
        // refer to the original.
        _material = std::make_shared<Engine::Material>(*_material);
        _ownsMaterial = true;
    }
    return _material;
}

}  // namespace Engine
