#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/io/Log.h"

// List helpers of the game over std::vector. Items are compared with ==. Reading an item that is
// not there (an empty list, an index past the end) logs an error and gives a default-made item, so
// that a caller's slip never reads outside the list.
namespace Dunvarra::TorvinExtension {

namespace detail {
template <typename T>
T MissingItem(std::string_view call) {
    Engine::Log::Error(fmt::format("[TorvinExtension.{}] 리스트에 해당 항목이 없습니다.", call));
    return T{};
}
}  // namespace detail

/// Appends `item` at the end (the list used as a queue).
template <typename T>
void Enqueue(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}

/// Appends `item` at the end (the list used as a stack).
template <typename T>
void Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}

/// Removes and returns the first item; an empty list logs an error and gives T{}.
template <typename T>
T Dequeue(std::vector<T>& list) {
    if (list.empty()) return detail::MissingItem<T>("Dequeue");
    T item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

/// Removes and returns the last item; an empty list logs an error and gives T{}.
template <typename T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return detail::MissingItem<T>("Pop");
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

/// The first item; an empty list logs an error and gives T{}.
template <typename T>
T First(const std::vector<T>& list) {
    if (list.empty()) return detail::MissingItem<T>("First");
    return list.front();
}

/// The last item; an empty list logs an error and gives T{}.
template <typename T>
T Last(const std::vector<T>& list) {
    if (list.empty()) return detail::MissingItem<T>("Last");
    return list.back();
}

/// The i-th item from the end (0 is the last); outside the list logs an error and gives T{}.
template <typename T>
T Backward(const std::vector<T>& list, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return detail::MissingItem<T>("Backward");
    return list[list.size() - 1 - static_cast<std::size_t>(i)];
}

/// A shallow copy: the items are copied, what they point to is shared.
template <typename T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

/// Index of the first item equal to `item`, or -1.
template <typename T>
int IndexOf(const std::vector<T>& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Appends `item` unless an equal one is already there.
template <typename T>
void AddUnique(std::vector<T>& list, const T& item) {
    if (IndexOf(list, item) < 0) list.push_back(item);
}

/// AddUnique for each item of `items` in order (so repeats inside `items` are added once).
template <typename T>
void AddRangeUnique(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items)
        AddUnique(list, item);
}

/// Removes, for each item of `items`, the first equal item still in the list.
template <typename T>
void SubtractRange(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
        const int index = IndexOf(list, item);
        if (index >= 0) list.erase(list.begin() + index);
    }
}

/// The distinct items, each at the place of its first occurrence.
template <typename T>
std::vector<T> GetUnique(const std::vector<T>& list) {
    std::vector<T> unique;
    AddRangeUnique(unique, list);
    return unique;
}

/// Whether no two items are equal.
template <typename T>
bool IsAllUnique(const std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::find(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(), list[i]) != list.end())
            return false;
    }
    return true;
}

/// A copy of the items in order.
template <typename T>
std::vector<T> ToObjectArray(const std::vector<T>& list) {
    return list;
}

/// A copy of the items, last first.
template <typename T>
std::vector<T> ToReverseArray(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

/// A uniformly drawn item (one Engine::Random::Range(0, count) draw); an empty list logs an error,
/// gives T{} and draws nothing.
template <typename T>
T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return detail::MissingItem<T>("GetRandom");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// Shuffles in place: for n from the count down to 2, swaps item n-1 with the item at
/// Engine::Random::Range(0, n). Lists of fewer than two items draw nothing.
template <typename T>
void Shuffle(std::vector<T>& list) {
    using std::swap;
    for (int n = static_cast<int>(list.size()); n >= 2; --n)
        swap(list[static_cast<std::size_t>(n - 1)],
             list[static_cast<std::size_t>(Engine::Random::Range(0, n))]);
}

/// The items at [begin, begin + count), cut to the list, written with fmt's "{}" and joined by
/// `separator`; an empty range gives the empty text.
template <typename T>
std::string JoinString(const std::vector<T>& list, int begin, int count, std::string_view separator) {
    const auto size = static_cast<std::int64_t>(list.size());
    const std::int64_t from = std::clamp<std::int64_t>(begin, 0, size);
    const std::int64_t to = std::clamp<std::int64_t>(static_cast<std::int64_t>(begin) + count, from, size);
    std::string text;
    for (std::int64_t i = from; i < to; ++i) {
        if (i > from) text += separator;
        text += fmt::format("{}", list[static_cast<std::size_t>(i)]);
    }
    return text;
}

}  // namespace Dunvarra::TorvinExtension
