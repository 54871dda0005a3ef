#pragma once

#include <vector>

namespace Engine {

/// Every live instance of a component type, in creation order, for the passes that walk them all
/// (the renderer's cameras, shapes and lights). Types add themselves when made and remove
/// themselves when deleted. The list is never destroyed: the world may delete its components
/// after static destructors have run.
template <typename T>
class InstanceList {
public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) { std::erase(List(), instance); }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>();
        return *list;
    }
};

}  // namespace Engine
