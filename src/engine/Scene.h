#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// A loaded scene: its root objects in creation order.
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<GameObject*> roots;

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    int RootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace Engine
