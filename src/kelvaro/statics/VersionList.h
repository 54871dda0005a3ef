#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvaro::Statics {

/// The static tables' version list: a JSON object from table name to version number (a number or
/// a text holding one), in the object's order. A name given twice keeps its first place and its
/// last version.
class VersionList {
public:
    struct Entry {
        std::string name;
        int version = 0;  // 0 when the value is not a decimal integer
    };

    /// The list in `text`; nullopt when the text is not a JSON object.
    static std::optional<VersionList> Read(std::string_view text);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The JSON text the list was read from.
    const std::string& Text() const { return _text; }

private:
    std::vector<Entry> _entries;
    std::string _text;
};

}  // namespace Kelvaro::Statics
