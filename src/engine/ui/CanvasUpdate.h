#pragma once

#include <vector>

namespace Engine::UI {

class Canvas;
class LayoutGroup;
class RectTransform;

/// The after-update pass of the interface, run by the frame loop after LateUpdate: root canvases
/// fit the screen, layout groups whose children changed mark themselves, pending layouts rebuild
/// (outermost first). Meshes are not built here: a graphic builds its own when a renderer asks
/// (Graphic::Mesh). Also the registry of live canvases and layout groups. A static facade.
class CanvasUpdate {
public:
    static void PerformUpdate();
    /// Rebuilds the pending layouts now (nothing while a layout rebuild is already running).
    static void RebuildLayouts();

    static bool IsRebuildingLayout();

    /// Queues a layout root; ignored while layouts are being rebuilt (that pass settles them).
    static void QueueLayoutRebuild(RectTransform& root);
    static int PendingLayoutCount();

    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void Register(LayoutGroup& group);
    static void Unregister(LayoutGroup& group);

    /// Live canvases that draw on their own, lowest sorting order first (creation order on ties).
    static std::vector<Canvas*> CanvasesInDrawOrder();

    static void Reset();
};

}  // namespace Engine::UI
