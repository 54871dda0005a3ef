#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Texture.h"

namespace Content::Menus {

/// The menu layer's pictures, painted in code and packed into an atlas of their own, each
/// registered in Engine::UI::Sprites under its resource path (docs/art.md lists them).
class MenuArt {
public:
    static constexpr std::string_view Upgrade = "Sprites/Menus/Upgrade";
    static constexpr std::string_view Dungeon = "Sprites/Menus/Dungeon";
    static constexpr std::string_view Shop = "Sprites/Menus/Shop";
    static constexpr std::string_view Close = "Sprites/Menus/Close";
    static constexpr std::string_view Settings = "Sprites/Menus/Settings";
    static constexpr std::string_view StatSpeed = "Sprites/Menus/StatSpeed";
    static constexpr std::string_view StatHp = "Sprites/Menus/StatHp";
    static constexpr std::string_view StatCritRate = "Sprites/Menus/StatCritRate";
    static constexpr std::string_view StatCritDmg = "Sprites/Menus/StatCritDmg";
    static constexpr std::string_view Power = "Sprites/Menus/Power";
    /// The currency icons under the names the config asset gives them.
    static constexpr std::string_view ConfigGold = "Sprites/UI/icon_Gold";
    static constexpr std::string_view ConfigGem = "Sprites/UI/icon_Gem";

    static constexpr int IconSize = 64;

    /// Packs and registers the pictures (the game's shared pictures too); cheap when called again.
    static void RegisterAll();
    static std::vector<std::string_view> Paths();

    static Engine::UI::Bitmap PaintUpgrade();
    static Engine::UI::Bitmap PaintDungeon();
    static Engine::UI::Bitmap PaintShop();
    static Engine::UI::Bitmap PaintClose();
    static Engine::UI::Bitmap PaintSettings();
    static Engine::UI::Bitmap PaintStatSpeed();
    static Engine::UI::Bitmap PaintStatHp();
    static Engine::UI::Bitmap PaintStatCritRate();
    static Engine::UI::Bitmap PaintStatCritDmg();
    static Engine::UI::Bitmap PaintPower();
};

}  // namespace Content::Menus
