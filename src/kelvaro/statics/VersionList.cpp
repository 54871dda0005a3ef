/*
 * Turns a JSON object of table names and version numbers into an ordered list, keeping a copy of
 * the source text beside it.
 */
#include "kelvaro/statics/VersionList.h"

#include <algorithm>

#include "kelvaro/util/CollectionExtensions.h"
#include "kelvaro/util/JsonRows.h"

namespace Kelvaro::Statics {

std::optional<VersionList> VersionList::Read(std::string_view text) {
    VersionList list;
    const bool isObject = Util::ReadJsonObject(text, [&list](const Util::JsonRow& members) {
        for (const Util::JsonMember& member : members) {
            const int version = Util::CollectionExtensions::IntValue(member.text, 0);
            // A linear search keeps the object's order, which a map would lose: A 1, B 2, A 3
            // gives A 3, then B 2.
            const auto same = std::find_if(list._entries.begin(), list._entries.end(),
                                           [&](const Entry& entry) { return entry.name == member.name; });
            if (same != list._entries.end())
                same->version = version;
            else
                list._entries.push_back({std::string(member.name), version});
        }
    });
    // Leaves the result empty, so a caller can tell bad text from an object without members.
    if (!isObject) return std::nullopt;
    list._text = text;
    return list;
}

}  // namespace Kelvaro::Statics
