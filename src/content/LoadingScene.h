#pragma once

#include <string_view>

#include "content/SpriteArt.h"

namespace Content {

/// The logo animation's controller: one state "Logo" that plays for LogoSeconds.
inline constexpr std::string_view LogoControllerPath = "Animations/Logo/Logo";
inline constexpr float LogoSeconds = 1.0f;

/// Pictures of the loading screen, by resource path; SpriteArt paints them.
inline constexpr std::string_view KelvaroLogoSprite = SpriteArt::LogoKelvaro;
inline constexpr std::string_view PartnerLogoSprite = SpriteArt::LogoPartner;
inline constexpr std::string_view HintSprites[] = {SpriteArt::LoadingHint1, SpriteArt::LoadingHint2,
                                                   SpriteArt::LoadingHint3};
inline constexpr std::string_view GaugeFrameSprite = SpriteArt::GaugeFrame;
inline constexpr std::string_view GaugeFillSprite = SpriteArt::GaugeFill;

/// The first scene: the application object "App" and the loading screen "Loader" (a screen canvas
/// with the maker-only logo set, the maker-and-partner set, the hint picture and the gauge bar).
void BuildLoadingScene();

/// Registers the logo animation controller under LogoControllerPath (again, if already there).
void RegisterLogoController();

}  // namespace Content
