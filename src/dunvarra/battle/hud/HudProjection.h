#pragma once

#include "engine/MathTypes.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle::HudProjection {

/// Where `worldPoint` seen by `camera` lies on the HUD, in the local space of a rectangle that
/// covers the HUD root (centred on it, unscaled), plus `offset`: the screen point (sx, sy) of
/// the camera's PW x PH pixels maps to (sx / PW * W - W / 2, sy / PH * H - H / 2, 0) with W x H
/// the root canvas's rectangle. `onHud` is any object on the HUD canvas.
Engine::Vector3 WorldToHud(const Engine::Camera& camera, const Engine::Transform& onHud,
                           const Engine::Vector3& worldPoint, const Engine::Vector2& offset = {0.0f, 0.0f});

/// The battle camera (the battle manager's), or null when there is no battle.
Engine::Camera* BattleCamera();

}  // namespace Dunvarra::Battle::HudProjection
