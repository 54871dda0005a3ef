/*
 * Finds an enumerator's name by its number: the list text is cut at each comma until the wanted
 * entry is in front.
 */
#include "kelvaro/core/AnalyticsTypes.h"

namespace Kelvaro::Core {

namespace {
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}
}  // namespace

std::string_view NthName(std::string_view list, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        // With "NONE, level_end" and index 1, "NONE," is dropped and " level_end" remains for
        // trimming.
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return {};
        list.remove_prefix(comma + 1);
    }
    return Trimmed(list.substr(0, list.find(',')));
}

}  // namespace Kelvaro::Core
