/*
 * Finds the pairs of touching shapes in which at least one is a trigger, using a uniform grid over
 * x and z; height plays no part until the exact shape test. Shapes are added after a clear, then
 * one search files them into hashed cells and queries the cells under each trigger. Shapes
 * covering too many cells skip the grid and are tested against every trigger. Results are pairs of
 * the indices handed out on adding, trigger first.
 */
#include "engine/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A shape covering more cells than this is tested against every trigger instead.
constexpr int MostCells = 16;
// Cell coordinates stay far from the integer limits whatever the positions.
constexpr float FarthestCell = 1.0e6f;

// Rounds down rather than toward zero, so coordinates just below 0 fall in cell -1, not in cell 0.
// The input must not be NaN, which the clamp would let through.
int CellOf(float coordinate) {
    return static_cast<int>(
        std::floor(std::clamp(coordinate / TriggerGrid::CellSize, -FarthestCell, FarthestCell)));
}

// Going through 32 bits first keeps a negative z out of the upper half: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t KeyOf(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}
}  // namespace

void TriggerGrid::Clear() {
    _items.clear();
    _large.clear();
}

// Keeps only the shape's address, so the shape must stay alive and in place until the last search
// that uses it. The layer serves as a shift count and must be below 32.
int TriggerGrid::Add(const WorldShape& shape, int objectId, int layer, bool trigger) {
    Item item{&shape, objectId, layer, trigger, false, 0, 0, 0, 0};
    const Bounds bounds = shape.GetBounds();
    // A little room on each side: the box is rounded, the exact test that follows is not.
    const Vector3 pad = Vector3(1e-3f) + glm::abs(bounds.Center()) * 1e-5f;
    // With a center coordinate of 1000 the pad is 0.001 + 0.01 = 0.011.
    const Vector3 low = bounds.Min() - pad;
    const Vector3 high = bounds.Max() + pad;
    if (!std::isfinite(low.x) || !std::isfinite(low.z) || !std::isfinite(high.x) || !std::isfinite(high.z)) {
        item.large = true;
    } else {
        item.x0 = CellOf(low.x);
        item.z0 = CellOf(low.z);
        item.x1 = CellOf(high.x);
        item.z1 = CellOf(high.z);
        // Both end cells count: 4 by 4 is 16 and is still filed, 17 by 1 is large.
        const long cells =
            static_cast<long>(item.x1 - item.x0 + 1) * static_cast<long>(item.z1 - item.z0 + 1);
        item.large = cells > MostCells;
    }
    _items.push_back(item);
    const int index = static_cast<int>(_items.size()) - 1;
    if (item.large) _large.push_back(index);
    return index;
}

std::size_t TriggerGrid::BucketOf(std::uint64_t cell) const {
    return static_cast<std::size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & _bucketMask;
}

// A counting sort of the filed cells by bucket: no comparisons, no allocation once warm.
void TriggerGrid::File() {
    _unsorted.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.large) continue;
        for (int x = item.x0; x <= item.x1; ++x) {
            for (int z = item.z0; z <= item.z1; ++z)
                _unsorted.push_back({KeyOf(x, z), static_cast<int>(i), 1u << item.layer});
        }
    }
    // A power of two, so that the mask works, and at least twice the filed cells: 100 of them give
    // 256 buckets.
    std::size_t buckets = 64;
    while (buckets < 2 * _unsorted.size())
        buckets *= 2;
    _bucketMask = buckets - 1;
    _starts.assign(buckets + 1, 0);
    // Counts go one slot up so that the running sum yields starts: counts 2, 0, 3 become 0, 2, 2,
    // 5.
    for (const Filed& filed : _unsorted)
        ++_starts[BucketOf(filed.cell) + 1];
    for (std::size_t b = 0; b < buckets; ++b)
        _starts[b + 1] += _starts[b];
    _filed.resize(_unsorted.size());
    // Each bucket is filled from its start; _starts[b] ends up at the start of bucket b + 1.
    for (const Filed& filed : _unsorted)
        _filed[_starts[BucketOf(filed.cell)]++] = filed;
    // Filling left 2, 2, 5, 5; shifting from the top down restores 0, 2, 2, 5.
    for (std::size_t b = buckets; b > 0; --b)
        _starts[b] = _starts[b - 1];
    _starts[0] = 0;
}

void TriggerGrid::FindTouches(const std::array<std::uint32_t, Physics::LayerCount>& masks,
                              std::vector<std::pair<int, int>>& touches) {
    touches.clear();
    if (std::none_of(_items.begin(), _items.end(), [](const Item& item) { return item.trigger; })) return;
    File();
    _seenBy.assign(_items.size(), -1);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].trigger) Query(static_cast<int>(i), masks, touches);
    }
}

void TriggerGrid::Query(int trigger, const std::array<std::uint32_t, Physics::LayerCount>& masks,
                        std::vector<std::pair<int, int>>& touches) {
    const Item& self = _items[static_cast<std::size_t>(trigger)];
    const std::uint32_t meets = masks[static_cast<std::size_t>(self.layer)];
    if (self.large) {
        for (std::size_t other = 0; other < _items.size(); ++other)
            Test(trigger, static_cast<int>(other), masks, touches);
        return;
    }
    for (int x = self.x0; x <= self.x1; ++x) {
        for (int z = self.z0; z <= self.z1; ++z) {
            const std::uint64_t cell = KeyOf(x, z);
            const std::size_t bucket = BucketOf(cell);
            for (std::uint32_t at = _starts[bucket]; at < _starts[bucket + 1]; ++at) {
                const Filed& filed = _filed[at];
                // Different cells can share a bucket, hence the full key comparison.
                if ((filed.layerBit & meets) != 0 && filed.cell == cell)
                    Test(trigger, filed.item, masks, touches);
            }
        }
    }
    // Large shapes are in no bucket.
    for (const int other : _large)
        Test(trigger, other, masks, touches);
}

void TriggerGrid::Test(int trigger, int other, const std::array<std::uint32_t, Physics::LayerCount>& masks,
                       std::vector<std::pair<int, int>>& touches) {
    if (other == trigger) return;
    // Holds the last trigger that met this item, so a pair sharing several cells is tested once
    // and nothing needs clearing between queries.
    int& seen = _seenBy[static_cast<std::size_t>(other)];
    if (seen == trigger) return;
    seen = trigger;
    const Item& a = _items[static_cast<std::size_t>(trigger)];
    const Item& b = _items[static_cast<std::size_t>(other)];
    // Two triggers find each other: the first one's query reports the pair.
    if (b.trigger && other < trigger) return;
    if (a.objectId == b.objectId || (masks[static_cast<std::size_t>(a.layer)] & (1u << b.layer)) == 0) return;
    if (ShapesTouch(*a.shape, *b.shape, 0.0f)) touches.emplace_back(trigger, other);
}

}  // namespace Engine
