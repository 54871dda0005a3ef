#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dunvarra::Tools {

/// One load of the static tables through the game's own loader (Helper::Init with the game's
/// Parser, then Helper::Load) into a store emptied first, with every error logged meanwhile.
class TableLoad {
public:
    struct Error {
        std::string table;  // the table being parsed when it was logged; empty outside a parse
        std::string text;
    };

    /// Loads the tables under the resource root `resourceRoot` (empty: the shipped data) and marks
    /// the store initialized when the loader reports success, as start-up does.
    static TableLoad Run(std::string_view resourceRoot);

    /// What the loader reported: false when the version list is missing or is no JSON object.
    bool Loaded() const { return _loaded; }
    /// Errors, assertions and exceptions logged while loading, in order.
    const std::vector<Error>& Errors() const { return _errors; }

private:
    bool _loaded = false;
    std::vector<Error> _errors;
};

}  // namespace Dunvarra::Tools
