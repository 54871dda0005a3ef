/*
 * Gives short calls for reading or changing single axes of a Transform, and for finding, listing
 * and removing its children. Changes to one axis go through three templates that read the whole
 * vector, edit a copy and write it back, so the other axes keep their values. Position calls with
 * Local in their name are relative to the parent; the rest use world space. The searches return
 * null when no name matches.
 */
#include "dunvarra/TorvinExtension_Transforms.h"

namespace Dunvarra::TorvinExtension {

using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// `change` must take the vector by reference, since its edits to this copy are what gets written
// back.
template <typename Change>
void ChangePosition(Transform& t, Change change) {
    Vector3 position = t.Position();
    change(position);
    t.SetPosition(position);
}

// The parent-relative twin of ChangePosition; mixing the two up shows only under a parent that is
// moved, turned or scaled.
template <typename Change>
void ChangeLocalPosition(Transform& t, Change change) {
    Vector3 position = t.LocalPosition();
    change(position);
    t.SetLocalPosition(position);
}

template <typename Change>
void ChangeScale(Transform& t, Change change) {
    Vector3 scale = t.LocalScale();
    change(scale);
    t.SetLocalScale(scale);
}
}  // namespace

void SetX(Transform& t, float x) {
    ChangePosition(t, [x](Vector3& p) { p.x = x; });
}
void SetY(Transform& t, float y) {
    ChangePosition(t, [y](Vector3& p) { p.y = y; });
}
void SetZ(Transform& t, float z) {
    ChangePosition(t, [z](Vector3& p) { p.z = z; });
}
// Moves along the world's axis, whatever way the object itself is turned.
void AddX(Transform& t, float x) {
    ChangePosition(t, [x](Vector3& p) { p.x += x; });
}
void AddY(Transform& t, float y) {
    ChangePosition(t, [y](Vector3& p) { p.y += y; });
}
void AddZ(Transform& t, float z) {
    ChangePosition(t, [z](Vector3& p) { p.z += z; });
}
void SetLocalX(Transform& t, float x) {
    ChangeLocalPosition(t, [x](Vector3& p) { p.x = x; });
}
void SetLocalY(Transform& t, float y) {
    ChangeLocalPosition(t, [y](Vector3& p) { p.y = y; });
}
void SetLocalZ(Transform& t, float z) {
    ChangeLocalPosition(t, [z](Vector3& p) { p.z = z; });
}
float LocalX(const Transform& t) {
    return t.LocalPosition().x;
}
float LocalY(const Transform& t) {
    return t.LocalPosition().y;
}
float LocalZ(const Transform& t) {
    return t.LocalPosition().z;
}
Vector2 LocalXY(const Transform& t) {
    return {t.LocalPosition().x, t.LocalPosition().y};
}
// Keeps the parent-relative x and y but flattens depth to 0, whatever the object's own z.
Vector3 LocalXY0(const Transform& t) {
    return {t.LocalPosition().x, t.LocalPosition().y, 0.0f};
}
Vector3 LocalXYZ(const Transform& t) {
    return t.LocalPosition();
}
Vector3 GlobalXYZ(const Transform& t) {
    return t.Position();
}
Vector2 GetXY(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y};
}
Vector3 GetXY0(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y, 0.0f};
}
// Sets both axes in one read and one write, where SetX followed by SetY would take two of each.
void SetXY(Transform& t, float x, float y) {
    ChangePosition(t, [x, y](Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
void SetXY(Transform& t, const Vector2& xy) {
    SetXY(t, xy.x, xy.y);
}
void SetXYZ(Transform& t, float x, float y, float z) {
    t.SetPosition({x, y, z});
}
void SetXYZ(Transform& t, const Vector3& xyz) {
    t.SetPosition(xyz);
}
// Takes over the world position alone; rotation, scale and parent stay as they were.
void Copy(Transform& t, const Transform& from) {
    t.SetPosition(from.Position());
}
void SetScaleX(Transform& t, float x) {
    ChangeScale(t, [x](Vector3& s) { s.x = x; });
}
void SetScaleY(Transform& t, float y) {
    ChangeScale(t, [y](Vector3& s) { s.y = y; });
}
void SetScaleZ(Transform& t, float z) {
    ChangeScale(t, [z](Vector3& s) { s.z = z; });
}
void SetScaleXYZ(Transform& t, float xyz) {
    t.SetLocalScale(Vector3(xyz));
}
void SetScaleXYZ(Transform& t, const Vector3& scale) {
    t.SetLocalScale(scale);
}
void AddScaleX(Transform& t, float x) {
    ChangeScale(t, [x](Vector3& s) { s.x += x; });
}
float LocalDegreeZ(const Transform& t) {
    return t.LocalEulerAngles().z;
}

// All three values are relative to the parent, so the object lands on its parent's origin, not the
// world's.
void Reset(Transform& t) {
    t.SetLocalPosition(Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Vector3(1.0f));
}

// Copies the parent-relative values, so the two objects coincide in the world only if their
// parents' transforms agree.
void SetTRS(Transform& t, const Transform& from) {
    t.SetLocalPosition(from.LocalPosition());
    t.SetLocalScale(from.LocalScale());
    t.SetLocalRotation(from.LocalRotation());
}

Transform* GetChild1Depth(const Transform& t) {
    return t.GetChild(0);
}

// Looks at direct children only and returns the first match in child order when names repeat.
Transform* GetChild1Depth(const Transform& t, std::string_view name) {
    for (Transform* child : t.Children()) {
        if (child->GetGameObject().Name() == name) return child;
    }
    return nullptr;
}

// Tests `t` itself first, then finishes each child's whole subtree before the next child. A deep
// match under the first child therefore wins over a second child of that name.
Transform* GetChild(Transform& t, std::string_view name) {
    if (t.GetGameObject().Name() == name) return &t;
    for (Transform* child : t.Children()) {
        if (Transform* found = GetChild(*child, name)) return found;
    }
    return nullptr;
}

// The list is the caller's own: adding or removing entries does not alter the hierarchy.
std::vector<Transform*> GetChildren1Depth(const Transform& t) {
    return t.Children();
}

void DeleteChildren(const Transform& t) {
    for (Transform* child : t.Children())
        Engine::Destroy(&child->GetGameObject());
}

void DestroyChildren1Depth(const Transform& t) {
    // Destroying detaches the child, so work on a copy.
    const std::vector<Transform*> children = t.Children();
    for (Transform* child : children)
        Engine::DestroyImmediate(&child->GetGameObject());
}

// Unlike GetChild, this never returns `t` itself and checks all direct children before going
// deeper. Below that it finishes one child's subtree before the next, so the match is not always
// the shallowest: with children A and B, a grandchild of A is found before a direct child of B.
Transform* FindDeepChild(const Transform& t, std::string_view name) {
    if (Transform* direct = GetChild1Depth(t, name)) return direct;
    for (Transform* child : t.Children()) {
        if (Transform* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace Dunvarra::TorvinExtension
