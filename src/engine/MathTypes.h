#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The engine's vector vocabulary. Left as glm types so that game code can use glm's functions.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

/// World axes: +x right, +y up, +z forward (along the lane).
namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

/// Rotation from Euler angles in degrees, applied z first, then x, then y (roll, pitch, yaw).
Quaternion EulerToQuaternion(const Vector3& degrees);

/// Euler angles in degrees, each in [0, 360), that EulerToQuaternion maps back to the rotation.
Vector3 QuaternionToEuler(const Quaternion& rotation);

}  // namespace Engine
