#pragma once

#include <memory>

namespace Engine {

namespace Detail {
/// Shared between an object and every Ref to it; flips to false when the object is deleted.
struct Liveness {
    bool alive = true;
};
}  // namespace Detail

/// Base of everything that lives in the object world (game objects and components): a unique
/// instance id and a liveness token that lets Ref<T> read as null once the object is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique in a run; never reused until the world is reset.
    int GetInstanceID() const { return _instanceId; }

    const std::shared_ptr<Detail::Liveness>& LifeToken() const { return _life; }

    /// Restarts instance ids from 1; only the world reset calls it, with no object alive.
    static void ResetInstanceIds();

private:
    int _instanceId;
    std::shared_ptr<Detail::Liveness> _life;
};

/// A checked reference: reads as null once the referenced object has been deleted.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object != nullptr) _life = object->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when there is none or it was deleted.
    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T* _object = nullptr;
    std::shared_ptr<Detail::Liveness> _life;
};

}  // namespace Engine
