#pragma once

namespace Kelvaro::Core {

enum class ImpressionCounter { Interstitial, RewardedVideo, Ad };

/// Keeps the advertising impression counters across runs; start-up hands the library's user record
/// over as one.
class ImpressionCounterStore {
public:
    virtual ~ImpressionCounterStore() = default;

    virtual int Count(ImpressionCounter counter) const = 0;
    virtual void SetCount(ImpressionCounter counter, int count) = 0;
    /// Writes the counters out.
    virtual void Save() = 0;
};

}  // namespace Kelvaro::Core
