/*
 * Builds a shape's mesh the first time its key is asked for, uploads it and records its vertex
 * layout in a vertex array; later calls only look it up. The instance attributes are switched on
 * here but get no data source, so the caller must point them at a buffer before an instanced draw.
 */
#include "backend/sdl_gl/GlMeshCache.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace SdlGlBackend {

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : _meshes) {
        glDeleteVertexArrays(1, &entry.mesh.vertexArray);
        glDeleteBuffers(2, entry.buffers);
    }
}

// The reference stays good while the cache lives, since a map does not move its entries. A first
// call changes GL bindings: it leaves no vertex array bound and the new vertex buffer on
// GL_ARRAY_BUFFER.
const GlMesh& GlMeshCache::Get(const MeshKey& key) {
    if (const auto found = _meshes.find(key); found != _meshes.end()) return found->second.mesh;
    const MeshData data = ShapeMeshes::Build(key);
    Entry entry;
    glGenVertexArrays(1, &entry.mesh.vertexArray);
    glGenBuffers(2, entry.buffers);
    glBindVertexArray(entry.mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound already and be unbound before
    // the index buffer could be.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    for (unsigned i = 0; i < InstanceAttributes; ++i) {
        glEnableVertexAttribArray(FirstInstanceAttribute + i);
        // Divisor 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }
    glBindVertexArray(0);
    entry.mesh.indexCount = static_cast<int>(data.indices.size());
    return _meshes.emplace(key, entry).first->second.mesh;
}

}  // namespace SdlGlBackend
