#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ShapeRenderer.h"

namespace SdlGlBackend {

struct MeshVertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;  // unit length
};

/// Triangles wound so that cross(b - a, c - a) points along the outward normal.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Names a generated mesh: the shape kind and, for the shapes whose proportions scaling cannot
/// give (a capsule's height over its diameter, a ring's hole over its outer size), that
/// proportion in fixed steps, so that a few meshes serve every size.
struct MeshKey {
    Engine::ShapeKind kind = Engine::ShapeKind::Box;
    int proportion = 0;
    int detail = 0;  // 0 is the finest tessellation; see ShapeMeshes::DetailLevels

    auto operator<=>(const MeshKey&) const = default;
};

/// A mesh and the local scale that stretches it to a renderer's size.
struct ShapeMesh {
    MeshKey key;
    Engine::Vector3 scale{1.0f};
};

/// The built-in shapes as triangle meshes of unit size (see Engine::ShapeKind).
namespace ShapeMeshes {

/// Tessellations of the round shapes (sphere, capsule, cylinder, ring), finest first.
inline constexpr int DetailLevels = 4;

/// Which mesh draws the renderer's shape at the finest detail, and how to scale it.
ShapeMesh For(const Engine::ShapeRenderer& renderer);

/// The size of the box that holds the mesh of `key` before scaling (a capsule's mesh is measured
/// in diameters, so it is taller than one).
Engine::Vector3 Extents(const MeshKey& key);

/// Whether the kind comes in several tessellations.
bool HasDetailLevels(Engine::ShapeKind kind);

/// Builds the mesh; every closed shape is watertight and centred on the origin.
MeshData Build(const MeshKey& key);

}  // namespace ShapeMeshes
}  // namespace SdlGlBackend
