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
/// The mesh is built when someone asks for it (a renderer, once a frame), never in the logic
/// frame: a headless run builds none. MeshVersion tells a renderer whether to upload again.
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

    /// The mesh must be built again; the next Mesh() builds it.
    void SetVerticesDirty();
    /// The sizes this graphic reports to layouts changed.
    void SetLayoutDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const { return _verticesDirty; }

    /// Builds the mesh now when it is dirty.
    void Rebuild();
    /// The mesh for the graphic's state now, modifiers applied: built first when dirty.
    const VertexHelper& Mesh() const;
    /// Changes whenever the mesh may have changed (never 0, so 0 can stand for "nothing
    /// uploaded yet"): a renderer that kept the version it uploaded compares it with this one
    /// without building anything. Several changes before the next build count once. Versions are
    /// unique across all graphics of the run, so a cache keyed by object never mistakes a new
    /// graphic for an old one.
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
    Color _color = Color::White();
    Color _rendererColor = Color::White();
    bool _raycastTarget = true;
    bool _verticesDirty = true;
    VertexHelper _mesh;
    static std::uint64_t NewMeshVersion();
    std::uint64_t _meshVersion = NewMeshVersion();
};

}  // namespace Engine::UI
