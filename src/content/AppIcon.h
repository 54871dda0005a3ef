#pragma once

#include "engine/ui/Bitmap.h"

namespace Content {

/// The game's icon, `size` pixels square: a sword over a star on a rounded tile. Painted at each
/// size rather than scaled, so that every edge keeps its one pixel of soft edge.
Engine::UI::Bitmap PaintAppIcon(int size);

}  // namespace Content
