/*
 * Keeps each shape renderer in a shared instance list for its whole lifetime and answers what
 * drawing one needs: whether it shows, its material and its matrix. Disabled renderers stay in the
 * list, so a walker has to ask IsDrawn for each.
 */
#include "engine/ShapeRenderer.h"

#include "engine/GameObject.h"
#include "engine/InstanceList.h"
#include "engine/Transform.h"

namespace Engine {

ShapeRenderer::ShapeRenderer(ShapeKind kind, std::shared_ptr<Engine::Material> material)
    : _kind(kind), _size(DefaultSize(kind)), _material(std::move(material)) {
    InstanceList<ShapeRenderer>::Add(this);
}

ShapeRenderer::~ShapeRenderer() {
    // The list holds this raw pointer, which would dangle if it outlived the object.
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
    _ownsMaterial = false;
}

// Copies a shared material on first access, so changes made through the result leave other
// renderers alone; later calls return the same copy. SetSharedMaterial clears the flag, so the
// next call copies again. A null material stays null.
const std::shared_ptr<Engine::Material>& ShapeRenderer::GetMaterial() {
    if (_material && !_ownsMaterial) {
        _material = std::make_shared<Engine::Material>(*_material);
        _ownsMaterial = true;
    }
    return _material;
}

void ShapeRenderer::SetDrawScale(Transform* pivot, float factor) {
    _drawPivot = pivot;
    _drawScale = factor;
}

Matrix4x4 ShapeRenderer::DrawMatrix() const {
    Matrix4x4 model = GetTransform().LocalToWorldMatrix();
    const Transform* pivot = _drawPivot.Get();
    if (pivot == nullptr || _drawScale == 1.0f) return model;
    // A uniform scale about the pivot commutes with every rotation below it: the axes grow by
    // the factor and the origin moves away from the pivot by it.
    const Vector3 centre = pivot->Position();
    // Only the three axis columns grow here; the origin in column 3 must scale relative to the
    // pivot.
    for (int axis = 0; axis < 3; ++axis)
        model[axis] *= _drawScale;
    // With the pivot at x = 2, the origin at x = 5 and a factor of 2, the origin lands at 8.
    model[3] = Vector4(centre + (Vector3(model[3]) - centre) * _drawScale, 1.0f);
    return model;
}

}  // namespace Engine
