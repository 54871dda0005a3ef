#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/Sprites.h"

namespace Engine::UI {

namespace {
// Copies the picture with its lower-left corner at `at` and repeats its outermost pixels into
// the padding around it.
void PaintPadded(Bitmap& atlas, const Bitmap& picture, const Vector2Int& at, int padding) {
    const int w = picture.Width();
    const int h = picture.Height();
    for (int y = -padding; y < h + padding; ++y) {
        for (int x = -padding; x < w + padding; ++x) {
            const int tx = at.x + x;
            const int ty = at.y + y;
            if (tx < 0 || ty < 0 || tx >= atlas.Width() || ty >= atlas.Height()) continue;
            atlas.Set(tx, ty, picture.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
        }
    }
}
}  // namespace

void SpriteAtlas::Add(std::string path, Bitmap picture, const Vector4& border) {
    _entries.push_back(Entry{std::move(path), std::move(picture), border});
}

// Shelf packing: the tallest pictures first, left to right, a new shelf when a row is full.
Vector2Int SpriteAtlas::Place(int maxWidth) {
    std::vector<std::size_t> order(_entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return _entries[a].picture.Height() > _entries[b].picture.Height();
    });
    for (const Entry& entry : _entries)
        maxWidth = std::max(maxWidth, entry.picture.Width() + 2 * Padding);
    Vector2Int pen{0, 0};
    int shelfHeight = 0;
    int usedWidth = 1;
    for (std::size_t index : order) {
        Entry& entry = _entries[index];
        const int w = entry.picture.Width() + 2 * Padding;
        const int h = entry.picture.Height() + 2 * Padding;
        if (pen.x + w > maxWidth) {
            pen = {0, pen.y + shelfHeight};
            shelfHeight = 0;
        }
        entry.at = pen + Vector2Int(Padding);
        pen.x += w;
        shelfHeight = std::max(shelfHeight, h);
        usedWidth = std::max(usedWidth, pen.x);
    }
    return {usedWidth, std::max(1, pen.y + shelfHeight)};
}

std::shared_ptr<const Texture> SpriteAtlas::Build(std::string name, int maxWidth) {
    const Vector2Int size = Place(maxWidth);
    Bitmap pixels(size.x, size.y);
    for (const Entry& entry : _entries) {
        if (!entry.picture.Empty()) PaintPadded(pixels, entry.picture, entry.at, Padding);
    }
    auto texture = std::make_shared<const Texture>(std::move(name), std::move(pixels));
    const Vector2 scale(1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    for (Entry& entry : _entries) {
        const Vector2 picture(static_cast<float>(entry.picture.Width()),
                              static_cast<float>(entry.picture.Height()));
        const Vector2 min = Vector2(entry.at) * scale;
        const Vector2 max = (Vector2(entry.at) + picture) * scale;
        Sprites::Register(std::move(entry.path),
                          Sprite{"", picture, entry.border, {min.x, min.y, max.x, max.y}, texture});
    }
    _entries.clear();
    return texture;
}

}  // namespace Engine::UI
