#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

/// Sizes its own object to what its layout elements ask for (a toast that fits its text).
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override { HandleAxis(0); }
    void SetLayoutVertical() override { HandleAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void SetFit(int axis, FitMode mode);
    void HandleAxis(int axis);
    void SetDirty();

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine::UI
