#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/MathTypes.h"

namespace Engine {

class GameObject;
class Transform;

/// Object templates registered under resource paths ("Prefabs/Units/Player"). A template is a
/// function that builds a fresh object tree under the given parent and returns its root.
class Templates {
public:
    using Factory = std::function<GameObject&(Transform* parent)>;

    /// Registers or replaces the template at `path`.
    static void Register(std::string path, Factory factory);
    static bool Exists(std::string_view path);

    /// Builds a copy; its behaviours wake once the whole tree exists. Null, with an error logged,
    /// for an unknown path.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    static void Reset();
};

}  // namespace Engine
