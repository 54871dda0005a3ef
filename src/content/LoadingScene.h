#pragma once

#include <string_view>

namespace Content {

/// The logo animation's controller: one state "Logo" that plays for LogoSeconds.
inline constexpr std::string_view LogoControllerPath = "Animations/Logo/Logo";
inline constexpr float LogoSeconds = 1.0f;

/// Pictures of the loading screen, by resource path; the game's asset code draws them.
inline constexpr std::string_view KelvaroLogoSprite = "Sprites/Logo/Kelvaro";
inline constexpr std::string_view PartnerLogoSprite = "Sprites/Logo/Partner";
inline constexpr std::string_view HintSprites[] = {"Sprites/Hints/Hint1", "Sprites/Hints/Hint2",
                                                   "Sprites/Hints/Hint3"};
inline constexpr std::string_view GaugeFrameSprite = "Sprites/UI/GaugeFrame";
inline constexpr std::string_view GaugeFillSprite = "Sprites/UI/GaugeFill";

/// The first scene: the application object "App" and the loading screen "Loader" (a screen canvas
/// with the maker-only logo set, the maker-and-partner set, the hint picture and the gauge bar).
void BuildLoadingScene();

/// Registers the logo animation controller under LogoControllerPath (again, if already there).
void RegisterLogoController();

}  // namespace Content
