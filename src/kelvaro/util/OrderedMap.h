#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Kelvaro::Util {

/// A map that keeps its entries in insertion order. Setting an existing key replaces the value in
/// place (the entry keeps its position); a new key goes to the end. Nothing is ever removed except
/// by Clear. Text keys are found by std::string_view without building a string.
template <typename Key, typename Value>
class OrderedMap {
    // The index refers to keys by view; entries sit in a deque so that those views never move.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using Entry = std::pair<const Key, Value>;

    /// Stores `value` under `key`: in place when the key is present, else appended.
    void Set(const KeyView& key, Value value) {
        if (const auto found = _index.find(key); found != _index.end()) {
            _entries[found->second].second = std::move(value);
            return;
        }
        _entries.emplace_back(Key(key), std::move(value));
        _index.emplace(KeyView(_entries.back().first), _entries.size() - 1);
    }

    /// The value stored under `key`, or nullptr.
    const Value* Find(const KeyView& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() {
        _index.clear();
        _entries.clear();
    }

    /// Entries in insertion order.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<Entry> _entries;
    std::unordered_map<KeyView, std::size_t> _index;
};

}  // namespace Kelvaro::Util
