#pragma once

namespace Dunvarra::Battle {

template <typename T>
class PoolBase;

/// What a pooled object does when its pool makes, lends, takes back or destroys it. T is the
/// pooled component itself (a Unit's pool lends Units).
template <typename T>
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// The pool that made the object; null when no pool did.
    virtual PoolBase<T>* OwnPool() const = 0;
    virtual void SetOwnPool(PoolBase<T>* pool) = 0;

    /// Once, right after the pool made the object (before its first return).
    virtual void OnGenerate() = 0;
    /// After the pool activated the object to lend it.
    virtual void OnGet() = 0;
    /// After the pool deactivated the object and put it back under its container.
    virtual void OnReturn() = 0;
    /// Before the pool destroys the object.
    virtual void OnTerminate() = 0;
};

}  // namespace Dunvarra::Battle
