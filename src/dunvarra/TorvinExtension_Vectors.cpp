/*
 * Stateless vector arithmetic built around Rotate: the y-axis turn, the two direction builders and
 * Around all go through it, while ToDegree leads back from a vector to its angle.
 */
#include "dunvarra/TorvinExtension_Vectors.h"

#include <cmath>

namespace Dunvarra::TorvinExtension {

using Engine::Vector2;
using Engine::Vector3;

// The test is strict: for (3, 4, 0) and d = 5 it compares 25 < 25 and returns false. Squaring
// drops the sign of d, so d must not be negative.
bool MagnitudeIsShorterThan(const Vector3& vec, float d) {
    return glm::dot(vec, vec) < d * d;
}

Vector2 Rotate(const Vector2& vec, float zdegree) {
    const float radian = zdegree * Engine::Deg2Rad;
    const float cosine = std::cos(radian);
    const float sine = std::sin(radian);
    // Both components read the unturned vec; (1, 0) by 90 degrees gives about (0, 1).
    return {vec.x * cosine - vec.y * sine, vec.x * sine + vec.y * cosine};
}

Vector3 RotateYAxis(const Vector3& vec, float degree) {
    const Vector2 turned = Rotate(xz(vec), degree);
    // turned.y carries the new z, so (1, 5, 0) by 90 degrees becomes about (0, 5, 1).
    return {turned.x, vec.y, turned.y};
}

Vector2 FromDegreeBasisRight(float degree) {
    return Rotate({1.0f, 0.0f}, degree);
}
// Zero degrees points along +y here, and 90 gives about (-1, 0).
Vector2 FromDegreeBasisUp(float degree) {
    return Rotate({0.0f, 1.0f}, degree);
}
Vector2 Around(const Vector2& vec, float distance, float zdegree) {
    return vec + Rotate({distance, 0.0f}, zdegree);
}

float ToRad(const Vector2& vec) {
    return std::atan2(vec.y, vec.x);
}
// The result is signed: a direction built from 270 degrees by FromDegreeBasisRight comes back as
// about -90.
float ToDegree(const Vector2& vec) {
    return ToRad(vec) * 57.29578f;
}

float Dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}

Vector2 MulEach(const Vector2& a, const Vector2& b) {
    return a * b;
}
Vector3 MulEach(const Vector3& a, const Vector3& b) {
    return a * b;
}
Vector2 MulEach(const Vector2& a, float b) {
    return a * b;
}
Vector3 MulEach(const Vector3& a, float b) {
    return a * b;
}

Vector2 DivEach(const Vector2& a, const Vector2& b) {
    return a / b;
}
Vector3 DivEach(const Vector3& a, const Vector3& b) {
    return a / b;
}

Vector2 Invert(const Vector2& vec) {
    return -vec;
}
Vector2 InvertX(const Vector2& vec) {
    return {-vec.x, vec.y};
}
Vector2 InvertY(const Vector2& vec) {
    return {vec.x, -vec.y};
}

Vector2 xy(const Vector3& vec) {
    return {vec.x, vec.y};
}
Vector2 xz(const Vector3& vec) {
    return {vec.x, vec.z};
}

Vector3 ToXY0(const Vector2& vec) {
    return {vec.x, vec.y, 0.0f};
}
Vector3 ToXYN(const Vector2& vec, float z) {
    return {vec.x, vec.y, z};
}

Vector3 SubXY(const Vector3& vec, const Vector2& offset) {
    return {vec.x - offset.x, vec.y - offset.y, vec.z};
}
Vector3 AddXY(const Vector3& vec, const Vector2& offset) {
    return {vec.x + offset.x, vec.y + offset.y, vec.z};
}
Vector3 AddZ(const Vector3& vec, float z) {
    return {vec.x, vec.y, vec.z + z};
}

}  // namespace Dunvarra::TorvinExtension
