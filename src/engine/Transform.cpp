/*
 * Derives world poses from local ones on demand and edits the parent-child tree. World setters
 * turn their value into a local one through the parent's pose, then mark the subtree stale; a read
 * climbs the parents, recomputes just the values flagged in `_stale` and clears those bits. Even
 * const reads therefore write to the mutable caches. Re-parenting keeps `_children`, the scene's
 * root list and `_scene` in step before any callback runs.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace Engine {

// Children go through MarkStale, so a branch that is already wholly stale is not walked again:
// several setter calls with no read between them walk the subtree once.
void Transform::MarkSubtreeStale() {
    _stale = All;
    for (Transform* child : _children)
        child->MarkStale();
}

const Matrix4x4& Transform::CachedLocalToWorld() const {
    if ((_stale & Matrix) != 0) {
        // Scale applies first, then rotation, then translation. With scale 2, a 90 degree turn
        // about y and position (5, 0, 0), the local point (1, 0, 0) lands on (5, 0, -2).
        const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) *
                                glm::mat4_cast(_localRotation) * glm::scale(Matrix4x4(1.0f), _localScale);
        _localToWorld = _parent == nullptr ? local : _parent->CachedLocalToWorld() * local;
        _stale &= static_cast<std::uint8_t>(~Matrix);
    }
    return _localToWorld;
}

const Matrix4x4& Transform::CachedWorldToLocal() const {
    if ((_stale & InverseMatrix) != 0) {
        // Needs a non-zero scale on every axis up the chain, since a singular matrix has no
        // inverse.
        _worldToLocal = glm::inverse(CachedLocalToWorld());
        _stale &= static_cast<std::uint8_t>(~InverseMatrix);
    }
    return _worldToLocal;
}

Vector3 Transform::Position() const {
    return _parent == nullptr ? _localPosition : _parent->TransformPoint(_localPosition);
}

// Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0).
void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent == nullptr ? position : _parent->InverseTransformPoint(position));
}

// A root clears its flag on reads too: a transform with anything fresh under it must not look
// wholly stale, or marking would stop at it and leave the fresh values below standing.
const Quaternion& Transform::CachedRotation() const {
    if ((_stale & WorldRotation) != 0) {
        _rotation =
            _parent == nullptr ? _localRotation : glm::normalize(_parent->CachedRotation() * _localRotation);
        _stale &= static_cast<std::uint8_t>(~WorldRotation);
    }
    return _rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Quaternion world = glm::normalize(rotation);
    // Undoes the parent's turn so that parent * local gives `world` again: under a parent yawed 30
    // degrees, a world yaw of 90 is stored as 60.
    _localRotation = _parent == nullptr ? world : glm::normalize(glm::inverse(_parent->Rotation()) * world);
    MarkStale();
}

const Vector3& Transform::CachedLossyScale() const {
    if ((_stale & WorldScale) != 0) {
        // Multiplied axis by axis without regard to rotation, so a turned child under an unevenly
        // scaled parent gets an approximation.
        _lossyScale = _parent == nullptr ? _localScale : _parent->CachedLossyScale() * _localScale;
        _stale &= static_cast<std::uint8_t>(~WorldScale);
    }
    return _lossyScale;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Vector3(CachedLocalToWorld() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return Vector3(CachedWorldToLocal() * Vector4(worldPoint, 1.0f));
}

Quaternion Transform::Rotation() const {
    return CachedRotation();
}

Vector3 Transform::LossyScale() const {
    return CachedLossyScale();
}

void Transform::SetForward(const Vector3& forward) {
    if (glm::dot(forward, forward) < 1e-12f) return;
    LookAt(Position() + forward);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - Position();
    // Normalizing a zero vector would put NaN into the rotation, so a target at this position
    // changes nothing.
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    // Looking straight along the up axis: pick another up so the basis stays defined.
    Vector3 up = worldUp;
    // The limit is about 0.8 degrees either side of the axis, up or down; nearer than that the
    // cross product below shrinks towards zero.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = Axis::Forward;
    // The operand order matters: up (0, 1, 0) and direction (0, 0, 1) give right (1, 0, 0), hence
    // the identity basis.
    const Vector3 right = glm::normalize(glm::cross(up, direction));
    const Vector3 trueUp = glm::cross(direction, right);
    const glm::mat3 basis(right, trueUp, direction);
    SetRotation(glm::quat_cast(basis));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

// Each step takes the first child of that name and never backtracks, so "A/B" fails if only a
// second "A" holds "B". An empty path gives null; a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (_parent != nullptr) {
        siblings = &_parent->_children;
    } else {
        for (GameObject* root : GetGameObject().GetScene().roots)
            roots.push_back(&root->GetTransform());
        siblings = &roots;
    }
    const auto it = std::find(siblings->begin(), siblings->end(), this);
    // 0 also stands for "not found".
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

namespace {
// The index counts positions after the item is taken out: in [A, B, C], moving A to 1 gives [B, A,
// C]. Out-of-range values go to the nearer end.
template <typename T>
void MoveTo(std::vector<T*>& items, T* item, int index) {
    std::erase(items, item);
    const int clamped = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + clamped, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent != nullptr) {
        MoveTo(_parent->_children, this, index);
    } else {
        MoveTo(GetGameObject().GetScene().roots, &GetGameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// A transform counts as its own child here, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent != nullptr)
        at = at->_parent;
    return *at;
}

// Leaves the scene's root list alone; callers must update that themselves.
void Transform::DetachFromParent() {
    if (_parent == nullptr) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
    MarkStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values are read before the links change, as they depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    GameObject& object = GetGameObject();
    Scene& scene = object.GetScene();
    if (_parent == nullptr) {
        std::erase(scene.roots, &object);
        object._scene = nullptr;
    }
    DetachFromParent();
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(this);
        // Needed for a former root, for which DetachFromParent returns before marking anything.
        MarkStale();
    } else {
        object._scene = &scene;
        scene.roots.push_back(&object);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = _parent == nullptr ? Vector3(1.0f) : _parent->LossyScale();
        // World scale 6 under a parent of 2 becomes local 3; under a parent of 0 it stays 6 rather
        // than dividing by zero.
        SetLocalScale(Vector3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
    OnTransformParentChanged();
    // Comes last so that enable and disable callbacks see the final parent and pose.
    World::PropagateActivation(object);
}

}  // namespace Engine
