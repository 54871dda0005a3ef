#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dunvarra/battle/pool/IPoolObject.h"
#include "engine/Object.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

/// A pool of objects made from one origin: `actives` are lent out, `inactives` wait to be lent.
/// The pool holds checked references, so an object destroyed behind its back (with a scene) is
/// dropped instead of read. Lending and returning allocate nothing while the pool has room.
template <typename T>
class PoolBase {
public:
    /// Makes one object from the origin; null when it cannot.
    using Generator = std::function<T*()>;
    /// Destroys one object.
    using Terminator = std::function<void(T&)>;

    /// The largest capacity.
    static constexpr int Limit = 2147483591;

    /// Prepares `capacity` objects at once. A missing generator or terminator is logged; such a
    /// pool makes nothing.
    PoolBase(std::string origin, Generator generator, Terminator terminator, int capacity)
        : PoolBase(DeferPrepare{}, std::move(origin), std::move(generator), std::move(terminator), capacity) {
        Prepare(_capacity, false);
    }
    virtual ~PoolBase() = default;

    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    /// The resource path of the template the objects are made from.
    const std::string& Origin() const { return _origin; }
    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    // Objects destroyed behind the pool's back do not count.
    int ActiveCount() const { return LiveCount(_actives); }
    int InactiveCount() const { return LiveCount(_inactives); }
    /// Objects that can still be lent without growing.
    int AvailableCount() const { return _capacity - ActiveCount(); }
    /// Objects that can still be made without growing.
    int EmptyCount() const { return _capacity - Count(); }

    /// Lends the most recently returned object, or a new one while there is room; with
    /// `increaseCapacity` a full pool grows by one. Null when nothing can be lent.
    T* Get(bool increaseCapacity) {
        while (!_inactives.empty()) {
            Engine::Ref<T> last = std::move(_inactives.back());
            _inactives.pop_back();
            if (T* item = last.Get()) return Lend(item, std::move(last));
        }
        if (increaseCapacity && EmptyCount() <= 0 && _capacity < Limit) ++_capacity;
        if (EmptyCount() <= 0) return nullptr;
        T* item = Generate();
        if (item == nullptr) return nullptr;
        return Lend(item, Engine::Ref<T>(item));
    }

    /// Takes a lent object back; anything else (an object already returned) is ignored.
    void Return(T& item) {
        const auto found = FindActive(item);
        if (found == _actives.end()) return;
        Engine::Ref<T> ref = std::move(*found);
        *found = std::move(_actives.back());
        _actives.pop_back();
        ReturnPath(item);
        _inactives.push_back(std::move(ref));
    }

    void ReturnAll() {
        std::vector<Engine::Ref<T>> lent = std::move(_actives);
        _actives.clear();
        for (Engine::Ref<T>& ref : lent) {
            if (T* item = ref.Get()) {
                ReturnPath(*item);
                _inactives.push_back(std::move(ref));
            }
        }
        // Keep the storage for the next round of lending.
        lent.clear();
        _actives = std::move(lent);
    }

    /// Destroys one object of this pool (returning it first when lent).
    void Terminate(T& item) {
        Return(item);
        const auto found = std::find_if(_inactives.begin(), _inactives.end(),
                                        [&](const Engine::Ref<T>& ref) { return ref.Get() == &item; });
        if (found == _inactives.end()) return;
        _inactives.erase(found);
        TerminatePath(item);
    }

    /// Destroys every object; `trimExcess` also gives back the lists' storage.
    void Clear(bool trimExcess) {
        ReturnAll();
        std::vector<Engine::Ref<T>> all = std::move(_inactives);
        _inactives.clear();
        for (Engine::Ref<T>& ref : all)
            if (T* item = ref.Get()) TerminatePath(*item);
        if (trimExcess) {
            _actives.shrink_to_fit();
            _inactives.shrink_to_fit();
        } else {
            ReserveInactives();
        }
    }

