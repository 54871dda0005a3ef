#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace Engine {

/// Identifies one listener of an Event; 0 never names a listener.
using ListenerId = std::uint64_t;

/// A multicast notification. Listeners run in the order they were added. A listener added while the
/// event is being raised first runs on the next Invoke; one removed while it is raised does not run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; keep the returned id to remove it later.
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = ++_lastId;
        _entries.push_back(Entry{id, std::move(listener)});
        return id;
    }

    /// Removes the listener with this id; false when no such listener is registered.
    bool RemoveListener(ListenerId id) {
        for (Entry& entry : _entries) {
            if (entry.id == id && id != 0) {
                entry.id = 0;
                _hasTombstones = true;
                CompactIfIdle();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (Entry& entry : _entries)
            entry.id = 0;
        _hasTombstones = !_entries.empty();
        CompactIfIdle();
    }

    /// Calls every listener with the arguments.
    void Invoke(Args... args) {
        ++_invokeDepth;
        // A deque keeps element addresses stable while listeners add more entries.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].id != 0) _entries[i].listener(args...);
        }
        --_invokeDepth;
        CompactIfIdle();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries)
            count += entry.id != 0 ? 1 : 0;
        return count;
    }

    bool Empty() const { return ListenerCount() == 0; }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    void CompactIfIdle() {
        if (_invokeDepth != 0 || !_hasTombstones) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
        _hasTombstones = false;
    }

    std::deque<Entry> _entries;
    ListenerId _lastId = 0;
    int _invokeDepth = 0;
    bool _hasTombstones = false;
};

}  // namespace Engine
