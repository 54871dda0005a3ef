#pragma once

namespace Engine::UI {
class Canvas;
}

namespace Content {

/// The canvas units of the screen's shorter side, whatever the window's shape.
inline constexpr float ShorterSideUnits = 1080.0f;

/// The game's canvas rule: the screen's shorter side is always ShorterSideUnits canvas units, so
/// a portrait phone is 1080 units wide (and 1800 to 2400 tall), a landscape window 1080 tall (and
/// wider). Widgets keep their size relative to the shorter side; the longer side gives the room
/// that a layout spreads into.
void ShorterSideScaling(Engine::UI::Canvas& canvas);

}  // namespace Content
