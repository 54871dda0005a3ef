#pragma once

#include "engine/MathTypes.h"

// Vector and angle helpers of the game. Angles are in degrees unless the name says radians; a
// positive angle turns counter-clockwise (from +x toward +y, or from +x toward +z for the y axis).
namespace Dunvarra::TorvinExtension {

/// Whether |vec| < d, compared squared so that the hot range tests take no square root.
bool MagnitudeIsShorterThan(const Engine::Vector3& vec, float d);

/// `vec` turned counter-clockwise by `zdegree` about the z axis.
Engine::Vector2 Rotate(const Engine::Vector2& vec, float zdegree);

/// `vec` turned about the y axis: its (x, z) pair goes through Rotate by `degree`; y is kept.
Engine::Vector3 RotateYAxis(const Engine::Vector3& vec, float degree);

/// Rotate((1, 0), degree).
Engine::Vector2 FromDegreeBasisRight(float degree);
/// Rotate((0, 1), degree).
Engine::Vector2 FromDegreeBasisUp(float degree);
/// The point `distance` away from `vec` in the direction `zdegree`: vec + Rotate((distance, 0), zdegree).
Engine::Vector2 Around(const Engine::Vector2& vec, float distance, float zdegree);

/// The direction of `vec` in radians, atan2(y, x), in [-pi, pi].
float ToRad(const Engine::Vector2& vec);
/// The direction of `vec` in degrees, atan2(y, x) * 57.29578, in [-180, 180].
float ToDegree(const Engine::Vector2& vec);

float Dot(const Engine::Vector2& a, const Engine::Vector2& b);
float Dot(const Engine::Vector3& a, const Engine::Vector3& b);

/// Component-wise product with another vector or with a scalar.
Engine::Vector2 MulEach(const Engine::Vector2& a, const Engine::Vector2& b);
Engine::Vector3 MulEach(const Engine::Vector3& a, const Engine::Vector3& b);
Engine::Vector2 MulEach(const Engine::Vector2& a, float b);
Engine::Vector3 MulEach(const Engine::Vector3& a, float b);

/// Component-wise quotient (a zero component gives infinity or NaN, as float division does).
Engine::Vector2 DivEach(const Engine::Vector2& a, const Engine::Vector2& b);
Engine::Vector3 DivEach(const Engine::Vector3& a, const Engine::Vector3& b);

/// (-x, -y), (-x, y) and (x, -y).
Engine::Vector2 Invert(const Engine::Vector2& vec);
Engine::Vector2 InvertX(const Engine::Vector2& vec);
Engine::Vector2 InvertY(const Engine::Vector2& vec);

/// (x, y) and (x, z) of a 3-D vector.
Engine::Vector2 xy(const Engine::Vector3& vec);
Engine::Vector2 xz(const Engine::Vector3& vec);

/// (x, y, 0) and (x, y, z).
Engine::Vector3 ToXY0(const Engine::Vector2& vec);
Engine::Vector3 ToXYN(const Engine::Vector2& vec, float z);

/// `vec` with `offset` subtracted from, or added to, its x and y; z is kept.
Engine::Vector3 SubXY(const Engine::Vector3& vec, const Engine::Vector2& offset);
Engine::Vector3 AddXY(const Engine::Vector3& vec, const Engine::Vector2& offset);
/// `vec` with `z` added to its z.
Engine::Vector3 AddZ(const Engine::Vector3& vec, float z);

}  // namespace Dunvarra::TorvinExtension
