/*
 * Makes the menu pictures available by resource path. Pictures() pairs each path with its paint
 * function; RegisterAll packs them into one atlas on the first call and registers the kept sprites
 * on every call. Paths lists the same table plus the two config names.
 */
#include "content/menus/MenuArt.h"

#include <functional>
#include <string>
#include <utility>

#include "content/SpriteArt.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"

namespace Content::Menus {

namespace {
struct Picture {
    std::string_view path;
    std::function<Engine::UI::Bitmap()> paint;
};

// Returns a new table each time, so RegisterAll can move the paint functions out of one and still
// read the paths from the next.
std::vector<Picture> Pictures() {
    using A = MenuArt;
    return {
        {A::Upgrade, A::PaintUpgrade},
        {A::Dungeon, A::PaintDungeon},
        {A::Shop, A::PaintShop},
        {A::Close, A::PaintClose},
        {A::Settings, A::PaintSettings},
        {A::StatSpeed, A::PaintStatSpeed},
        {A::StatHp, A::PaintStatHp},
        {A::StatCritRate, A::PaintStatCritRate},
        {A::StatCritDmg, A::PaintStatCritDmg},
        {A::Power, A::PaintPower},
    };
}
}  // namespace

void MenuArt::RegisterAll() {
    // Has to come first: the config names below are copies of sprites loaded from SpriteArt's
    // paths.
    SpriteArt::RegisterAll();
    // Packed once per process; painted when a renderer first reads the texture.
    static std::vector<std::pair<std::string_view, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    if (packed.empty()) {
        Engine::UI::SpriteAtlas atlas;
        for (Picture& picture : Pictures())
            atlas.Add(std::string(picture.path), Engine::Vector2Int(IconSize), std::move(picture.paint));
        atlas.Build("MenuArt", 1024);
        // Loads the sprites back by path, so this has to follow the atlas build.
        for (const Picture& picture : Pictures())
            packed.emplace_back(picture.path, Engine::UI::Sprites::Load(picture.path));
    }
    for (const auto& [path, sprite] : packed)
        Engine::UI::Sprites::Register(std::string(path), *sprite);
    Engine::UI::Sprites::Register(std::string(ConfigGold), *Engine::UI::Sprites::Load(SpriteArt::Gold));
    Engine::UI::Sprites::Register(std::string(ConfigGem), *Engine::UI::Sprites::Load(SpriteArt::Gem));
}

// Gives twelve paths: the ten painted pictures, then the two config names.
std::vector<std::string_view> MenuArt::Paths() {
    std::vector<std::string_view> paths;
    for (const Picture& picture : Pictures())
        paths.push_back(picture.path);
    paths.push_back(ConfigGold);
    paths.push_back(ConfigGem);
    return paths;
}

}  // namespace Content::Menus
