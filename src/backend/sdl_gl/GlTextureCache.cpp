/*
 * Uploads sprite textures to GL on first request and drops each copy once its source texture has
 * expired. Get looks a texture up by id and falls back to Create, while Sweep walks the same map
 * and deletes stale entries. Create and UpdateRows are static, so callers can also manage textures
 * of their own, which the map never tracks. Both uploads turn straight alpha into premultiplied
 * alpha first.
 */
#include "backend/sdl_gl/GlTextureCache.h"

#include <vector>

#include <epoxy/gl.h>

namespace SdlGlBackend {

namespace {
// Premultiplied texels filter without dark fringes where opaque meets transparent.
std::vector<std::uint8_t> Premultiplied(const std::uint8_t* rgba, std::size_t pixels) {
    std::vector<std::uint8_t> out(pixels * 4);
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned alpha = rgba[i + 3];
        // Adding 127 before dividing rounds to nearest: colour 200 at alpha 128 gives 25727 / 255
        // = 100.
        for (std::size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return out;
}
}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : _textures)
        glDeleteTextures(1, &entry.name);
}

unsigned GlTextureCache::Create(int width, int height, const std::uint8_t* straightRgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGBA rows are always a multiple of four bytes, so this alignment means tightly packed rows
    // whatever value was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::vector<std::uint8_t> data = straightRgba != nullptr ? Premultiplied(straightRgba, pixels)
                                                                   : std::vector<std::uint8_t>(pixels * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
    return name;
}

void GlTextureCache::UpdateRows(unsigned name, int width, int firstRow, int endRow,
                                const std::uint8_t* straightRgba) {
    // An unchanged page reports an empty range, which ends here without touching GL.
    if (endRow <= firstRow) return;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Only the changed rows are converted: the source pointer skips firstRow full rows, so
    // straightRgba must point at the start of the whole image.
    const std::vector<std::uint8_t> data =
        Premultiplied(straightRgba + rowBytes * static_cast<std::size_t>(firstRow),
                      static_cast<std::size_t>(width) * static_cast<std::size_t>(endRow - firstRow));
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    data.data());
}

unsigned GlTextureCache::Get(const std::shared_ptr<const Engine::UI::Texture>& texture) {
    const auto found = _textures.find(texture->Id());
    if (found != _textures.end()) return found->second.name;
    const Engine::UI::Bitmap& pixels = texture->Pixels();
    const unsigned name = Create(pixels.Width(), pixels.Height(), pixels.Bytes().data());
    // The entry holds only a weak reference, so caching does not keep the texture alive and Sweep
    // can see it expire.
    _textures.emplace(texture->Id(), Entry{texture, name});
    return name;
}

void GlTextureCache::Sweep() {
    for (auto at = _textures.begin(); at != _textures.end();) {
        if (at->second.texture.expired()) {
            glDeleteTextures(1, &at->second.name);
            // erase returns the next iterator, so the loop advances by itself only when nothing
            // was removed.
            at = _textures.erase(at);
        } else {
            ++at;
        }
    }
}

}  // namespace SdlGlBackend
