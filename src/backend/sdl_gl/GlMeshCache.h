#pragma once

#include <map>

#include "backend/sdl_gl/ShapeMeshes.h"

namespace SdlGlBackend {

/// A mesh on the GPU: its vertex array and the number of indices to draw.
struct GlMesh {
    unsigned vertexArray = 0;
    int indexCount = 0;
};

/// Generated shape meshes, uploaded on first use and kept until the cache goes (with the context
/// still current). Vertex attribute 0 is the position, 1 the normal; attributes
/// FirstInstanceAttribute and on are enabled per instance, for the renderer to point at its
/// instance buffer.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    static constexpr unsigned FirstInstanceAttribute = 2;
    static constexpr unsigned InstanceAttributes = 6;

    const GlMesh& Get(const MeshKey& key);
    int Count() const { return static_cast<int>(_meshes.size()); }

private:
    struct Entry {
        GlMesh mesh;
        unsigned buffers[2] = {0, 0};  // vertices, indices
    };
    std::map<MeshKey, Entry> _meshes;
};

}  // namespace SdlGlBackend
