#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/TempDirectory.h"

namespace TestSupport {

/// The shipped static tables copied under a fresh resource root, with line edits to break them on
/// purpose. Rows are found by a part of their line (`"key": "W_N_RV"`, `"id": 10,`): the tables
/// hold one row per line. An edit that finds nothing throws, so a fixture cannot go stale quietly.
class ShippedTablesCopy {
public:
    ShippedTablesCopy();

    /// The resource root of the copy.
    std::string Root() const { return _dir.Path().string(); }
    /// The shipped resource root the copy was made from.
    static std::filesystem::path ShippedRoot();

    /// Sets `field` of the row of `table` to the JSON value `json`.
    void SetField(std::string_view table, std::string_view row, std::string_view field,
                  std::string_view json);
    /// Removes the row (or, for "versions", the member) of `table`.
    void RemoveRow(std::string_view table, std::string_view row);
    /// Moves the row of `table` to just before the row `before`.
    void MoveRowBefore(std::string_view table, std::string_view row, std::string_view before);
    /// Replaces the whole text of `table`; RemoveFile deletes it.
    void Write(std::string_view table, const std::string& text);
    void RemoveFile(std::string_view table);

private:
    std::filesystem::path File(std::string_view table) const;

    TempDirectory _dir;
};

}  // namespace TestSupport
