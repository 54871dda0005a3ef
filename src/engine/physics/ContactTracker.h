#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Behaviour;
class Collider;

/// How a collider's contacts end when it leaves the world.
enum class ContactEnd { Notify, Silent };

/// Turns each step's touching pairs into enter/stay/exit callbacks on the behaviours of both
/// objects. Pairs are ordered by the instance ids of their colliders (lower id first, and its
/// object first), so a run replays the same callbacks. A pair gets enter on its first step,
/// stay on each later step, exit on the first step apart or when either collider leaves.
/// Both sides hear an enter or stay even when a callback ends the pair half-way; its exit then
/// follows right after. Engine-internal: the physics world owns one.
class ContactTracker {
public:
    struct Touch {
        Collider* a;
        Collider* b;
        bool trigger;
    };

    /// This step's touches (any order, duplicates allowed) against the last step's; delivers the
    /// callbacks. Callbacks may enable, disable or destroy colliders.
    void Update(std::vector<Touch>& touches);

    /// Forgets the collider's pairs; with Notify, exits go to both sides first.
    void Remove(const Collider& collider, ContactEnd end);

    void Clear();
    int Count() const { return static_cast<int>(_touching.size() + _entered.size()); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        std::uint64_t key = 0;
        Ref<Collider> a, b;  // a has the lower instance id
        bool trigger = false;
    };
    struct Event {
        Phase phase;
        Contact contact;
        bool done = false;
    };

    struct Found {
        std::uint64_t key;
        Touch touch;
    };

    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    void Diff(std::vector<Touch>& touches);
    void Dispatch(const Event& event);
    void DeliverOngoing(Phase phase, const Contact& contact);
    static void Deliver(Phase phase, const Contact& contact);
    static void DeliverTo(Phase phase, bool trigger, const Ref<Collider>& self, const Ref<Collider>& other);
    static void Call(Behaviour& behaviour, Phase phase, bool trigger, Collider& other);

    std::vector<Contact> _touching;  // sorted by key
    std::vector<Contact> _entered;   // entered during the running update
    std::vector<Event> _pending;     // the running update's events
    std::vector<Found> _found;       // Diff's scratch lists
    std::vector<Contact> _staying;
    std::size_t _cursor = 0;                 // the one being delivered
    std::optional<std::uint64_t> _inFlight;  // the enter or stay being delivered
    std::optional<Contact> _deferredExit;    // its exit, when a callback ended it
};

}  // namespace Engine
