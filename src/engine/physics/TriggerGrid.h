#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/WorldShape.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// Finds what each trigger overlaps without a broadphase: every shape's box is filed under the
/// cells of a grid over the ground plane (x and z) that it covers, and a trigger tests only the
/// shapes filed with it; the exact shapes decide. Shapes too big for a few cells (the ground, a
/// nuke) are tested against every trigger. Built anew each step: triggers come and go by the
/// hundred (bullets), which a tree would pay for with an insert and a removal each.
///
/// A pair is reported when either side is a trigger, the two belong to different objects, their
/// layers meet and the shapes truly overlap (ShapesTouch with no margin): exactly the pairs the
/// Bullet broadphase would have handed the narrow phase and that phase would have kept.
/// Engine-internal: the physics world owns one; it allocates nothing once warm.
class TriggerGrid {
public:
    /// Starts a step's filing; the shapes must stay in place until FindTouches returns.
    void Clear();
    /// Files a shape; returns its index in this step.
    int Add(const WorldShape& shape, int objectId, int layer, bool trigger);
    /// The touching pairs (indices from Add, each pair once) for the layer matrix `masks`.
    void FindTouches(const std::array<std::uint32_t, Physics::LayerCount>& masks,
                     std::vector<std::pair<int, int>>& touches);

    /// The side of a cell: about a unit's width, so that a bullet sits in one or two.
    static constexpr float CellSize = 2.0f;

private:
    struct Item {
        const WorldShape* shape;
        int objectId;
        int layer;
        bool trigger;
        bool large;
        int x0, z0, x1, z1;  // the cells covered, inclusive
    };
    struct Filed {
        std::uint64_t cell;
        int item;
        std::uint32_t layerBit;  // so that a trigger passes over what its layer never meets unread
    };

    void File();
    void Query(int trigger, const std::array<std::uint32_t, Physics::LayerCount>& masks,
               std::vector<std::pair<int, int>>& touches);
    void Test(int trigger, int other, const std::array<std::uint32_t, Physics::LayerCount>& masks,
              std::vector<std::pair<int, int>>& touches);
    std::size_t BucketOf(std::uint64_t cell) const;

    std::vector<Item> _items;
    std::vector<int> _large;
    std::vector<Filed> _unsorted;
    std::vector<Filed> _filed;           // by bucket
    std::vector<std::uint32_t> _starts;  // bucket b is _filed[_starts[b], _starts[b + 1])
    std::vector<int> _seenBy;            // the trigger that last tested each item
    std::uint64_t _bucketMask = 0;
};

}  // namespace Engine
