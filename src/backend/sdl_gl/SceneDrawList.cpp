#include "backend/sdl_gl/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "backend/sdl_gl/Frustum.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"

namespace SdlGlBackend {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::ShapeKind;
using Engine::Vector3;

namespace {
// What the usual engine shows for a renderer without a material, unlit.
constexpr Color MissingMaterialColor{1.0f, 0.0f, 1.0f, 1.0f};

bool Sees(const Engine::Camera& camera, const Engine::GameObject& object) {
    const auto layer = static_cast<unsigned>(object.Layer());
    return layer < 32 && (static_cast<unsigned>(camera.CullingMask()) & (1u << layer)) != 0;
}

// Half the diagonal of the mesh's box after the model matrix: the box holds the whole mesh.
float BoundingRadius(const Matrix4x4& model, const Vector3& extents) {
    const Vector3 x = Vector3(model[0]) * extents.x;
    const Vector3 y = Vector3(model[1]) * extents.y;
    const Vector3 z = Vector3(model[2]) * extents.z;
    return 0.5f * std::sqrt(glm::dot(x, x) + glm::dot(y, y) + glm::dot(z, z));
}

// The radius of the round surface after the model matrix, which the facets' distance from the
// true surface grows with: a tall capsule or cylinder is as round as a sphere of its thickness,
// however far its bounding sphere reaches. The meshes are one unit across; only a sphere's and a
// capsule's ends curve along the height too.
float RoundRadius(ShapeKind kind, const Matrix4x4& model) {
    float across = std::max(glm::length(Vector3(model[0])), glm::length(Vector3(model[2])));
    if (kind == ShapeKind::Sphere || kind == ShapeKind::Capsule)
        across = std::max(across, glm::length(Vector3(model[1])));
    return 0.5f * across;
}

bool CastsShadow(ShapeKind kind) {
    return kind == ShapeKind::Box || kind == ShapeKind::Sphere || kind == ShapeKind::Capsule ||
           kind == ShapeKind::Cylinder;
}

constexpr float DecalReach = 0.2f;  // how far above the ground a flat shape still lies on it

bool LiesOnGround(const Engine::SceneLook& look, ShapeKind kind, const Matrix4x4& model) {
    if (!look.ground || (kind != ShapeKind::Ring && kind != ShapeKind::Plane)) return false;
    const Vector3 up = glm::normalize(Vector3(model[1]));
    return std::abs(up.y) > 0.99f && model[3].y - look.groundHeight < DecalReach;
}

// How many batches back a blended surface looks for one of its mesh to join.
constexpr std::size_t BlendedLookBack = 48;

int DetailFor(float pixelRadius) {
    if (pixelRadius >= SceneDrawList::FinestFromPixels) return 0;
    if (pixelRadius >= SceneDrawList::MiddleFromPixels) return 1;
    return pixelRadius >= SceneDrawList::CoarseFromPixels ? 2 : 3;
}
}  // namespace

// The clip-space box that holds a bounding sphere of `radius` whose centre is at `clip`.
SceneDrawList::ScreenBox SceneDrawList::ScreenBoxOf(const Engine::Vector4& clip, float radius,
                                                    const Matrix4x4& projection) {
    // A sphere reaching behind the eye may cover anything.
    if (clip.w <= radius) return {Engine::Vector2(-1e30f), Engine::Vector2(1e30f)};
    const Engine::Vector2 centre = Engine::Vector2(clip) / clip.w;
    const Engine::Vector2 reach{radius * projection[0][0] / clip.w, radius * projection[1][1] / clip.w};
    return {centre - reach, centre + reach};
}

void SceneDrawList::Clear() {
    _instances.clear();
    _culled = 0;
}

void SceneDrawList::AddCamera(const Engine::Camera& camera, const Matrix4x4& view,
                              const Matrix4x4& projection, const Engine::SceneLook& look, int pixelHeight,
                              CameraDrawList& out) {
    out = {};
    _opaque.clear();
    _blended.clear();
    _additive.clear();
    const Frustum frustum(projection * view);
    // Pixels per world unit at depth 1 (perspective) or at any depth (orthographic).
    const bool perspective = camera.Projection() == Engine::CameraProjection::Perspective;
    const float pixelsPerUnit = projection[1][1] * 0.5f * static_cast<float>(pixelHeight) * look.detailBias;
    for (const Engine::ShapeRenderer* renderer : Engine::ShapeRenderer::All()) {
        if (!renderer->IsDrawn() || !Sees(camera, renderer->GetGameObject())) continue;
        ShapeMesh shape = ShapeMeshes::For(*renderer);
        const Matrix4x4 model = renderer->DrawMatrix() * glm::scale(Matrix4x4(1.0f), shape.scale);
        // A shape flattened to nothing has no picture and no normal.
        const float determinant = glm::determinant(glm::mat3(model));
        if (std::abs(determinant) < 1e-12f) continue;
        const auto& material = renderer->SharedMaterial();
        // Without glow an additive surface blends by its alpha like any other.
        const bool additive = look.glow && material && material->GetBlending() == Engine::Blending::Additive;
        const Vector3 centre(model[3]);
        const float radius = BoundingRadius(model, ShapeMeshes::Extents(shape.key));
        if (!frustum.Touches(centre, radius)) {
            ++_culled;
            continue;
        }
        const float depth = (view * model[3]).z;
        if (ShapeMeshes::HasDetailLevels(shape.key.kind)) {
            const float distance = perspective ? std::max(depth, 1e-3f) : 1.0f;
            shape.key.detail = DetailFor(RoundRadius(shape.key.kind, model) * pixelsPerUnit / distance);
        }
        const Color color = material ? material->GetColor() : MissingMaterialColor;
        // The missing-material colour is flat, so it shows whatever the lighting.
        const bool unlit = !material || material->GetShading() == Engine::Shading::Unlit;
        Item item{{model, color, {unlit ? 1.0f : 0.0f, determinant < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f}},
                  shape.key,
                  depth,
                  false,
                  {},
                  std::numeric_limits<float>::infinity()};
        item.box = ScreenBoxOf(projection * view * model[3], radius, projection);
        if (additive) {
            _additive.push_back(item);
        } else if (color.a < 1.0f) {
            if (LiesOnGround(look, shape.key.kind, model)) item.decalHeight = model[3].y;
            _blended.push_back(item);
        } else {
            item.caster = !unlit && CastsShadow(shape.key.kind);
            if (LiesOnGround(look, shape.key.kind, model)) item.decalHeight = model[3].y;
            _opaque.push_back(item);
        }
    }
    // Creation order holds within a mesh (the sorts are stable), so equal depths resolve as before;
    // but the layers of the ground (field, lane, stripes) go top first, so the depth test spares
    // the shading of the ones they cover.
    std::stable_sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.caster != b.caster) return a.caster > b.caster;
        return a.decalHeight > b.decalHeight;  // the rest (infinitely high) keep their order first
    });
    // Far to near, except that what lies on the ground goes first, lowest first: every other
    // surface in front of it on the screen is above the ground, so nearer to the eye.
    std::stable_sort(_blended.begin(), _blended.end(), [](const Item& a, const Item& b) {
        return a.decalHeight != b.decalHeight ? a.decalHeight < b.decalHeight : a.depth > b.depth;
    });
    std::stable_sort(_additive.begin(), _additive.end(),
                     [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    const int firstOpaque = static_cast<int>(_instances.size());
    Emit(_opaque, out.opaque);
    if (look.shadows) AddCasterBatches(firstOpaque, out.casters);
    BatchBlended(out.blended);
    Emit(_additive, out.additive);
}

void SceneDrawList::AddCasterBatches(int firstOpaque, std::vector<DrawBatch>& casters) const {
    for (std::size_t i = 0, at = static_cast<std::size_t>(firstOpaque); i < _opaque.size();) {
        std::size_t end = i;
        while (end < _opaque.size() && _opaque[end].mesh == _opaque[i].mesh)
            ++end;
        std::size_t castersEnd = i;
        while (castersEnd < end && _opaque[castersEnd].caster)
            ++castersEnd;
        // A shadow shows only the outline, flattened: the next coarser tessellation does.
        MeshKey coarser = _opaque[i].mesh;
        if (ShapeMeshes::HasDetailLevels(coarser.kind))
            coarser.detail = std::min(coarser.detail + 1, ShapeMeshes::DetailLevels - 1);
        if (castersEnd > i)
            casters.push_back({coarser, static_cast<int>(at), static_cast<int>(castersEnd - i)});
        at += end - i;
        i = end;
    }
}

// Two surfaces of one colour and shading blend to the same result in either order.
bool SceneDrawList::Commute(const Item& a, const Item& b) {
    return a.instance.color == b.instance.color && a.instance.params == b.instance.params;
}

void SceneDrawList::BatchBlended(std::vector<DrawBatch>& batches) {
    std::size_t used = 0;  // the batches are kept between frames for their member lists
    for (std::size_t index = 0; index < _blended.size(); ++index) {
        const Item& item = _blended[index];
        // Walk back over the batches drawn after the last one of this mesh; any of them touching
        // the surface's pixels must stay under it, so it may not move before them.
        BlendedBatch* join = nullptr;
        for (std::size_t back = 0; back < std::min(used, BlendedLookBack); ++back) {
            BlendedBatch& batch = _blendedBatches[used - 1 - back];
            if (batch.mesh == item.mesh) {
                join = &batch;
                break;
            }
            if (!batch.box.Overlaps(item.box)) continue;
            const bool covers =
                std::any_of(batch.members.begin(), batch.members.end(), [&](std::size_t member) {
                    return _blended[member].box.Overlaps(item.box) && !Commute(_blended[member], item);
                });
            if (covers) break;
        }
        if (join == nullptr) {
            if (used == _blendedBatches.size()) _blendedBatches.emplace_back();
            join = &_blendedBatches[used++];
            join->mesh = item.mesh;
            join->box = item.box;
            join->members.clear();
        }
        join->box.min = glm::min(join->box.min, item.box.min);
        join->box.max = glm::max(join->box.max, item.box.max);
        join->members.push_back(index);
    }
    for (std::size_t b = 0; b < used; ++b) {
        const BlendedBatch& batch = _blendedBatches[b];
        batches.push_back(
            {batch.mesh, static_cast<int>(_instances.size()), static_cast<int>(batch.members.size())});
        for (const std::size_t member : batch.members)
            _instances.push_back(_blended[member].instance);
    }
}

void SceneDrawList::Emit(const std::vector<Item>& items, std::vector<DrawBatch>& batches) {
    for (const Item& item : items) {
        const int index = static_cast<int>(_instances.size());
        _instances.push_back(item.instance);
        if (!batches.empty() && batches.back().mesh == item.mesh &&
            batches.back().first + batches.back().count == index)
            ++batches.back().count;
        else
            batches.push_back({item.mesh, index, 1});
    }
}

}  // namespace SdlGlBackend
