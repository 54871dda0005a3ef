#pragma once

#include <string>
#include <string_view>
#include <vector>

// Letter units for large numbers. Nothing in the game reads these; they are kept for the maker's
// other tools, so only the unit list and its lookup are provided.
namespace Program::Helper::NumericalUtil {

/// The 702 unit names in order: "A" to "Z", then "AA", "AB", ... "ZZ". Index i stands for 1000^(i+1).
const std::vector<std::string>& Units();

/// The unit name at `index`; "§" past the list, the empty text for a negative index.
std::string_view GetUnit(int index);

}  // namespace Program::Helper::NumericalUtil
