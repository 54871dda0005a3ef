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

std::uint64_t Graphic::NewMeshVersion() {
    // Never reset: the versions of a run stay distinct across scene and test resets.
    static std::uint64_t last = 0;
    return ++last;
}

void Graphic::SetVerticesDirty() {
    if (_verticesDirty) return;
    _verticesDirty = true;
    _meshVersion = NewMeshVersion();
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
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    for (IMeshModifier* modifier : LiveComponents<IMeshModifier>(GetGameObject()))
        modifier->ModifyMesh(_mesh);
}

const VertexHelper& Graphic::Mesh() const {
    // Building changes what the graphic shows only in the sense that it catches up with its
    // state, so asking for the mesh stays a read.
    const_cast<Graphic*>(this)->Rebuild();
    return _mesh;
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
