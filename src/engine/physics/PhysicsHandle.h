#pragma once

#include <cstdint>

namespace Engine::Detail {

/// A component's place in the physics world: a table slot and the registration that holds it.
/// A generation is never reused in a run, so a stale handle never matches a newer entry.
struct PhysicsHandle {
    int slot = -1;
    std::uint32_t generation = 0;

    bool IsSet() const { return slot >= 0; }
    bool operator==(const PhysicsHandle&) const = default;
};

}  // namespace Engine::Detail
