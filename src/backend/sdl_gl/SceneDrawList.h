#pragma once

#include <vector>

#include "backend/sdl_gl/ShapeMeshes.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/RenderSettings.h"

namespace SdlGlBackend {

/// What one drawn shape hands the GPU: its mesh-to-world matrix, its colour and its flags
/// (x: 1 for unlit, y: -1 when the matrix mirrors, else 1, z and w spare). The layout of the
/// instance buffer.
struct ShapeInstance {
    Engine::Matrix4x4 model{1.0f};
    Engine::Color color;
    Engine::Vector4 params{0.0f};
};
static_assert(sizeof(ShapeInstance) == 24 * sizeof(float), "the instance attributes are six vec4s");

/// A run of instances of one mesh drawn by one call: instances [first, first + count).
struct DrawBatch {
    MeshKey mesh;
    int first = 0;
    int count = 0;
};

/// One camera's draw calls, pass by pass. The opaque batches are grouped by mesh, their shadow
/// casters first, so `casters` reuses their instances (with the next coarser tessellation); the blended ones
/// run from far to near, where a surface joins an earlier batch of its mesh when nothing drawn in between
/// covers any of the same pixels (so every overlap still blends in depth order); the additive ones, which
/// need no order, by mesh.
struct CameraDrawList {
    std::vector<DrawBatch> opaque;
    std::vector<DrawBatch> casters;
    std::vector<DrawBatch> blended;
    std::vector<DrawBatch> additive;
};

/// Turns the scene's shape renderers into instances and batches for each camera: layers and the
/// view volume (by bounding sphere) decide what is drawn, the projected size picks the round
/// shapes' tessellation. No GL here, so it runs and is tested without a context.
class SceneDrawList {
public:
    /// Drops the last frame's instances.
    void Clear();
    /// Appends what `camera` sees through `view` and `projection` (its own, or moved by a shake)
    /// to the instances and fills `out`; `pixelHeight` is the height of the picture, which turns
    /// sizes into pixels.
    void AddCamera(const Engine::Camera& camera, const Engine::Matrix4x4& view,
                   const Engine::Matrix4x4& projection, const Engine::SceneLook& look, int pixelHeight,
                   CameraDrawList& out);

    const std::vector<ShapeInstance>& Instances() const { return _instances; }
    /// Shapes left out by the view volume since Clear.
    int Culled() const { return _culled; }

    /// Projected radius of a round surface in pixels from which each coarser tessellation takes
    /// over: a facet of the next one would stray about a pixel from the true outline.
    static constexpr float FinestFromPixels = 27.7f;
    static constexpr float MiddleFromPixels = 10.4f;
    static constexpr float CoarseFromPixels = 2.9f;

private:
    struct ScreenBox {
        Engine::Vector2 min;
        Engine::Vector2 max;  // clip-space x and y; everything when the shape reaches behind the eye
        bool Overlaps(const ScreenBox& other) const {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
                   other.min.y <= max.y;
        }
    };
    struct Item {
        ShapeInstance instance;
        MeshKey mesh;
        float depth;  // along the camera's forward axis
        bool caster;
        ScreenBox box;
        float decalHeight;  // the height of a flat shape lying on the ground; else infinite
    };
    struct BlendedBatch {
        MeshKey mesh;
        ScreenBox box;  // holds every member's box
        std::vector<std::size_t> members;
    };
    static ScreenBox ScreenBoxOf(const Engine::Vector4& clip, float radius,
                                 const Engine::Matrix4x4& projection);
    static bool Commute(const Item& a, const Item& b);
    // One batch per mesh of the opaque instances from `firstOpaque` on: their casters lead.
    void AddCasterBatches(int firstOpaque, std::vector<DrawBatch>& casters) const;
    void BatchBlended(std::vector<DrawBatch>& batches);
    // Appends the items' instances in order, one batch per run of the same mesh.
    void Emit(const std::vector<Item>& items, std::vector<DrawBatch>& batches);

    std::vector<Item> _opaque;
    std::vector<Item> _blended;
    std::vector<Item> _additive;
    std::vector<BlendedBatch> _blendedBatches;
    std::vector<ShapeInstance> _instances;
    int _culled = 0;
};

}  // namespace SdlGlBackend
