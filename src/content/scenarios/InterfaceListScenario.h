#pragma once

#include <string_view>

namespace Content::InterfaceListScenario {

/// The 500-widget interface: a list of 50 rows on a canvas laid out for a 1080 x 1920 phone, each
/// row a background and three cells of a sliced button image, a filled icon and a rich-text label.
inline constexpr std::string_view Name = "interface-list";
inline constexpr int Rows = 50;
inline constexpr int CellsPerRow = 3;
/// Graphics in the tree: each row's background, and per cell a button image, an icon and a label.
inline constexpr int Graphics = Rows * (1 + 3 * CellsPerRow);

}  // namespace Content::InterfaceListScenario
