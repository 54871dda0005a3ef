#pragma once

#include <optional>
#include <string_view>

namespace Kelvaro::Statics {

/// The game's mapping from table names to record types, handed to Helper::Init.
class IParser {
public:
    virtual ~IParser() = default;

    /// Parses the text of the table named `key` into the store; unknown names are ignored. True
    /// when the text was read into the store.
    virtual bool ParseStatic(std::string_view key, std::optional<std::string_view> jsonString) = 0;

    /// True when `key` names a table this parser reads. Names from outside (the server's version
    /// list) are checked with it before they become part of a resource name or an address.
    virtual bool IsStatic(std::string_view key) const = 0;
};

}  // namespace Kelvaro::Statics
