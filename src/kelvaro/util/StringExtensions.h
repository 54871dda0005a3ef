#pragma once

#include "engine/io/Log.h"
#include "kelvaro/util/FieldTable.h"
#include "kelvaro/util/JsonRows.h"

namespace Kelvaro::Util::StringExtensions {

/// Fills the fields that T::Fields() lists in the existing object `o` from `row` (see
/// FieldTable::Decode). False, with the log "Not JsonClass!!!", only when `row` is null.
template <typename T>
bool DecodeTo(const JsonRow* row, T& o) {
    if (row == nullptr) {
        Engine::Log::Error("Not JsonClass!!!");
        return false;
    }
    T::Fields().Decode(*row, o);
    return true;
}

}  // namespace Kelvaro::Util::StringExtensions
