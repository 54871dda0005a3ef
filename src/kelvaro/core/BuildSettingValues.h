#pragma once

#include <string>
#include <string_view>

namespace Kelvaro::Core {

/// The build settings that the maker's library reads below the build settings asset: the asset
/// (or a tool, or a test) fills them when it loads, and the static-data loader reads them at the
/// moment of use. Both are empty until set, which leaves the server refresh without an address.
class BuildSettingValues {
public:
    /// The base address of the static-data server, e.g. "https://host/statics" (no trailing '/').
    static const std::string& FIREBASE_URL();
    static void SetFIREBASE_URL(std::string_view url);

    /// The build code: the last part of the static-data root.
    static const std::string& CODE();
    static void SetCODE(std::string_view code);

    /// Back to the start-up state: both empty.
    static void Reset();
};

}  // namespace Kelvaro::Core
