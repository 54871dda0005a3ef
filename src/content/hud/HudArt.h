#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Bitmap.h"

namespace Content::Hud {

/// The HUD panels' pictures, painted in code and packed into their own atlas: panel and bar
/// pieces (white, for images to tint), the icons of the top and bottom panels, the stage marker,
/// the boss face frame, and one face per unit record ("Textures/Faces/<unit>", the path the
/// unit records name), which the boss bar and the ally slots show.
class HudArt {
public:
    static constexpr std::string_view Panel = "Sprites/Hud/Panel";
    static constexpr std::string_view BarTrough = "Sprites/Hud/BarTrough";
    static constexpr std::string_view BarFill = "Sprites/Hud/BarFill";
    static constexpr std::string_view Banner = "Sprites/Hud/Banner";
    static constexpr std::string_view Marker = "Sprites/Hud/Marker";
    static constexpr std::string_view Skull = "Sprites/Hud/Skull";
    static constexpr std::string_view Clock = "Sprites/Hud/Clock";
    static constexpr std::string_view Power = "Sprites/Hud/Power";
    static constexpr std::string_view Auto = "Sprites/Hud/Auto";
    static constexpr std::string_view Upgrade = "Sprites/Hud/Upgrade";
    static constexpr std::string_view FaceFrame = "Sprites/Hud/FaceFrame";
    /// The hero's outline (head, body, legs), white, 64 x 128, for the silhouette over crowds.
    static constexpr std::string_view HeroOutline = "Sprites/Hud/HeroOutline";
    static constexpr std::string_view FacePrefix = "Textures/Faces/";

    /// Packs and registers every picture (packed once per process; later calls register again).
    static void RegisterAll();
    /// Every path RegisterAll registers.
    static std::vector<std::string> Paths();

    /// The face of a unit record's key; a plain grey face for a key it does not know.
    static Engine::UI::Bitmap PaintFace(std::string_view unitKey);

    static constexpr int PanelSize = 64;
    static constexpr int BarWidth = 64;
    static constexpr int BarHeight = 28;
    static constexpr int IconSize = 64;
    static constexpr int FaceSize = 96;
    static constexpr float PanelBorder = 20.0f;
    static constexpr float BarBorder = 12.0f;
};

}  // namespace Content::Hud
