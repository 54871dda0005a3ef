#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {

template <typename T>
class InstanceList;
class Transform;

/// The built-in shapes. Each is centred on its object's origin and fills a box of Size():
/// Box      edge lengths x, y, z (default 1 x 1 x 1);
/// Sphere   diameters along x, y, z (default 1);
/// Capsule  diameter x (and z), total height y, upright (default 1 x 2 x 1);
/// Cylinder diameter x (and z), height y, upright (default 1 x 2 x 1);
/// Plane    x by z in the object's x-z plane, seen from +y (default 10 x 10);
/// Ring     a flat band in the x-z plane seen from +y, outer diameters x and z, InnerRadius();
/// Quad     x by y in the object's x-y plane, seen from -z, i.e. facing a camera that looks
///          along +z (default 1 x 1).
enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Plane, Ring, Quad };

/// Draws one built-in shape with a material. The renderer draws every enabled shape of an
/// active object on a layer its camera sees; a null material draws magenta, as a missing one
/// does in the usual engine.
class ShapeRenderer final : public Component {
public:
    explicit ShapeRenderer(ShapeKind kind = ShapeKind::Box,
                           std::shared_ptr<Engine::Material> material = nullptr);
    ~ShapeRenderer() override;

    /// Every shape renderer in creation order, whether drawn or not.
    static const std::vector<ShapeRenderer*>& All();
    static Vector3 DefaultSize(ShapeKind kind);

    /// The visible flag.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Enabled and on an active object.
    bool IsDrawn() const;

    ShapeKind Kind() const { return _kind; }
    /// Keeps the size; set it after a change of kind if the new default is wanted.
    void SetKind(ShapeKind kind) { _kind = kind; }
    /// Local extents; see ShapeKind.
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    /// Radius of a ring's hole, in the same units as Size().x (default 0.4 of a unit ring).
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float radius) { _innerRadius = radius; }

    /// The material as shared with other renderers.
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    /// This renderer's own copy of the material, made on first use, so that changing it leaves
    /// the renderers that share the original alone. Null while there is no material.
    const std::shared_ptr<Engine::Material>& GetMaterial();
    /// Same as SetSharedMaterial.
    void SetMaterial(std::shared_ptr<Engine::Material> material) { SetSharedMaterial(std::move(material)); }

    /// Draws the shape as if `pivot` (this object or one of its ancestors) were `factor` times
    /// its size: the picture grows about the pivot's origin while every transform, and so all
    /// that hangs on them (anchors, colliders, muzzles), stays where it is. A model can then look
    /// bigger or smaller than the body the fight knows. No pivot, or a factor of 1, draws the
    /// shape where its transform puts it.
    void SetDrawScale(Transform* pivot, float factor);
    float DrawScale() const { return _drawScale; }
    /// The shape's object-to-world matrix as drawn (the draw scale applied).
    Matrix4x4 DrawMatrix() const;

private:
    friend class InstanceList<ShapeRenderer>;
    std::size_t _instanceSlot = 0;  // its place in InstanceList<ShapeRenderer>
    ShapeKind _kind;
    Vector3 _size;
    float _innerRadius = 0.4f;
    bool _enabled = true;
    bool _ownsMaterial = false;  // _material is this renderer's own copy
    std::shared_ptr<Engine::Material> _material;
    Ref<Transform> _drawPivot;
    float _drawScale = 1.0f;
};

}  // namespace Engine
