/*
 * Keeps live cameras in a shared instance list, from which the main one and the drawing order are
 * picked, and converts points between world, viewport and screen space. Screen conversions go
 * through the viewport ones, which move a point into camera space and divide by the half extents
 * at its depth; the way back reverses those steps. Matrices and sizes are computed on each call,
 * so they follow the current transform and screen.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/InstanceList.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {

Camera::Camera() {
    InstanceList<Camera>::Add(this);
}

Camera::~Camera() {
    // Without this, Main and AllCameras would still reach the destroyed camera through the list.
    InstanceList<Camera>::Remove(this);
}

Camera* Camera::Main() {
    for (Camera* camera : InstanceList<Camera>::All()) {
        if (camera->_isMain && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> active;
    for (Camera* camera : InstanceList<Camera>::All()) {
        if (camera->IsActiveAndEnabled()) active.push_back(camera);
    }
    // The sort must be stable to keep list order among equals: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(active.begin(), active.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return active;
}

Vector2Int Camera::ScreenSize() {
    // A zero height would make Aspect divide by zero, and a zero side would do the same in
    // ScreenToWorldPoint.
    return glm::max(Vector2Int(UI::Screen::Width(), UI::Screen::Height()), Vector2Int(1));
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the half extents collapse to zero, and near 180 the tangent grows without
    // bound.
    _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

float Camera::Aspect() const {
    const Vector2Int size = ScreenSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4x4 cameraToWorld =
        glm::translate(Matrix4x4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // Left-handed: camera space looks down +z, as the clip space of the GL pipeline does.
    if (_projection == CameraProjection::Perspective)
        return glm::perspectiveLH_NO(_fieldOfView * Deg2Rad, Aspect(), _nearClipPlane, _farClipPlane);
    // Size 5 on a 1080 x 1920 screen has aspect 0.5625, so the half width is 2.8125.
    const float halfWidth = _orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                           _farClipPlane);
}

Vector2 Camera::HalfExtentsAt(float depth) const {
    // At 60 degrees and depth 10 this is 10 * tan(30 degrees), about 5.77; an orthographic view
    // ignores depth.
    const float halfHeight = _projection == CameraProjection::Perspective
                                 ? depth * std::tan(_fieldOfView * 0.5f * Deg2Rad)
                                 : _orthographicSize;
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Transform& transform = GetTransform();
    // The position is subtracted before the rotation is undone; the other order would turn the
    // point about the world origin.
    const Vector3 local = glm::inverse(transform.Rotation()) * (worldPoint - transform.Position());
    // Behind a perspective camera the extents turn negative, mirroring the point as the
    // homogeneous divide of the projection does.
    const Vector2 half = HalfExtentsAt(local.z);
    // A point at local.x = half.x lands on 1, the right edge, and one on the forward axis on 0.5.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const Vector2 half = HalfExtentsAt(viewportPoint.z);
    const Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * half.x, (viewportPoint.y * 2.0f - 1.0f) * half.y,
                        viewportPoint.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    const Vector2 pixels = ScreenSize();
    return {viewport.x * pixels.x, viewport.y * pixels.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 pixels = ScreenSize();
    return ViewportToWorldPoint({screenPoint.x / pixels.x, screenPoint.y / pixels.y, screenPoint.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    // Points of one pixel at two depths: a line through the eye for perspective, parallel to the
    // forward axis for orthographic.
    const Vector3 nearPoint = ScreenToWorldPoint({screenPoint, _nearClipPlane});
    // A step of one unit keeps the two points apart even with a near plane of 0, where a
    // perspective nearPoint is the eye itself.
    const Vector3 fartherPoint = ScreenToWorldPoint({screenPoint, _nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(fartherPoint - nearPoint)};
}

}  // namespace Engine
