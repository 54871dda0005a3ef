#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Engine::UI {

/// Sprites by resource path ("Textures/Currency/Gold"). A static facade; the game's asset code
/// registers every picture before the scenes that use it load.
class Sprites {
public:
    /// Registers or replaces the sprite at `path`; an empty name becomes the path's last part.
    static std::shared_ptr<const Sprite> Register(std::string path, Sprite sprite);
    /// The sprite at `path`, or null when none is registered.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    static bool Exists(std::string_view path);

    static void Reset();
};

}  // namespace Engine::UI
