/*
 * Checks the triangle meshes built for the engine's primitive shapes. A table of sample shapes
 * drives every test: a ShapeRenderer is set up from a row, ShapeMeshes::For gives a key and a
 * scale for it, and ShapeMeshes::Build turns the key into vertices and indices. The first two
 * tests study the unscaled mesh at each detail level for winding, normals and holes. The last one
 * applies the scale and compares the result with the size asked for.
 */
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl_gl/ShapeMeshes.h"
#include "engine/GameObject.h"

using namespace Engine;
using namespace SdlGlBackend;

namespace {

struct ShapeCase {
    const char* what;
    ShapeKind kind;
    // Full extents, not half: the sphere of size 1 has a radius of 0.5.
    Vector3 size;
    // Read back for the ring only, in the same units as the size: 1.3 against an outer radius of 3
    // / 2 = 1.5.
    float innerRadius;
    // True for a surface that encloses a volume; it switches on the outward, shared-edge and
    // height checks.
    bool closed;
};

const ShapeCase Shapes[] = {
    {"box", ShapeKind::Box, {1, 2, 3}, 0, true},
    {"sphere", ShapeKind::Sphere, {1, 1, 1}, 0, true},
    {"tall capsule", ShapeKind::Capsule, {0.8f, 2, 0.8f}, 0, true},
    {"round capsule", ShapeKind::Capsule, {1, 0.5f, 1}, 0, true},  // too short: it becomes a sphere
    {"cylinder", ShapeKind::Cylinder, {1, 2, 1}, 0, true},
    {"plane", ShapeKind::Plane, {10, 0, 4}, 0, false},
    {"ring", ShapeKind::Ring, {3, 1, 3}, 1.3f, false},
    {"quad", ShapeKind::Quad, {2, 1, 0}, 0, false},
};

ShapeMesh MeshFor(const ShapeCase& shape) {
    auto& renderer = GameObject::Create(shape.what).AddComponent<ShapeRenderer>(shape.kind);
    renderer.SetSize(shape.size);
    renderer.SetInnerRadius(shape.innerRadius);
    return ShapeMeshes::For(renderer);
}

// Positions compared after rounding, so the seam's two copies of a point count as one.
std::tuple<long, long, long> Welded(const Vector3& p) {
    // Works on a grid of 0.0001: 0.50001 and 0.49999 both become 5000. Going to integers also
    // makes 0 and -0 the same key.
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Every shape at every tessellation (the kinds without levels build the same mesh at each).
std::vector<std::pair<const ShapeCase*, MeshData>> AllMeshes() {
    std::vector<std::pair<const ShapeCase*, MeshData>> meshes;
    for (const ShapeCase& shape : Shapes) {
        for (int detail = 0; detail < ShapeMeshes::DetailLevels; ++detail) {
            // Overwriting the detail reaches each level, whichever one the key came with.
            MeshKey key = MeshFor(shape).key;
            key.detail = detail;
            // The pointer stays good after the return because the table is static.
            meshes.emplace_back(&shape, ShapeMeshes::Build(key));
        }
    }
    return meshes;
}

TEST(ShapeMeshesTest, TrianglesFaceOutwardAlongUnitNormals) {
    for (const auto& [shapeCase, mesh] : AllMeshes()) {
        const ShapeCase& shape = *shapeCase;
        // An empty mesh would pass the loops below without one check.
        ASSERT_FALSE(mesh.indices.empty()) << shape.what;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << shape.what;
        for (const MeshVertex& vertex : mesh.vertices)
            ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f) << shape.what;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // Points to the side from which a, b, c run counter-clockwise: (0,0,0), (1,0,0),
            // (0,1,0) gives (0,0,1). A triangle without area gives zero and fails the strict
            // comparison.
            const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
                << shape.what << " triangle " << i / 3;
            // Every closed shape is convex and centred on the origin, so outward is away from it.
            if (shape.closed) {
                // The corner sum is three times the triangle's centre. This catches a mesh whose
                // winding and normals are both turned inward, which agree with each other and pass
                // the check above.
                ASSERT_GT(glm::dot(face, a.position + b.position + c.position), 0.0f)
                    << shape.what << " triangle " << i / 3;
            }
        }
    }
}

TEST(ShapeMeshesTest, ClosedShapesHaveNoHoles) {
    for (const auto& [shapeCase, mesh] : AllMeshes()) {
        const ShapeCase& shape = *shapeCase;
        if (!shape.closed) continue;
        // Each edge of a watertight surface is shared by exactly two triangles, once each way.
        std::map<std::tuple<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                // Edges are keyed by position, not by index, so triangles that meet at two copies
                // of a vertex still share their edge.
                const auto from = Welded(mesh.vertices[mesh.indices[i + k]].position);
                // The remainder closes the triangle: 0 to 1, 1 to 2, 2 to 0.
                const auto to = Welded(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
                ++edges[{from, to}];
            }
        }
        for (const auto& [edge, count] : edges) {
            const auto& [from, to] = edge;
            const auto reverse = edges.find({to, from});
            // Two triangles running the same way along an edge mean that one is flipped or
            // doubled; an edge without its reverse borders a hole.
            ASSERT_EQ(count, 1) << shape.what;
            ASSERT_TRUE(reverse != edges.end() && reverse->second == 1) << shape.what;
        }
    }
}

TEST(ShapeMeshesTest, ScaledMeshFillsTheRenderersSize) {
    for (const ShapeCase& shape : Shapes) {
        const ShapeMesh placed = MeshFor(shape);
        const MeshData mesh = ShapeMeshes::Build(placed.key);
        // The bounds start inside out, so the first vertex replaces both.
        Vector3 low(1e9f);
        Vector3 high(-1e9f);
        float innerRadius = 1e9f;
        for (const MeshVertex& vertex : mesh.vertices) {
            const Vector3 p = vertex.position * placed.scale;
            low = glm::min(low, p);
            high = glm::max(high, p);
            // Distance from the vertical axis; the smallest one is the rim of the ring's hole.
            innerRadius = std::min(innerRadius, glm::length(Vector2(p.x, p.z)));
        }
        const Vector3 extent = high - low;
        const std::string what = shape.what;
        EXPECT_NEAR(extent.x, shape.size.x, 1e-3f) << what;
        // The quad stands upright in x and y, with a z size of 0, while the other shapes have
        // their second extent along z.
        if (shape.kind == ShapeKind::Quad) {
            EXPECT_NEAR(extent.y, shape.size.y, 1e-3f) << what;
        } else {
            EXPECT_NEAR(extent.z, shape.size.z, 1e-3f) << what;
        }
        // The round capsule asks for a height of 0.5 at a diameter of 1, so max(0.5, 1) = 1 is
        // expected.
        if (shape.closed) {
            // A capsule is never shorter than its diameter.
            EXPECT_NEAR(extent.y,
                        std::max(shape.size.y, shape.kind == ShapeKind::Capsule ? shape.size.x : 0.0f), 1e-3f)
                << what;
            EXPECT_NEAR(low.y, -high.y, 1e-4f) << what;
        }
        if (shape.kind == ShapeKind::Ring) {
            EXPECT_NEAR(innerRadius, shape.innerRadius, 0.01f) << what;
        }
    }
}

}  // namespace
