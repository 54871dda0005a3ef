#pragma once

#include <vector>

namespace Engine::UI {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;

/// The after-update pass of the interface, run by the frame loop after LateUpdate: root canvases
/// fit the screen, layout groups whose children changed mark themselves, pending layouts rebuild
/// (outermost first), then dirty graphics rebuild their meshes. Also the registry of live
/// canvases and layout groups. A static facade.
class CanvasUpdate {
public:
    static void PerformUpdate();
    /// Rebuilds the pending layouts now (nothing while a layout rebuild is already running).
    static void RebuildLayouts();

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    /// Queues a layout root; ignored while layouts are being rebuilt (that pass settles them).
    static void QueueLayoutRebuild(RectTransform& root);
    /// Queues a graphic; one queued during the mesh pass is rebuilt in the next pass.
    static void QueueGraphicRebuild(Graphic& graphic);
    static int PendingLayoutCount();
    static int PendingGraphicCount();

    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void Register(LayoutGroup& group);
    static void Unregister(LayoutGroup& group);

    /// Live canvases that draw on their own, lowest sorting order first (creation order on ties).
    static std::vector<Canvas*> CanvasesInDrawOrder();

    static void Reset();

private:
    static void RebuildGraphics();
};

}  // namespace Engine::UI
