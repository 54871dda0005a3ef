/*
 * Keeps one map from resource path to shared sprite, which Register fills, Load and Exists search,
 * and Reset empties.
 */
#include "engine/ui/Sprites.h"

#include <map>

#include "engine/FacadeReset.h"

namespace Engine::UI {

namespace {
// Built on first use, so it does not depend on the order in which static objects start.
// std::less<> allows a lookup by string_view without making a string.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    return sprites;
}

const FacadeReset::Registrar spritesReset{"Sprites", FacadeReset::ServiceOrder, [] { Sprites::Reset(); }};
}  // namespace

std::shared_ptr<const Sprite> Sprites::Register(std::string path, Sprite sprite) {
    if (sprite.name.empty()) {
        const std::size_t slash = path.rfind('/');
        // "Textures/Currency/Gold" gives "Gold"; a path without a slash is the name itself.
        sprite.name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    // Holders of a replaced sprite keep the old one alive through their own pointer.
    Registry()[std::move(path)] = shared;
    return shared;
}

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second;
}

bool Sprites::Exists(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

void Sprites::Reset() {
    Registry().clear();
}

}  // namespace Engine::UI
