/*
 * Builds the list of letter units once, on first use, and answers lookups with views into that
 * shared list.
 */
#include "kelvaro/util/NumericalUtil.h"

namespace Program::Helper::NumericalUtil {

namespace {
std::vector<std::string> BuildUnits() {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::string> units;
    // 26 single letters plus 26 * 26 pairs make 26 * 27 = 702 names, so the vector never
    // reallocates while filling.
    units.reserve(letters.size() * (letters.size() + 1));
    for (const char letter : letters)
        units.emplace_back(1, letter);
    for (const char first : letters) {
        for (const char second : letters)
            units.push_back({first, second});
    }
    return units;
}
}  // namespace

const std::vector<std::string>& Units() {
    static const std::vector<std::string> units = BuildUnits();
    return units;
}

std::string_view GetUnit(int index) {
    // Tested before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0) return {};
    const std::vector<std::string>& units = Units();
    if (static_cast<std::size_t>(index) >= units.size()) return "§";
    return units[static_cast<std::size_t>(index)];
}

}  // namespace Program::Helper::NumericalUtil
