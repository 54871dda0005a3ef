#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

/// Packs pictures into one texture, so that an interface drawn from them needs one texture, and
/// registers a sprite per picture in Sprites. Each picture keeps a frame of its own edge pixels
/// around it, so filtering at a sprite's edge never reads its neighbour. Packing needs only the
/// pictures' sizes: the texture paints them when a renderer first reads its pixels.
class SpriteAtlas {
public:
    /// Queues a picture for the resource path `path`; `border` (left, bottom, right, top, in
    /// pixels) makes it nine-sliceable.
    void Add(std::string path, Bitmap picture, const Vector4& border = Vector4(0.0f));
    /// Queues a picture of `size` that `paint` makes when the texture's pixels are first read.
    void Add(std::string path, Vector2Int size, Texture::Paint paint, const Vector4& border = Vector4(0.0f));

    /// Packs the queued pictures (tallest first, in rows no wider than `maxWidth`, which grows to
    /// fit the widest picture), registers their sprites and clears the queue. Returns the texture.
    std::shared_ptr<const Texture> Build(std::string name, int maxWidth = 2048);

    static constexpr int Padding = 2;  // edge pixels repeated around each picture

private:
    struct Entry {
        std::string path;
        Vector2Int size;
        Texture::Paint paint;
        Vector4 border;
        Vector2Int at{0};  // lower-left corner in the texture
    };
    Vector2Int Place(int maxWidth);

    std::vector<Entry> _entries;
};

}  // namespace Engine::UI
