#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace Engine::UI {

/// One vertex of an interface mesh, in the graphic's local space (canvas units).
struct UIVertex {
    Vector3 position{0.0f};
    Color color = Color::White();
    Vector2 uv{0.0f};
};

/// The mesh a graphic builds: vertices and triangles (three indices each, clockwise as seen on
/// the screen with y up). Mesh modifiers edit both lists in place.
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const Vector3& position, const Color& color, const Vector2& uv);
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds four vertices and the triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    std::vector<UIVertex>& Vertices() { return _vertices; }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    std::vector<std::uint32_t>& Indices() { return _indices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    /// Total area of the triangles in local units (tests and fill checks).
    float TriangleArea() const;

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine::UI
