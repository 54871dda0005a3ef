#pragma once

#include <array>
#include <vector>

namespace Engine {
class Behaviour;
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::UI {

/// The components of one interface object sorted by interface, so that the layout, drawing and
/// event passes do not cast every component of every object again on every visit. It notices
/// added and removed components by their instance ids (never reused) and starts over.
class ComponentCache {
public:
    struct Entry {
        Component* component;
        Behaviour* behaviour;  // null for components that are not behaviours
        void* match;           // the component as the interface of its slot
    };

    /// The components of `object` implementing `Interface`, in attach order. The reference stays
    /// valid for the cache's life; its contents change when the object's components do.
    template <typename Interface>
    const std::vector<Entry>& Get(const GameObject& object);

    /// More interfaces than the interface passes look up.
    static constexpr std::size_t MaxSlots = 32;

private:
    static int NextSlot();
    template <typename Interface>
    static int Slot() {
        static const int slot = NextSlot();
        return slot;
    }
    void Validate(const GameObject& object);

    std::vector<int> _componentIds;
    std::array<std::vector<Entry>, MaxSlots> _slots;  // fixed, so references into it stay valid
    std::array<bool, MaxSlots> _filled{};
};

}  // namespace Engine::UI
