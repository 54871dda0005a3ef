/*
 * Queues pictures, gives each a place on one shared sheet, and registers a sprite per picture
 * whose uv covers that place. Add records only a size and a paint function; Build runs Place,
 * moves the paint functions into the texture's own paint function, registers the sprites and
 * empties the queue. Positions and uv come from the announced sizes alone, so the sheet's pixels
 * can be put together later, when the texture is first read. Placing has to finish first, because
 * the uv are fractions of the final sheet size.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/io/Log.h"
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
            // With w = 4, x runs from -2 to 5 and clamps to 0..3, so columns -2 and -1 repeat
            // column 0. The clamp needs w and h of at least 1; Build passes no empty picture.
            atlas.Set(tx, ty, picture.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
        }
    }
}
}  // namespace

void SpriteAtlas::Add(std::string path, Bitmap picture, const Vector4& border) {
    const Vector2Int size(picture.Width(), picture.Height());
    // Paint is a copyable std::function, so the bitmap sits behind a shared pointer and copies of
    // the function share it.
    auto shared = std::make_shared<const Bitmap>(std::move(picture));
    Add(
        std::move(path), size, [shared] { return *shared; }, border);
}

void SpriteAtlas::Add(std::string path, Vector2Int size, Texture::Paint paint, const Vector4& border) {
    _entries.push_back(Entry{std::move(path), glm::max(size, Vector2Int(0)), std::move(paint), border});
}

// Shelf packing: the tallest pictures first, left to right, a new shelf when a row is full.
Vector2Int SpriteAtlas::Place(int maxWidth) {
    std::vector<std::size_t> order(_entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so pictures of equal height keep the order they were added in.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return _entries[a].size.y > _entries[b].size.y;
    });
    for (const Entry& entry : _entries)
        maxWidth = std::max(maxWidth, entry.size.x + 2 * Padding);
    Vector2Int pen{0, 0};
    int shelfHeight = 0;
    // Starts at 1, so an empty queue gives a 1 x 1 sheet and Build never divides by zero.
    int usedWidth = 1;
    for (std::size_t index : order) {
        Entry& entry = _entries[index];
        const int w = entry.size.x + 2 * Padding;
        const int h = entry.size.y + 2 * Padding;
        // With maxWidth 100, pictures of 60 x 20 and 50 x 10 take 64 x 24 and 54 x 14. As 64 + 54
        // exceeds 100, the second opens a shelf at y = 24, lands at (2, 26), and the sheet becomes
        // 64 x 38.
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
    // The placed pictures move into the texture, which paints them on its first read.
    struct Placed {
        std::string path;  // for the log line of a picture that is not the size it announced
        Vector2Int size;
        Vector2Int at;
        Texture::Paint paint;
    };
    std::vector<Placed> placed;
    // The path is copied, not moved, because the sprite loop below still needs it.
    for (Entry& entry : _entries)
        placed.push_back(Placed{entry.path, entry.size, entry.at, std::move(entry.paint)});
    auto texture = std::make_shared<const Texture>(name, size, [size, placed = std::move(placed)] {
        Bitmap pixels(size.x, size.y);
        for (const Placed& picture : placed) {
            Bitmap painted = picture.paint ? picture.paint() : Bitmap();
            if (painted.Width() != picture.size.x || painted.Height() != picture.size.y) {
                Log::Error(fmt::format("SpriteAtlas: '{}' painted {} x {}, announced {} x {}; fitted",
                                       picture.path, painted.Width(), painted.Height(), picture.size.x,
                                       picture.size.y));
                painted = painted.Resized(picture.size.x, picture.size.y);
            }
            if (!painted.Empty()) PaintPadded(pixels, painted, picture.at, Padding);
        }
        return pixels;
    });
    const Vector2 scale(1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    for (Entry& entry : _entries) {
        const Vector2 picture(entry.size);
        const Vector2 min = Vector2(entry.at) * scale;
        const Vector2 max = (Vector2(entry.at) + picture) * scale;
        // The empty name lets Register derive one from the path. The uv leave the padding out.
        Sprites::Register(std::move(entry.path),
                          Sprite{"", picture, entry.border, {min.x, min.y, max.x, max.y}, texture});
    }
    _entries.clear();
    return texture;
}

}  // namespace Engine::UI
