#include "engine/MathTypes.h"

#include <cmath>

namespace Engine {

Quaternion EulerToQuaternion(const Vector3& degrees) {
    const Quaternion yaw = glm::angleAxis(degrees.y * Deg2Rad, Axis::Up);
    const Quaternion pitch = glm::angleAxis(degrees.x * Deg2Rad, Axis::Right);
    const Quaternion roll = glm::angleAxis(degrees.z * Deg2Rad, Axis::Forward);
    return yaw * pitch * roll;
}

namespace {
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Vector3 QuaternionToEuler(const Quaternion& rotation) {
    // R = Ry * Rx * Rz; read the angles off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm matrices are column-major: m[column][row].
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(pitch * Rad2Deg), WrapDegrees(yaw * Rad2Deg), WrapDegrees(roll * Rad2Deg)};
}

}  // namespace Engine
