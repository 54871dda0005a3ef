#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine::UI {

class Canvas;
struct Sprite;

/// Something drawn on a canvas: it builds a mesh in its local space from its rectangle and colour,
/// lets the mesh modifiers on its object change it, and keeps it until something marks it dirty.
/// Dirty meshes are rebuilt in the after-update pass, after the layouts.
class Graphic : public UIBehaviour {
public:
    const Color& GetColor() const { return _color; }
    /// The colour baked into the vertices.
    void SetColor(const Color& color);
    /// Whether pointer events can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// A tint multiplied in when drawing, outside the mesh (button states, toggle marks).
    const Color& RendererColor() const { return _rendererColor; }
    void SetRendererColor(const Color& color) { _rendererColor = color; }

    /// The nearest canvas above (or on) this object, or null.
    Canvas* GetCanvas() const;

    /// The mesh must be built again.
    void SetVerticesDirty();
    /// The sizes this graphic reports to layouts changed.
    void SetLayoutDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const { return _verticesDirty; }

    /// Builds the mesh now when it is dirty (the after-update pass calls this).
    void Rebuild();
    /// The mesh as last built, modifiers applied.
    const VertexHelper& Mesh() const { return _mesh; }
    /// Rises with every rebuild, so a renderer knows when to upload again.
    std::uint64_t MeshVersion() const { return _meshVersion; }

    /// The picture the mesh samples, or null for a plain colour.
    virtual const Sprite* MainSprite() const { return nullptr; }

protected:
    /// Fills `mesh` from scratch; the default is one quad over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& mesh);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    friend class CanvasUpdate;

    Color _color = Color::White();
    Color _rendererColor = Color::White();
    bool _raycastTarget = true;
    bool _verticesDirty = true;
    bool _queued = false;  // waiting in the after-update pass
    VertexHelper _mesh;
    std::uint64_t _meshVersion = 0;
};

}  // namespace Engine::UI
