#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "kelvaro/statics/IParser.h"

namespace Kelvaro::Statics {

/// The game's tables: each of the fifteen names is its record type's name.
class Parser final : public IParser {
public:
    /// Hands the text to DataBase::Parse of the record type named `key`; an empty or unknown name
    /// is ignored without a message.
    bool ParseStatic(std::string_view key, std::optional<std::string_view> jsonString) override;
    bool IsStatic(std::string_view key) const override;

    /// The table names, in the order of the name table.
    static std::span<const std::string_view> TableNames();
};

}  // namespace Kelvaro::Statics
