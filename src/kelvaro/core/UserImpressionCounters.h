#pragma once

#include "kelvaro/core/ImpressionCounterStore.h"

namespace Kelvaro::Core {

/// The legacy user record as the analytics' impression counter store: the counters are the
/// record's, and saving writes the record.
class UserImpressionCounters final : public ImpressionCounterStore {
public:
    /// The one store of the process; it lives as long as the process.
    static UserImpressionCounters& Shared();

    int Count(ImpressionCounter counter) const override;
    void SetCount(ImpressionCounter counter, int count) override;
    void Save() override;
};

}  // namespace Kelvaro::Core
