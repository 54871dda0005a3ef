#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Texture.h"

namespace Content {

/// The game's own pictures, painted in code (no outside art) and packed into one atlas, each
/// registered in Engine::UI::Sprites under its resource path. docs/art.md lists them.
class SpriteArt {
public:
    // Loading screen.
    static constexpr std::string_view LogoKelvaro = "Sprites/Logo/Kelvaro";
    static constexpr std::string_view LogoPartner = "Sprites/Logo/Partner";
    static constexpr std::string_view LoadingHint1 = "Sprites/Loading/Hint1";
    static constexpr std::string_view LoadingHint2 = "Sprites/Loading/Hint2";
    static constexpr std::string_view LoadingHint3 = "Sprites/Loading/Hint3";
    static constexpr std::string_view GaugeFrame = "Sprites/Loading/GaugeFrame";
    static constexpr std::string_view GaugeFill = "Sprites/Loading/GaugeFill";
    // Widgets: white pictures that images tint.
    static constexpr std::string_view Frame = "Sprites/UI/Frame";
    static constexpr std::string_view White = "Sprites/UI/White";
    static constexpr std::string_view Circle = "Sprites/UI/Circle";
    // Menu icons.
    static constexpr std::string_view Gold = "Sprites/Icons/Gold";
    static constexpr std::string_view Gem = "Sprites/Icons/Gem";
    static constexpr std::string_view Sword = "Sprites/Icons/Sword";
    static constexpr std::string_view SummonStar = "Sprites/Icons/SummonStar";
    static constexpr std::string_view ArrowLeft = "Sprites/Icons/ArrowLeft";
    static constexpr std::string_view ArrowRight = "Sprites/Icons/ArrowRight";
    static constexpr std::string_view ArrowUp = "Sprites/Icons/ArrowUp";
    static constexpr std::string_view ArrowDown = "Sprites/Icons/ArrowDown";

    /// Packs every picture and registers their sprites (again, when called again). The pictures
    /// are painted when a renderer first reads the texture's pixels, once per process.
    static std::shared_ptr<const Engine::UI::Texture> RegisterAll();
    /// Every path RegisterAll registers, in the order above.
    static std::vector<std::string_view> Paths();

    // The pictures, one function each (SpriteArt_*.cpp).
    static Engine::UI::Bitmap PaintKelvaroLogo();
    static Engine::UI::Bitmap PaintPartnerLogo();
    /// `index` 0, 1 or 2: the battle, the gold, the summon hint.
    static Engine::UI::Bitmap PaintLoadingHint(int index);
    static Engine::UI::Bitmap PaintGaugeFrame();
    static Engine::UI::Bitmap PaintGaugeFill();
    static Engine::UI::Bitmap PaintFrame();
    static Engine::UI::Bitmap PaintWhite();
    static Engine::UI::Bitmap PaintCircle();
    static Engine::UI::Bitmap PaintGold();
    static Engine::UI::Bitmap PaintGem();
    static Engine::UI::Bitmap PaintSword();
    static Engine::UI::Bitmap PaintSummonStar();
    /// `direction` is the unit vector the arrow points along.
    static Engine::UI::Bitmap PaintArrow(Engine::Vector2 direction);

    // Sizes in pixels: packing needs them before anything is painted.
    static constexpr int LogoSize = 256;
    static constexpr int HintWidth = 512;
    static constexpr int HintHeight = 256;
    static constexpr int GaugeWidth = 64;
    static constexpr int GaugeHeight = 32;
    static constexpr int FrameSize = 64;
    static constexpr int WhiteSize = 8;
    static constexpr int CircleSize = 128;
    static constexpr int IconSize = 64;

    // Nine-slice borders (left, bottom, right, top) of the sliceable pictures.
    static constexpr float FrameBorder = 20.0f;
    static constexpr float GaugeBorder = 14.0f;
};

}  // namespace Content
