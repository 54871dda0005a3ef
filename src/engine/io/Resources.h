#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Shipped resources found by name under one root folder. A name has no extension and uses '/'
/// between folders ("text/statics/versions"); the file on disk is the first of name, name + ".json",
/// name + ".txt", name + ".bytes" that exists. Names that would leave the root (an absolute path or
/// a ".." part) are refused with a logged error.
class Resources {
public:
    /// The folder that names are resolved against; the build's data folder unless overridden.
    static const std::string& Root();
    /// Resolves names against `directory` from now on (the --resources flag); empty restores the default.
    static void SetRoot(std::string_view directory);

    /// The bytes of the resource, or nullopt when there is no such resource or the name is refused.
    static std::optional<std::string> LoadText(std::string_view name);

    /// True when LoadText would find a file for `name`.
    static bool Exists(std::string_view name);

    /// True when `name` stays inside the root (not absolute, no ".." part); for loaders of other
    /// file kinds that resolve names against Root() themselves.
    static bool StaysInsideRoot(std::string_view name);

    /// Back to the start-up state: the default root.
    static void Reset();
};

}  // namespace Engine
