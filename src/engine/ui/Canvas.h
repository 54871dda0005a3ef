#pragma once

#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Graphic;
class RectTransform;

/// One graphic as a canvas draws it, with what its ancestors impose.
struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;  // the graphic's, or null on a plain transform
    Matrix4x4 localToWorld{1.0f};         // mesh space to screen pixels
    float alpha = 1.0f;                   // inherited canvas group alpha; the colours are not included
    bool blocksRaycasts = true;           // no canvas group above lets pointers through
    bool clipped = false;                 // a RectMask2D above limits it to clipRect
    Rect clipRect;                        // screen pixels
};

/// The root of an interface tree drawn over the screen. A root canvas scales itself from the
/// screen size: its rectangle covers the screen in canvas units, its world space is screen pixels
/// (origin bottom-left), and one canvas unit is ScaleFactor pixels. Canvases draw in sorting
/// order, lowest first; a canvas nested in another draws with its root unless it overrides sorting.
class Canvas : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Only for nested canvases: draw on their own, at their own sorting order.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    /// No canvas above this one.
    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    Canvas& RootCanvas();
    /// A root canvas, or a nested one that overrides sorting.
    bool DrawsOnItsOwn() const { return IsRootCanvas() || _overrideSorting; }

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    /// The screen size the layout was designed for (ScaleWithScreenSize).
    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    /// 0 follows the width, 1 the height, between them a logarithmic blend.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit (the root canvas's for nested ones).
    float ScaleFactor() const;
    /// The factor used in ConstantPixelSize mode.
    void SetScaleFactor(float factor);

    /// Root canvases: recomputes the scale factor from the screen and fits the rectangle to it.
    void FitToScreen();

    /// The graphics this canvas draws, in drawing order (later ones on top); nested canvases
    /// that draw on their own are left out.
    void CollectDrawList(std::vector<CanvasDrawItem>& out) const;

    /// Runs the after-update pass now (layouts, then meshes).
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float ComputeScaleFactor() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    float _constantScaleFactor = 1.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace Engine::UI
