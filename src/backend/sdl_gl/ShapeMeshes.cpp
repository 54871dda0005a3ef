#include "backend/sdl_gl/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SdlGlBackend::ShapeMeshes {

using Engine::ShapeKind;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr int CapsuleSteps = 64;  // proportion units per diameter of height
constexpr int RingSteps = 256;    // proportion units per outer radius

// Steps around the vertical axis and from a pole to the equator, per detail level. A sphere has
// 528 triangles at the finest level, 120 and 48 at the next two, for shapes a few dozen pixels
// across where the facets do not show, and 12 at the last, for sparks of a few pixels, which come
// by the thousand in a crowded fight.
struct Tessellation {
    int segments;
    int quarterSteps;
};
constexpr Tessellation Tessellations[DetailLevels] = {{24, 6}, {12, 3}, {8, 2}, {6, 1}};

// A point of a profile turned around the vertical axis: distance from the axis, height, and the
// normal in the (outward, up) plane.
struct ProfilePoint {
    float radius;
    float height;
    Vector2 normal;
};

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 ab = mesh.vertices[b].position - mesh.vertices[a].position;
    const Vector3 ac = mesh.vertices[c].position - mesh.vertices[a].position;
    // Rows on the axis collapse to a point; their triangles have no area.
    if (glm::dot(glm::cross(ab, ac), glm::cross(ab, ac)) < 1e-14f) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// One flat quad centred on `centre`, spanned by the half axes u and v; cross(u, v) is its normal.
void AddFace(MeshData& mesh, const Vector3& centre, const Vector3& u, const Vector3& v) {
    const Vector3 normal = glm::normalize(glm::cross(u, v));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3& corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
        mesh.vertices.push_back({corner, normal});
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

// Turns the profile (listed from top to bottom along the outside of the surface) around the
// vertical axis. With the angle growing from +x towards +z, each step along the profile and
// around the axis spans an outward-facing quad.
void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);  // the seam column is repeated
    for (const ProfilePoint& point : profile) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % segments) /
                                static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            mesh.vertices.push_back(
                {{point.radius * c, point.height, point.radius * s},
                 glm::normalize(Vector3(point.normal.x * c, point.normal.y, point.normal.x * s))});
        }
    }
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (std::uint32_t i = 0; i + 1 < columns; ++i) {
            const std::uint32_t a = first + row * columns + i;
            const std::uint32_t d = a + columns;
            AddTriangle(mesh, a, a + 1, d + 1);
            AddTriangle(mesh, a, d + 1, d);
        }
    }
}

// A quarter circle of radius 0.5 around (0, centreHeight), from angle `from` to `to` measured
// from straight up.
void AddArc(std::vector<ProfilePoint>& profile, float centreHeight, float from, float to, int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float angle = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        const Vector2 normal{std::sin(angle), std::cos(angle)};
        profile.push_back({0.5f * normal.x, centreHeight + 0.5f * normal.y, normal});
    }
}

MeshData Capsule(float height, const Tessellation& detail) {
    // Height in diameters; the hemisphere centres sit half a diameter inside each end.
    const float half = std::max(0.0f, height * 0.5f - 0.5f);
    constexpr float quarter = std::numbers::pi_v<float> * 0.5f;
    std::vector<ProfilePoint> profile;
    AddArc(profile, half, 0.0f, quarter, detail.quarterSteps);
    AddArc(profile, -half, quarter, 2.0f * quarter, detail.quarterSteps);
    // The two arcs meet at the equator of a sphere: drop the second copy of that row.
    if (half == 0.0f) profile.erase(profile.begin() + detail.quarterSteps + 1);
    MeshData mesh;
    AddLathe(mesh, profile, detail.segments);
    return mesh;
}

