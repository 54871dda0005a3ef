#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/MathTypes.h"

namespace Engine {

/// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
/// Every game object has exactly one (a RectTransform for interface objects).
///
/// The world values are cached: a change of the local values (or of the parent) marks this
/// transform and everything under it stale, and the next read computes them once, with the very
/// same arithmetic as a walk up the chain, so a cached value equals the walked one bit for bit.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    // Local values, relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        MarkStale();
    }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        _localRotation = glm::normalize(rotation);
        MarkStale();
    }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        _localScale = scale;
        MarkStale();
    }
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        _localRotation = EulerToQuaternion(degrees);
        MarkStale();
    }

    // World values.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    /// The world scale, assuming no skew.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    /// Turns the object so that its forward axis points along `forward` (zero keeps the rotation).
    void SetForward(const Vector3& forward);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Axis::Up);

    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(const Vector3& localEulerDegrees) {
        SetLocalRotation(_localRotation * EulerToQuaternion(localEulerDegrees));
    }

    Matrix4x4 LocalToWorldMatrix() const { return CachedLocalToWorld(); }
    Matrix4x4 WorldToLocalMatrix() const { return CachedWorldToLocal(); }
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
        return glm::inverse(Rotation()) * worldDirection;
    }

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    /// Re-parents (null for a root). With `worldPositionStays` the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    /// A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

protected:
    /// Runs after the parent changed, and once when the object is created (with or without a
    /// parent); interface transforms re-derive their rectangle here.
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;

    void DetachFromParent();

    // What of the cached world values must be computed again.
    enum Stale : std::uint8_t { Matrix = 1, InverseMatrix = 2, WorldRotation = 4, WorldScale = 8, All = 15 };
    // A stale transform has only stale ones under it, so marking stops at the first stale one.
    void MarkStale() {
        if (_stale != All) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    const Matrix4x4& CachedLocalToWorld() const;
    const Matrix4x4& CachedWorldToLocal() const;
    const Quaternion& CachedRotation() const;
    const Vector3& CachedLossyScale() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable std::uint8_t _stale = All;
    mutable Matrix4x4 _localToWorld{1.0f};
    mutable Matrix4x4 _worldToLocal{1.0f};
    mutable Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 _lossyScale{1.0f};
};

}  // namespace Engine