    /// Makes up to `count` more waiting objects, within the capacity unless `increaseCapacity`.
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0) return;
        if (increaseCapacity && EmptyCount() < count)
            _capacity = static_cast<int>(std::min<long long>(Limit, static_cast<long long>(Count()) + count));
        const int make = std::min(count, EmptyCount());
        for (int i = 0; i < make; ++i) {
            T* item = Generate();
            if (item == nullptr) break;
            ReturnPath(*item);
            _inactives.emplace_back(item);
        }
    }

    /// Sets the capacity (0 to Limit); `trimExcess` destroys waiting objects beyond it.
    void Resize(int capacity, bool trimExcess) {
        _capacity = std::clamp(capacity, 0, Limit);
        ReserveInactives();
        while (trimExcess && Count() > _capacity && !_inactives.empty()) {
            Engine::Ref<T> last = std::move(_inactives.back());
            _inactives.pop_back();
            if (T* item = last.Get()) TerminatePath(*item);
        }
    }

    /// The object is lent out by this pool.
    bool Contains(const T& item) const {
        return std::any_of(_actives.begin(), _actives.end(),
                           [&](const Engine::Ref<T>& ref) { return ref.Get() == &item; });
    }

    /// The lent objects (a copy; for inspection, not for the frame path).
    std::vector<T*> GetActives() const { return Collect(_actives); }
    std::vector<T*> GetInactives() const { return Collect(_inactives); }

protected:
    struct DeferPrepare {};

    /// For derived pools whose get and return paths must run on the prepared objects: they call
    /// Prepare(Capacity(), false) from their own constructor.
    PoolBase(DeferPrepare, std::string origin, Generator generator, Terminator terminator, int capacity)
        : _origin(std::move(origin)),
          _generator(std::move(generator)),
          _terminator(std::move(terminator)),
          _capacity(std::clamp(capacity, 0, Limit)) {
        if (!_generator) Engine::Log::Error("PoolBase : generator is null");
        if (!_terminator) Engine::Log::Error("PoolBase : terminator is null");
        ReserveInactives();
    }

    virtual void GetPath(T& item) { item.OnGet(); }
    virtual void ReturnPath(T& item) { item.OnReturn(); }

private:
    T* Generate() {
        if (!_generator || !_terminator) return nullptr;
        T* item = _generator();
        if (item == nullptr) {
            Engine::Log::Error("PoolBase : could not make an object from " + _origin);
            return nullptr;
        }
        item->SetOwnPool(this);
        item->OnGenerate();
        return item;
    }

    T* Lend(T* item, Engine::Ref<T> ref) {
        _actives.push_back(std::move(ref));
        GetPath(*item);
        return item;
    }

    void TerminatePath(T& item) {
        item.OnTerminate();
        item.SetOwnPool(nullptr);
        _terminator(item);
    }

    typename std::vector<Engine::Ref<T>>::iterator FindActive(const T& item) {
        return std::find_if(_actives.begin(), _actives.end(),
                            [&](const Engine::Ref<T>& ref) { return ref.Get() == &item; });
    }

    // The waiting list is sized in powers of two (at least 4) so that growing one at a time
    // reallocates rarely; the lent list the same.
    void ReserveInactives() {
        const std::size_t size = std::bit_ceil(static_cast<std::size_t>(std::max(_capacity, 4)));
        if (size <= static_cast<std::size_t>(Limit)) {
            _inactives.reserve(std::min<std::size_t>(size, 1u << 20));
            _actives.reserve(std::min<std::size_t>(size, 1u << 20));
        }
    }

    static int LiveCount(const std::vector<Engine::Ref<T>>& refs) {
        return static_cast<int>(std::count_if(
            refs.begin(), refs.end(), [](const Engine::Ref<T>& ref) { return ref.Get() != nullptr; }));
    }

    static std::vector<T*> Collect(const std::vector<Engine::Ref<T>>& refs) {
        std::vector<T*> items;
        for (const Engine::Ref<T>& ref : refs)
            if (T* item = ref.Get()) items.push_back(item);
        return items;
    }

    std::string _origin;
    Generator _generator;
    Terminator _terminator;
    int _capacity = 0;
    std::vector<Engine::Ref<T>> _actives;
    std::vector<Engine::Ref<T>> _inactives;
};

}  // namespace Dunvarra::Battle