MeshData Cylinder(int segments) {
    MeshData mesh;
    const Vector2 up{0.0f, 1.0f};
    const Vector2 out{1.0f, 0.0f};
    const Vector2 down{0.0f, -1.0f};
    AddLathe(mesh, {{0.0f, 0.5f, up}, {0.5f, 0.5f, up}}, segments);
    AddLathe(mesh, {{0.5f, 0.5f, out}, {0.5f, -0.5f, out}}, segments);
    AddLathe(mesh, {{0.5f, -0.5f, down}, {0.0f, -0.5f, down}}, segments);
    return mesh;
}

MeshData Ring(float innerFraction, int segments) {
    MeshData mesh;
    AddLathe(mesh, {{0.5f * innerFraction, 0.0f, {0.0f, 1.0f}}, {0.5f, 0.0f, {0.0f, 1.0f}}}, segments);
    return mesh;
}

MeshData Box() {
    MeshData mesh;
    const Vector3 x{0.5f, 0.0f, 0.0f};
    const Vector3 y{0.0f, 0.5f, 0.0f};
    const Vector3 z{0.0f, 0.0f, 0.5f};
    AddFace(mesh, x, y, z);
    AddFace(mesh, -x, z, y);
    AddFace(mesh, y, z, x);
    AddFace(mesh, -y, x, z);
    AddFace(mesh, z, x, y);
    AddFace(mesh, -z, y, x);
    return mesh;
}
}  // namespace

ShapeMesh For(const Engine::ShapeRenderer& renderer) {
    const Vector3& size = renderer.Size();
    switch (renderer.Kind()) {
        case ShapeKind::Capsule: {
            // The mesh is measured in diameters, so the scale is the diameter on every axis.
            const float ratio = size.x > 0.0f ? std::max(1.0f, size.y / size.x) : 1.0f;
            return {{ShapeKind::Capsule, static_cast<int>(std::lround(ratio * CapsuleSteps))},
                    {size.x, size.x, size.z}};
        }
        case ShapeKind::Ring: {
            const float fraction =
                size.x > 0.0f ? std::clamp(2.0f * renderer.InnerRadius() / size.x, 0.0f, 0.99f) : 0.0f;
            return {{ShapeKind::Ring, static_cast<int>(std::lround(fraction * RingSteps))},
                    {size.x, 1.0f, size.z}};
        }
        case ShapeKind::Plane:
            return {{ShapeKind::Plane, 0}, {size.x, 1.0f, size.z}};
        case ShapeKind::Quad:
            return {{ShapeKind::Quad, 0}, {size.x, size.y, 1.0f}};
        case ShapeKind::Box:
        case ShapeKind::Sphere:
        case ShapeKind::Cylinder:
            break;
    }
    return {{renderer.Kind(), 0}, size};
}

Vector3 Extents(const MeshKey& key) {
    if (key.kind != ShapeKind::Capsule) return Vector3(1.0f);
    return {1.0f, static_cast<float>(key.proportion) / CapsuleSteps, 1.0f};
}

bool HasDetailLevels(ShapeKind kind) {
    return kind == ShapeKind::Sphere || kind == ShapeKind::Capsule || kind == ShapeKind::Cylinder ||
           kind == ShapeKind::Ring;
}

MeshData Build(const MeshKey& key) {
    const Tessellation& detail = Tessellations[std::clamp(key.detail, 0, DetailLevels - 1)];
    switch (key.kind) {
        case ShapeKind::Box:
            return Box();
        case ShapeKind::Sphere:
            return Capsule(1.0f, detail);
        case ShapeKind::Capsule:
            return Capsule(static_cast<float>(key.proportion) / CapsuleSteps, detail);
        case ShapeKind::Cylinder:
            return Cylinder(detail.segments);
        case ShapeKind::Ring:
            return Ring(static_cast<float>(key.proportion) / RingSteps, detail.segments);
        case ShapeKind::Plane: {
            MeshData mesh;
            AddFace(mesh, Vector3(0.0f), {0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.0f});
            return mesh;
        }
        case ShapeKind::Quad: {
            MeshData mesh;
            AddFace(mesh, Vector3(0.0f), {0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f});
            return mesh;
        }
    }
    return {};
}

}  // namespace SdlGlBackend::ShapeMeshes
