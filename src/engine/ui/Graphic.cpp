/*
 * Keeps a cached mesh in step with a graphic's state. A vertex change sets a dirty flag and queues
 * an active graphic once with CanvasUpdate; Rebuild then refills the mesh, runs the modifiers over
 * it and raises the version. Layout changes take a separate path through LayoutRebuilder.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Graphic::SetColor(const Color& color) {
    if (Assign(_color, color)) SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    // The dirty flag is kept even while inactive; OnEnable later comes back here and queues the
    // graphic. _queued prevents a second entry when several changes arrive before the rebuild.
    if (!_queued && IsActive()) {
        _queued = true;
        CanvasUpdate::QueueGraphicRebuild(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::Rebuild() {
    if (!_verticesDirty) return;
    // Cleared before the mesh is filled, so a change made during filling marks it dirty again.
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    for (IMeshModifier* modifier : LiveComponents<IMeshModifier>(GetGameObject()))
        modifier->ModifyMesh(_mesh);
    ++_meshVersion;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const Rect& r = rect->GetRect();
    mesh.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0.0f}, _color, {0.0f, 0.0f}},
                          UIVertex{{r.XMin(), r.YMax(), 0.0f}, _color, {0.0f, 1.0f}},
                          UIVertex{{r.XMax(), r.YMax(), 0.0f}, _color, {1.0f, 1.0f}},
                          UIVertex{{r.XMax(), r.YMin(), 0.0f}, _color, {1.0f, 0.0f}}});
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // The layout this graphic sat in closes the gap it leaves.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    SetVerticesDirty();
    // A resize that comes out of a running layout rebuild must not request another one.
    if (!CanvasUpdate::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

}  // namespace Engine::UI
