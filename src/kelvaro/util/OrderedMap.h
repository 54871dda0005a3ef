#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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
        if (Value* found = FindValue(key)) {
            *found = std::move(value);
            return;
        }
        if ((_entries.size() + 1) * 2 > _slots.size()) Rehash(std::max<std::size_t>(16, _slots.size() * 2));
        _entries.emplace_back(Key(key), std::move(value));
        _slots[FreeSlot(key)] = static_cast<std::uint32_t>(_entries.size());
    }

    /// The value stored under `key`, or nullptr.
    const Value* Find(const KeyView& key) const { return const_cast<OrderedMap*>(this)->FindValue(key); }

    /// Makes room for `count` entries without rehashing.
    void Reserve(std::size_t count) {
        std::size_t slots = 16;
        while (slots < count * 2)
            slots *= 2;
        if (slots > _slots.size()) Rehash(slots);
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() {
        _slots.clear();
        _entries.clear();
    }

    /// Entries in insertion order.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // Open addressing with linear probing over a power-of-two table kept at most half full; a slot
    // holds an entry's position plus one (0 is empty). Fibonacci hashing spreads sequential ids.
    std::size_t Home(const KeyView& key) const {
        const std::uint64_t mixed =
            static_cast<std::uint64_t>(std::hash<KeyView>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 32) & (_slots.size() - 1);
    }

    Value* FindValue(const KeyView& key) {
        if (_slots.empty()) return nullptr;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & (_slots.size() - 1)) {
            const std::uint32_t position = _slots[slot];
            if (position == 0) return nullptr;
            Entry& entry = _entries[position - 1];
            if (KeyView(entry.first) == key) return &entry.second;
        }
    }

    std::size_t FreeSlot(const KeyView& key) const {
        std::size_t slot = Home(key);
        while (_slots[slot] != 0)
            slot = (slot + 1) & (_slots.size() - 1);
        return slot;
    }

    void Rehash(std::size_t slotCount) {
        _slots.assign(slotCount, 0);
        for (std::size_t position = 0; position < _entries.size(); ++position)
            _slots[FreeSlot(KeyView(_entries[position].first))] = static_cast<std::uint32_t>(position + 1);
    }

    std::deque<Entry> _entries;
    std::vector<std::uint32_t> _slots;
};

}  // namespace Kelvaro::Util
