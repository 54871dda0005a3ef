#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/ui/Texture.h"

namespace SdlGlBackend {

/// GPU copies of sprite textures: uploaded on first use (premultiplied alpha, linear filtering,
/// edges clamped) and deleted once their texture is gone. Needs the GL context current.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL name of the texture's copy.
    unsigned Get(const std::shared_ptr<const Engine::UI::Texture>& texture);
    /// Deletes the copies of textures nobody holds any more.
    void Sweep();
    int Count() const { return static_cast<int>(_textures.size()); }

    /// Makes a GL texture of `width` x `height` from straight-alpha RGBA rows (null: empty).
    static unsigned Create(int width, int height, const std::uint8_t* straightRgba);
    /// Replaces rows [firstRow, endRow) of a texture made by Create.
    static void UpdateRows(unsigned name, int width, int firstRow, int endRow,
                           const std::uint8_t* straightRgba);

private:
    struct Entry {
        std::weak_ptr<const Engine::UI::Texture> texture;
        unsigned name = 0;
    };
    std::map<std::uint64_t, Entry> _textures;
};

}  // namespace SdlGlBackend
