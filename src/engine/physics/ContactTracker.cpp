/*
 * Compares each step's touching pairs with the last step's and turns the differences into exit,
 * stay and enter callbacks. Update has Diff fill _pending in key order, then dispatches the events
 * one at a time; new pairs gather in _entered and join _touching only after the last event.
 * Callbacks can re-enter through Remove, so the pair being delivered is marked in _inFlight, and
 * its exit is parked in _deferredExit until both sides have heard the current event.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {
// Works from the key alone, so it needs neither collider of the pair to exist still.
bool Involves(std::uint64_t key, int id) {
    const auto unsignedId = static_cast<std::uint32_t>(id);
    return static_cast<std::uint32_t>(key >> 32) == unsignedId ||
           static_cast<std::uint32_t>(key) == unsignedId;
}

template <typename T>
bool ByKey(const T& a, const T& b) {
    return a.key < b.key;
}
}  // namespace

std::uint64_t ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    // The casts to 32 bits come first because a negative id would otherwise sign-extend over the
    // other half. Ids 3 and 7 give 0x0000000300000007.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.GetInstanceID())) << 32) |
           static_cast<std::uint32_t>(b.GetInstanceID());
}

void ContactTracker::Update(std::vector<Touch>& touches) {
    Diff(touches);
    // By index: Remove may mark later events done while one is being delivered.
    for (_cursor = 0; _cursor < _pending.size(); ++_cursor) {
        if (!_pending[_cursor].done) Dispatch(_pending[_cursor]);
    }
    _pending.clear();
    // Inserting waits until here because Dispatch binary-searches _touching for stays, which needs
    // it sorted throughout the loop.
    _touching.insert(_touching.end(), std::make_move_iterator(_entered.begin()),
                     std::make_move_iterator(_entered.end()));
    _entered.clear();
    std::sort(_touching.begin(), _touching.end(), ByKey<Contact>);
}

// Into _pending; the lists are members so that a step allocates nothing once they have grown.
void ContactTracker::Diff(std::vector<Touch>& touches) {
    std::vector<Found>& found = _found;
    found.clear();
    for (Touch& touch : touches) {
        // Touches (7, 3) and (3, 7) must yield one key, or the same pair would count as two.
        if (touch.b->GetInstanceID() < touch.a->GetInstanceID()) std::swap(touch.a, touch.b);
        found.push_back({KeyOf(*touch.a, *touch.b), touch});
    }
    std::sort(found.begin(), found.end(), ByKey<Found>);
    // A second copy would find its old contact already consumed by the first and be reported as a
    // new enter.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Found& x, const Found& y) { return x.key == y.key; }),
                found.end());

    // Merge the two sorted lists; the pairs that go on stay in _touching, in order.
    std::vector<Event>& events = _pending;
    events.clear();
    std::vector<Contact>& staying = _staying;
    staying.clear();
    std::size_t old = 0;
    for (const Found& now : found) {
        // Old keys below the current one can have no match any more. With old keys 2, 5, 9 and
        // found keys 5, 7: 2 exits, 5 stays, 7 enters, and the loop after this one lets 9 exit.
        while (old < _touching.size() && _touching[old].key < now.key)
            events.push_back({Phase::Exit, std::move(_touching[old++])});
        if (old < _touching.size() && _touching[old].key == now.key) {
            Contact& before = _touching[old++];
            if (before.trigger == now.touch.trigger) {
                // The event carries only the key, with empty refs; Dispatch looks the contact up
                // in _touching, so a pair removed in the meantime gets no stay.
                events.push_back({Phase::Stay, Contact{now.key, {}, {}, now.touch.trigger}});
                staying.push_back(std::move(before));
                continue;
            }
            // The pair switched between trigger and solid: it exits as the old kind, then enters
            // as the new one below.
            events.push_back({Phase::Exit, std::move(before)});
        }
        events.push_back({Phase::Enter, Contact{now.key, now.touch.a, now.touch.b, now.touch.trigger}});
    }
    while (old < _touching.size())
        events.push_back({Phase::Exit, std::move(_touching[old++])});
    _touching.swap(staying);
}

void ContactTracker::Dispatch(const Event& event) {
    switch (event.phase) {
        case Phase::Exit:
            if (event.contact.a && event.contact.b) Deliver(Phase::Exit, event.contact);
            return;
        case Phase::Enter:
            // A callback earlier in this update may have taken either collider out.
            if (!event.contact.a || !event.contact.b || !event.contact.a->IsInWorld() ||
                !event.contact.b->IsInWorld())
                return;
            // Recorded before the callbacks run, so that a Remove from inside one finds the pair
            // and can end it.
            _entered.push_back(event.contact);
            DeliverOngoing(Phase::Enter, event.contact);
            return;
        case Phase::Stay: {
            const auto at =
                std::lower_bound(_touching.begin(), _touching.end(), event.contact, ByKey<Contact>);
            if (at == _touching.end() || at->key != event.contact.key) return;
            const Contact contact = *at;  // the list may change under the callbacks
            DeliverOngoing(Phase::Stay, contact);
            return;
        }
    }
}

void ContactTracker::DeliverOngoing(Phase phase, const Contact& contact) {
    _inFlight = contact.key;
    Deliver(phase, contact);
    _inFlight.reset();
    if (!_deferredExit) return;
    // Moved out and reset before delivery, as the exit callbacks may call Remove again.
    const Contact ended = std::move(*_deferredExit);
    _deferredExit.reset();
    Deliver(Phase::Exit, ended);
}

void ContactTracker::Remove(const Collider& collider, ContactEnd end) {
    const int id = collider.GetInstanceID();
    // Pairs leave the lists before any callback runs, so a nested Remove cannot send the same exit
    // twice.
    std::vector<Contact> ended;
    for (std::vector<Contact>* list : {&_touching, &_entered}) {
        for (Contact& contact : *list) {
            if (Involves(contact.key, id)) ended.push_back(std::move(contact));
        }
        std::erase_if(*list, [id](const Contact& contact) { return Involves(contact.key, id); });
    }
    // Pairs that came apart this step and wait for their exit: it goes out now, while the
    // collider still exists.
    for (std::size_t i = _cursor + 1; i < _pending.size(); ++i) {
        Event& event = _pending[i];
        // Waiting enters and stays need no mark: Dispatch drops them by its world check and its
        // key lookup.
        if (event.done || event.phase != Phase::Exit || !Involves(event.contact.key, id)) continue;
        event.done = true;
        ended.push_back(std::move(event.contact));
    }
    if (end == ContactEnd::Silent) return;
    // With nothing in flight _inFlight is empty and equals no key, so every exit goes out at once.
    const auto inFlight = std::find_if(ended.begin(), ended.end(),
                                       [&](const Contact& contact) { return contact.key == _inFlight; });
    if (inFlight != ended.end()) {
        _deferredExit = std::move(*inFlight);
        ended.erase(inFlight);
    }
    std::sort(ended.begin(), ended.end(), ByKey<Contact>);
    for (const Contact& contact : ended)
        Deliver(Phase::Exit, contact);
}

void ContactTracker::Clear() {
    _touching.clear();
    _entered.clear();
    // Events are marked, not erased, because Update may be walking the list with a reference to
    // one of them.
    for (Event& event : _pending)
        event.done = true;
    _deferredExit.reset();
}

void ContactTracker::Deliver(Phase phase, const Contact& contact) {
    DeliverTo(phase, contact.trigger, contact.a, contact.b);
    DeliverTo(phase, contact.trigger, contact.b, contact.a);
}

void ContactTracker::DeliverTo(Phase phase, bool trigger, const Ref<Collider>& self,
                               const Ref<Collider>& other) {
    // By index, re-checking both sides: a callback may add components or destroy either object.
    for (std::size_t i = 0; self && other; ++i) {
        // Fetched anew each round, since a callback that adds components may reallocate the list.
        const auto& components = self->GetGameObject().Components();
        if (i >= components.size()) return;
        Behaviour* behaviour = components[i]->AsBehaviour();
        if (behaviour != nullptr && behaviour->HearsContacts() && behaviour->IsActiveAndEnabled())
            Call(*behaviour, phase, trigger, *other);
    }
}

void ContactTracker::Call(Behaviour& behaviour, Phase phase, bool trigger, Collider& other) {
    switch (phase) {
        case Phase::Enter:
            trigger ? behaviour.OnTriggerEnter(other) : behaviour.OnCollisionEnter(other);
            return;
        case Phase::Stay:
            trigger ? behaviour.OnTriggerStay(other) : behaviour.OnCollisionStay(other);
            return;
        case Phase::Exit:
            trigger ? behaviour.OnTriggerExit(other) : behaviour.OnCollisionExit(other);
            return;
    }
}

}  // namespace Engine
