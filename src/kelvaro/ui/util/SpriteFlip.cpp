/*
 * Rewrites the vertex positions of a graphic's mesh in place to turn and mirror it about the
 * rectangle's centre. The setters only store flags and ask for a redraw; the flags take effect
 * when ModifyMesh next runs.
 */
#include "kelvaro/ui/util/SpriteFlip.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Kelvaro::UI::Util {

using Engine::Vector2;
using Engine::Vector3;

const Engine::Quaternion SpriteFlip::RotZ90 =
    glm::angleAxis(90.0f * Engine::Deg2Rad, Vector3(0.0f, 0.0f, 1.0f));

void SpriteFlip::SetFlag(bool& flag, bool value) {
    if (Assign(flag, value)) RedrawGraphic();
}

void SpriteFlip::SetIsLay(bool lay) {
    SetFlag(isLay, lay);
}

void SpriteFlip::SetHorizontal(bool mirror) {
    SetFlag(horizontal, mirror);
}

void SpriteFlip::SetVertical(bool mirror) {
    SetFlag(vertical, mirror);
}

void SpriteFlip::Set(bool mirrorHorizontal, bool mirrorVertical) {
    horizontal = mirrorHorizontal;
    vertical = mirrorVertical;
    RedrawGraphic();
}

void SpriteFlip::Set(bool mirrorHorizontal, bool mirrorVertical, bool lay) {
    // Stored without a redraw of its own, because the call below redraws once all three flags are
    // in place.
    isLay = lay;
    Set(mirrorHorizontal, mirrorVertical);
}

void SpriteFlip::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    if (!IsActive() || !(isLay || horizontal || vertical)) return;
    const Engine::UI::RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) return;
    const Vector2 size = rectTransform->GetRect().Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;  // nothing visible to turn or mirror
    const Vector2 pivot = rectTransform->Pivot();
    // Twice the rectangle's centre in local coordinates: x -> mirror.x - x mirrors across it.
    const Vector2 mirror = size * (Vector2(1.0f) - 2.0f * pivot);
    // With size 200 x 100 and pivot (0, 0), mirror is (200, 100) and center (100, 50), so x = 30
    // mirrors to 170.
    const Vector2 center = size * (Center - pivot);
    const float aspect = size.x / size.y;
    for (Engine::UI::UIVertex& vertex : mesh.Vertices()) {
        Vector2 position(vertex.position);
        if (isLay) {
            const Vector3 turned = RotZ90 * Vector3(position - center, 0.0f);
            // The turn swaps the extents and the aspect factors swap them back: at 200 x 100 the
            // corner offset (100, 50) turns to (-50, 100) and scales to (-100, 50), a corner
            // again.
            position = center + Vector2(aspect * turned.x, turned.y / aspect);
        }
        if (horizontal) position.x = mirror.x - position.x;
        if (vertical) position.y = mirror.y - position.y;
        vertex.position = Vector3(position, vertex.position.z);
    }
    // Both mirrors together equal a half turn, which keeps the winding.
    if (horizontal != vertical) std::reverse(mesh.Indices().begin(), mesh.Indices().end());
}

}  // namespace Kelvaro::UI::Util
