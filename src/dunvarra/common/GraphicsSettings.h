#pragma once

namespace Dunvarra::Common {

/// The player's picture settings, kept with the other stored settings: the quality (high: the
/// sun's shadows, glowing effects, finer round shapes; low: without them) and the frame cap of
/// the window (30 or 60 frames a second, the battle's target frame rate). Until the player chooses, a short
/// measurement of the first frames picks both (ChooseFromFrameTime). Only the picture and the pace of the
/// window depend on them, never the battle.
namespace GraphicsSettings {

inline constexpr const char* QualityKey = "GraphicsQuality";  // 1 high, 0 low
inline constexpr const char* FrameCapKey = "FrameCap";        // frames a second
inline constexpr int LowFrameCap = 30;
inline constexpr int HighFrameCap = 60;

bool IsHighQuality();
/// Stores the choice and applies it to the renderer.
void SetHighQuality(bool high);
int FrameCap();
/// Stores 60 for anything from 60 up, else 30, and makes it the target frame rate (which only
/// the window's real clock follows).
void SetFrameCap(int framesPerSecond);
/// Applies the stored quality to the renderer (at start; high when none is stored).
void ApplyStored();
/// Whether the player (or a measurement) has chosen yet.
bool Chosen();

/// Milliseconds of a drawn frame up to which high quality keeps 60 frames a second, and up to
/// which low quality (about a third cheaper) still does.
inline constexpr double HighQualityBudgetMs = 1000.0 / 60.0;
inline constexpr double LowQualityBudgetMs = 25.0;

/// Picks and stores both settings from the median time of a frame drawn at high quality, unless
/// they were chosen before: the fastest setting that holds 60 frames a second, else low at 30.
void ChooseFromFrameTime(double medianMs);

}  // namespace GraphicsSettings
}  // namespace Dunvarra::Common
