#include "content/CanvasScaling.h"

#include "engine/ui/Canvas.h"

namespace Content {

void ShorterSideScaling(Engine::UI::Canvas& canvas) {
    using Engine::UI::Canvas;
    // With a square reference, Expand takes the smaller of width / 1080 and height / 1080: the
    // shorter side's ratio.
    canvas.SetUiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({ShorterSideUnits, ShorterSideUnits});
    canvas.SetScreenMatchMode(Canvas::ScreenMatchMode::Expand);
}

}  // namespace Content
