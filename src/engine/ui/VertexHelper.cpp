/*
 * Builds a mesh by appending to a vertex list and an index list. Indices are positions in the
 * vertex list, so removing or reordering vertices means renumbering them.
 */
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace Engine::UI {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv) {
    _vertices.push_back(UIVertex{position, color, uv});
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Read before the insert: with 4 vertices present, the quad's triangles become (4, 5, 6) and
    // (6, 7, 4).
    const auto start = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

float VertexHelper::TriangleArea() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector2 a(_vertices[_indices[i]].position);
        const Vector2 b(_vertices[_indices[i + 1]].position);
        const Vector2 c(_vertices[_indices[i + 2]].position);
        // The absolute value keeps triangles of opposite winding from cancelling out.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace Engine::UI
