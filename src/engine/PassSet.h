#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Detail {

/// The behaviours of one frame pass that run now, as one bit per registration number: a pass
/// walks the running ones in registration order and never reads the thousands of pooled
/// behaviours that sleep. Engine-internal: the world keeps one per pass.
class PassSet {
public:
    void Set(std::uint32_t number, bool runs);
    /// The lowest number at or above `from` and below `limit` that runs, else `limit`. Reads the
    /// bits as they are now, so a pass sees a switch made by an earlier callback of the same pass.
    std::uint32_t Next(std::uint32_t from, std::uint32_t limit) const;
    void Clear() { _words.clear(); }

private:
    std::vector<std::uint64_t> _words;
};

}  // namespace Engine::Detail
