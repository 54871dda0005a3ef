#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvaro/util/FunctionRef.h"

namespace Kelvaro::Util {

/// One member of a JSON object: its name and its value as text. Strings are unescaped; numbers,
/// true, false and null are the text as written (so numbers of any size survive); a nested array
/// or object reads as the empty text.
struct JsonMember {
    std::string_view name;
    std::string_view text;
};

/// A JSON object's members in document order, duplicates included. The views point into the
/// reader's buffers and are valid only while the visitor that received them runs.
using JsonRow = std::vector<JsonMember>;

/// Called for each element of a JSON array, in order: its index and, for an object, its members
/// (nullptr for any other element).
using JsonElementVisitor = FunctionRef<void(std::size_t index, const JsonRow* row)>;

/// Why a text is not the JSON that was asked for, and the byte of the text where that shows.
struct JsonFault {
    std::string reason;
    std::size_t offset = 0;

    /// "<reason> at byte <offset>".
    std::string Text() const;
};

/// Walks `text` as one JSON array; returns the number of elements, or nullopt when the text is not
/// a well-formed JSON array (nothing after it but white space), with the reason in `fault` when
/// given. A leading UTF-8 byte-order mark is skipped, as editors write one. The visitor may already
/// have seen elements when a fault further on makes the result nullopt. Main thread only.
std::optional<std::size_t> ReadJsonRows(std::string_view text, JsonElementVisitor visit,
                                        JsonFault* fault = nullptr);

/// Receives a JSON array element by element and an object's members one by one as the reader
/// meets them, so that a caller can decode each value straight into its own records without a
/// row being gathered first. Views are valid only during the call that passes them.
class JsonRowReader {
public:
    virtual ~JsonRowReader() = default;

    /// Element `index` of the array begins; its members follow when `isObject`.
    virtual void BeginElement(std::size_t index, bool isObject) = 0;
    /// One member of the current object (see JsonMember for the text).
    virtual void Member(std::string_view name, std::string_view text) = 0;
};

/// ReadJsonRows for a JsonRowReader: the same checks and result, the same elements in the same
/// order, each object's members told one by one instead of as a row.
std::optional<std::size_t> ReadJsonRows(std::string_view text, JsonRowReader& reader,
                                        JsonFault* fault = nullptr);

/// Reads `text` as one JSON object and gives its members to `visit`; false (and no visit) when it is
/// not a well-formed JSON object, with the reason in `fault` when given.
bool ReadJsonObject(std::string_view text, FunctionRef<void(const JsonRow&)> visit,
                    JsonFault* fault = nullptr);

}  // namespace Kelvaro::Util
