#pragma once

#include <memory>
#include <typeinfo>

namespace Engine {

namespace Detail {
/// Shared between an object and every Ref to it; flips to false when the object is deleted.
struct Liveness {
    bool alive = true;
};

/// Ends the process with a message naming the referenced type: a Ref to nothing was used through
/// -> or *. `mangledType` is typeid(T).name(); `wasSet` tells a deleted object from a null Ref.
[[noreturn]] void FailDeadRef(const char* mangledType, bool wasSet);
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
    /// Debug builds stop at once, naming the type, when there is no object: the null pointer
    /// would otherwise surface later, far from the stale reference.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T* Checked() const {
        T* object = Get();
#ifndef NDEBUG
        if (object == nullptr) Detail::FailDeadRef(typeid(T).name(), _object != nullptr);
#endif
        return object;
    }

    T* _object = nullptr;
    std::shared_ptr<Detail::Liveness> _life;
};

}  // namespace Engine
