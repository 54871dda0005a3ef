#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/physics/Ray.h"

namespace Engine {

template <typename T>
class InstanceList;

enum class CameraProjection { Perspective, Orthographic };

/// What a camera clears before it draws: colour and depth, depth only, or nothing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Looks along its transform's forward axis (+z) with +x to the right of the picture and +y up.
/// Screen points are pixels with the origin at the bottom-left corner and z = the depth in world
/// units along the camera's forward axis; viewport points are the same with x, y in [0, 1].
/// A camera covers the whole screen; its pixel size is the size of UI::Screen (1080 x 1920
/// headless; the window run feeds the drawable size).
/// Position and rotation come from the transform; its scale is ignored.
class Camera final : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// The first camera, in creation order, that is marked main and active and enabled; null
    /// when there is none (the usual engine's rule for its "MainCamera" tag).
    static Camera* Main();
    /// Active and enabled cameras in drawing order: lowest depth first, then creation order.
    static std::vector<Camera*> AllCameras();

    /// The screen size in pixels; each side at least 1.
    static Vector2Int ScreenSize();

    /// Marks the camera as the main one (the usual engine's "MainCamera" tag).
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    CameraProjection Projection() const { return _projection; }
    void SetProjection(CameraProjection projection) { _projection = projection; }
    /// Vertical field of view of a perspective camera, in degrees, kept in [1, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Half the height of an orthographic camera's view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Depths of the near and far clipping planes, in world units along the forward axis.
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float depth) { _nearClipPlane = depth; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float depth) { _farClipPlane = depth; }

    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    /// Drawing priority: cameras with a lower depth draw first, so a higher one draws on top.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Bit n set: objects on layer n are drawn. All layers by default.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    int PixelWidth() const { return ScreenSize().x; }
    int PixelHeight() const { return ScreenSize().y; }
    /// Width over height.
    float Aspect() const;

    /// World to camera space (+z forward), from the transform's position and rotation.
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space, depth mapped to [-1, 1] between the clipping planes.
    Matrix4x4 ProjectionMatrix() const;

    /// A point in the camera's own plane (depth 0) of a perspective camera projects to infinity.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    /// The ray from the near plane through the screen point, its direction of unit length.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;

private:
    friend class InstanceList<Camera>;
    std::size_t _instanceSlot = 0;  // its place in InstanceList<Camera>
    /// Half the width and height of the view at `depth` in camera space.
    Vector2 HalfExtentsAt(float depth) const;

    bool _isMain = false;
    CameraProjection _projection = CameraProjection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Color _backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0.0f;
    int _cullingMask = ~0;
};

}  // namespace Engine
