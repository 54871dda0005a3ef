#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kelvaro/statics/Data.h"
#include "kelvaro/util/JsonRows.h"
#include "kelvaro/util/OrderedMap.h"
#include "kelvaro/util/StableVector.h"
#include "kelvaro/util/StringExtensions.h"

namespace Kelvaro::Statics {

/// The in-memory store of the static tables: per record type, an index by id and an index by key,
/// each in insertion order. The store owns every record for the rest of the run and never changes
/// one after loading, so the pointers it hands out stay valid until Reset. Main thread only.
class DataBase {
public:
    /// Which index a listing reads.
    enum class TYPE_BY { ID = 0, KEY = 1 };

    /// Reads one table text into T's indexes (merging into what an earlier parse stored). A null
    /// text is ignored; a text that is not a JSON array with at least one data row logs
    /// "Static - <T>이 비어있습니다." and leaves T's tables as they were. True when the text was read.
    template <typename T>
    static bool Parse(std::optional<std::string_view> jsonString);

    /// The record stored under `id`; nullptr when T has no id index or no such id.
    template <typename T>
    static const T* Get(int id);
    /// The record stored under `key`; nullptr when T has no key index or no such key.
    template <typename T>
    static const T* Get(std::string_view key);

    /// Entries of T's id index; 0 when T has none (a key-only table counts 0).
    template <typename T>
    static int GetCount();
    /// The ids of T's id index in insertion order.
    template <typename T>
    static std::vector<int> GetIds();
    /// The keys of T's key index in insertion order.
    template <typename T>
    static std::vector<std::string> GetKeys();
    /// The records of the index `by` selects, in its insertion order; empty when T has no such
    /// index or `by` is neither ID nor KEY.
    template <typename T>
    static std::vector<const T*> GetValues(TYPE_BY by);
    /// The same, as a list of the caller's own.
    template <typename T>
    static std::vector<const T*> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

    /// Set once start-up has loaded the tables (SetInitialized); false until then.
    static bool Initialized();
    static void SetInitialized();

    /// Back to the start-up state: every table empty, not initialized.
    static void Reset();

private:
    struct TableBase {
        virtual ~TableBase() = default;
        virtual void Clear() = 0;
    };

    template <typename T>
    struct Table final : TableBase {
        Util::StableVector<T> records;  // every row ever parsed, where the indexes point
        std::optional<Util::OrderedMap<int, const T*>> byId;
        std::optional<Util::OrderedMap<std::string, const T*>> byKey;

        void Clear() override {
            byId.reset();
            byKey.reset();
            records.clear();
        }
    };

    template <typename T>
    static Table<T>& TableOf() {
        static Table<T> table;
        static const bool registered = (RegisterTable(table), true);
        (void)registered;
        return table;
    }

    struct Header {
        bool hasId = false;
        bool hasKey = false;
    };

    /// Takes a table text's elements from the reader: the header row's index members, and each
    /// later object decoded straight into a new record of `records`.
    template <typename T>
    class RowDecoder final : public Util::JsonRowReader {
    public:
        explicit RowDecoder(Util::StableVector<T>& records) : _records(records), _filler(T::Fields()) {}

        void BeginElement(std::size_t index, bool isObject) override {
            _part = !isObject ? Part::Skipped : index == 0 ? Part::Header : Part::Record;
            if (_part == Part::Record) _filler.Begin(_records.emplace_back());
        }
        void Member(std::string_view name, std::string_view text) override {
            if (_part == Part::Record) {
                // Records start value-initialized: only the members of the row need writing.
                _filler.Member(name, text);
            } else if (_part == Part::Header) {
                header.hasId = header.hasId || name == "id";
                header.hasKey = header.hasKey || name == "key";
            }
        }

        Header header;

    private:
        enum class Part : unsigned char { Skipped, Header, Record };
        Util::StableVector<T>& _records;
        typename Util::FieldTable<T>::Filler _filler;
        Part _part = Part::Skipped;
    };

    /// Walks a table text to `rows`. False, with the error for `typeName` (empty, or why it cannot
    /// be read), when the text is not a JSON array with at least two elements.
    static bool ReadTable(std::string_view text, std::string_view typeName, Util::JsonRowReader& rows);
    static void RegisterTable(TableBase& table);
};

template <typename T>
bool DataBase::Parse(std::optional<std::string_view> jsonString) {
    static_assert(std::is_base_of_v<Data, T>, "static records derive from Data");
    if (!jsonString) return false;
    Table<T>& table = TableOf<T>();
    // Rows are decoded straight into the store and indexed only once the whole text has been read,
    // so that a text found broken half-way leaves the store as it was.
    const std::size_t first = table.records.size();
    RowDecoder<T> rows(table.records);
    if (!ReadTable(*jsonString, T::TypeName, rows)) {
        table.records.Truncate(first);
        return false;
    }
    const Header& header = rows.header;
    if (header.hasId && !table.byId) table.byId.emplace();
    if (header.hasKey && !table.byKey) table.byKey.emplace();
    const std::size_t added = table.records.size() - first;
    if (header.hasId) table.byId->Reserve(table.byId->Size() + added);
    if (header.hasKey) table.byKey->Reserve(table.byKey->Size() + added);
    for (std::size_t i = first; i < table.records.size(); ++i) {
        T& record = table.records[i];
        if (header.hasId && record.id >= 1) table.byId->Set(record.id, &record);
        if (header.hasKey && !record.key.empty()) table.byKey->Set(record.key, &record);
        record.ParseJson();
    }
    return true;
}

template <typename T>
const T* DataBase::Get(int id) {
    const Table<T>& table = TableOf<T>();
    if (!table.byId) return nullptr;
    const T* const* found = table.byId->Find(id);
    return found ? *found : nullptr;
}

template <typename T>
const T* DataBase::Get(std::string_view key) {
    const Table<T>& table = TableOf<T>();
    if (!table.byKey) return nullptr;
    const T* const* found = table.byKey->Find(key);
    return found ? *found : nullptr;
}

template <typename T>
int DataBase::GetCount() {
    const Table<T>& table = TableOf<T>();
    return table.byId ? static_cast<int>(table.byId->Size()) : 0;
}

template <typename T>
std::vector<int> DataBase::GetIds() {
    std::vector<int> ids;
    if (const Table<T>& table = TableOf<T>(); table.byId) {
        ids.reserve(table.byId->Size());
        for (const auto& [id, record] : *table.byId)
            ids.push_back(id);
    }
    return ids;
}

template <typename T>
std::vector<std::string> DataBase::GetKeys() {
    std::vector<std::string> keys;
    if (const Table<T>& table = TableOf<T>(); table.byKey) {
        keys.reserve(table.byKey->Size());
        for (const auto& [key, record] : *table.byKey)
            keys.push_back(key);
    }
    return keys;
}

template <typename T>
std::vector<const T*> DataBase::GetValues(TYPE_BY by) {
    std::vector<const T*> values;
    const auto collect = [&values](const auto& index) {
        if (!index) return;
        values.reserve(index->Size());
        for (const auto& entry : *index)
            values.push_back(entry.second);
    };
    const Table<T>& table = TableOf<T>();
    if (by == TYPE_BY::ID) collect(table.byId);
    if (by == TYPE_BY::KEY) collect(table.byKey);
    return values;
}

}  // namespace Kelvaro::Statics
