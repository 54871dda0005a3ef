#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Transform.h"

// Position, scale and hierarchy shortcuts of the game's helper namespace. "Local" members work on
// the local position or scale; the others on the world position.
namespace Dunvarra::TorvinExtension {

void SetX(Engine::Transform& t, float x);
void SetY(Engine::Transform& t, float y);
void SetZ(Engine::Transform& t, float z);
void AddX(Engine::Transform& t, float x);
void AddY(Engine::Transform& t, float y);
void AddZ(Engine::Transform& t, float z);
void SetLocalX(Engine::Transform& t, float x);
void SetLocalY(Engine::Transform& t, float y);
void SetLocalZ(Engine::Transform& t, float z);
float LocalX(const Engine::Transform& t);
float LocalY(const Engine::Transform& t);
float LocalZ(const Engine::Transform& t);
/// Local x and y.
Engine::Vector2 LocalXY(const Engine::Transform& t);
/// Local (x, y, 0).
Engine::Vector3 LocalXY0(const Engine::Transform& t);
Engine::Vector3 LocalXYZ(const Engine::Transform& t);
Engine::Vector3 GlobalXYZ(const Engine::Transform& t);
/// World x and y.
Engine::Vector2 GetXY(const Engine::Transform& t);
/// World (x, y, 0).
Engine::Vector3 GetXY0(const Engine::Transform& t);
/// Replaces world x and y, keeps z.
void SetXY(Engine::Transform& t, float x, float y);
void SetXY(Engine::Transform& t, const Engine::Vector2& xy);
void SetXYZ(Engine::Transform& t, float x, float y, float z);
void SetXYZ(Engine::Transform& t, const Engine::Vector3& xyz);
/// Moves `t` to the world position of `from`.
void Copy(Engine::Transform& t, const Engine::Transform& from);
void SetScaleX(Engine::Transform& t, float x);
void SetScaleY(Engine::Transform& t, float y);
void SetScaleZ(Engine::Transform& t, float z);
void SetScaleXYZ(Engine::Transform& t, float xyz);
void SetScaleXYZ(Engine::Transform& t, const Engine::Vector3& scale);
void AddScaleX(Engine::Transform& t, float x);
/// The local rotation's z angle in degrees, in [0, 360).
float LocalDegreeZ(const Engine::Transform& t);
/// Local position zero, rotation identity, scale one.
void Reset(Engine::Transform& t);
/// Copies the local position, scale and rotation of `from`.
void SetTRS(Engine::Transform& t, const Engine::Transform& from);

/// The first direct child; null when there is none.
Engine::Transform* GetChild1Depth(const Engine::Transform& t);
/// The first direct child with that name; null when there is none.
Engine::Transform* GetChild1Depth(const Engine::Transform& t, std::string_view name);
/// The first object with that name among `t` and all its descendants, depth-first.
Engine::Transform* GetChild(Engine::Transform& t, std::string_view name);
/// A component of GetChild's result; null when either is missing.
template <typename T>
T* GetChildComponent(Engine::Transform& t, std::string_view name) {
    Engine::Transform* child = GetChild(t, name);
    return child == nullptr ? nullptr : child->GetGameObject().GetComponent<T>();
}
std::vector<Engine::Transform*> GetChildren1Depth(const Engine::Transform& t);
/// Destroys the direct children at the end of the frame.
void DeleteChildren(const Engine::Transform& t);
/// Destroys the direct children at once.
void DestroyChildren1Depth(const Engine::Transform& t);
/// A direct child by name, else depth-first through the children.
Engine::Transform* FindDeepChild(const Engine::Transform& t, std::string_view name);

}  // namespace Dunvarra::TorvinExtension
