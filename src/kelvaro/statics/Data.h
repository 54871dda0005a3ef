#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kelvaro/util/FieldTable.h"

namespace Kelvaro::Statics {

/// The base of every static record: the row's id (0 when it has none) and key (empty when it has
/// none). Both are filled from the row like any other field.
class Data {
public:
    virtual ~Data() = default;

    /// Called once, after the record has been filled from its row and stored.
    virtual void ParseJson() {}

    int id = 0;
    std::string key;
};

/// A record type's field table: `id` and `key` of Data, then `fields` in declaration order.
template <typename T>
Util::FieldTable<T> RecordFields(std::initializer_list<typename Util::FieldTable<T>::Field> fields) {
    using Field = typename Util::FieldTable<T>::Field;
    std::vector<Field> all{Field("id", static_cast<int T::*>(&Data::id)),
                           Field("key", static_cast<std::string T::*>(&Data::key))};
    all.insert(all.end(), fields.begin(), fields.end());
    return Util::FieldTable<T>(std::move(all));
}

}  // namespace Kelvaro::Statics
