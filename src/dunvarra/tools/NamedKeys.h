#pragma once

#include <span>
#include <string_view>

namespace Dunvarra::Tools {

/// The row keys of one table that game code names: the key constants of its record type (for
/// Locale the LocaleKey constants and the one text looked up without a constant).
struct NamedKeys {
    std::string_view table;
    std::span<const std::string_view> keys;
    /// True when the table in the store has a row under `key`.
    bool (*present)(std::string_view key);
};

/// Every table with named keys, in the parser's table order. A constant added to a record type
/// belongs in its list here too.
std::span<const NamedKeys> AllNamedKeys();

}  // namespace Dunvarra::Tools
