/*
 * Maps screen points into a rectangle's local space and tests them there. A ray along z is
 * intersected with the rectangle's plane, and the hit is taken back through the inverse matrix, so
 * rotated and tilted rectangles work too. The containment test first compares against screen
 * bounds, which spares most misses that work.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint,
                                                   Vector2& localPoint) {
    const Vector3 origin(localToWorld[3]);
    // The zero w keeps the translation out of the direction.
    const Vector3 normal = glm::normalize(Vector3(localToWorld * Vector4(0.0f, 0.0f, 1.0f, 0.0f)));
    const Vector3 rayOrigin(screenPoint, 0.0f);
    const Vector3 rayDirection(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(rayDirection, normal);
    // A ray parallel to the plane would divide by almost zero below; localPoint is left unwritten
    // in this case.
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = glm::dot(origin - rayOrigin, normal) / facing;
    const Vector3 hit = rayOrigin + rayDirection * distance;
    localPoint = Vector2(glm::inverse(localToWorld) * Vector4(hit, 1.0f));
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    return ScreenPointToLocalPoint(rect.LocalToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screenPoint) {
    return RectangleContainsScreenPoint(rect.GetRect(), rect.LocalToWorldMatrix(), screenPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Rect& localRect, const Matrix4x4& localToWorld,
                                                        const Vector2& screenPoint) {
    // Reject by the screen bounds of the corners before the exact test.
    Vector2 min(std::numeric_limits<float>::infinity());
    // The bounds count their edges as inside while Contains excludes the maximum ones, so points
    // on an edge are left for the exact test to decide.
    Vector2 max(-std::numeric_limits<float>::infinity());
    for (const Vector2& corner :
         {localRect.Min(), localRect.Max(), Vector2(localRect.XMin(), localRect.YMax()),
          Vector2(localRect.XMax(), localRect.YMin())}) {
        const Vector2 onScreen(localToWorld * Vector4(corner, 0.0f, 1.0f));
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    if (screenPoint.x < min.x || screenPoint.x > max.x || screenPoint.y < min.y || screenPoint.y > max.y)
        return false;
    Vector2 local;
    // The order matters: local is only set once the conversion has succeeded.
    return ScreenPointToLocalPoint(localToWorld, screenPoint, local) && localRect.Contains(local);
}

}  // namespace Engine::UI
