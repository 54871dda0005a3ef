#pragma once

#include <string_view>

namespace Kelvaro::Core {

/// Small stored settings read by key. The application hands the library the engine's key-value
/// store through this, so library code does not depend on where the settings live.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    /// The integer stored under `key`, or `defaultValue` when there is none.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

}  // namespace Kelvaro::Core
