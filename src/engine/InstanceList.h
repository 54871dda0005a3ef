#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Every live instance of a component type, in creation order, for the passes that walk them all
/// (the renderer's cameras, shapes and lights). Types add themselves when made and remove
/// themselves when deleted; each keeps its place in the list (a member `_instanceSlot` that the
/// list may set). The list is never destroyed: the world may delete its components after static
/// destructors have run.
template <typename T>
class InstanceList {
public:
    static void Add(T* instance) {
        State& state = Get();
        instance->_instanceSlot = state.list.size();
        state.list.push_back(instance);
    }

    /// Empties the instance's place; the list closes up at the next listing. A scene's teardown
    /// removes thousands, and closing up at each one moved the rest of the list every time.
    static void Remove(T* instance) {
        State& state = Get();
        state.list[instance->_instanceSlot] = nullptr;
        ++state.holes;
    }

    /// The live instances in creation order; valid until the next Add or Remove.
    static const std::vector<T*>& All() {
        State& state = Get();
        if (state.holes > 0) CloseUp(state);
        return state.list;
    }

private:
    struct State {
        std::vector<T*> list;
        std::size_t holes = 0;
    };

    static State& Get() {
        static auto* state = new State();
        return *state;
    }

    static void CloseUp(State& state) {
        std::size_t kept = 0;
        for (T* instance : state.list) {
            if (instance == nullptr) continue;
            instance->_instanceSlot = kept;
            state.list[kept++] = instance;
        }
        state.list.resize(kept);
        state.holes = 0;
    }
};

}  // namespace Engine
