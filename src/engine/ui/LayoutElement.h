#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

/// Overrides the sizes an object reports to its layout group (priority 1, above the graphics),
/// or takes the object out of the layout altogether. Negative sizes leave the value to others.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return _min[0]; }
    float MinHeight() const override { return _min[1]; }
    float PreferredWidth() const override { return _preferred[0]; }
    float PreferredHeight() const override { return _preferred[1]; }
    float FlexibleWidth() const override { return _flexible[0]; }
    float FlexibleHeight() const override { return _flexible[1]; }
    int LayoutPriority() const override { return _priority; }

    void SetMinWidth(float value) { Set(_min[0], value); }
    void SetMinHeight(float value) { Set(_min[1], value); }
    void SetPreferredWidth(float value) { Set(_preferred[0], value); }
    void SetPreferredHeight(float value) { Set(_preferred[1], value); }
    void SetFlexibleWidth(float value) { Set(_flexible[0], value); }
    void SetFlexibleHeight(float value) { Set(_flexible[1], value); }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _min[2] = {-1.0f, -1.0f};
    float _preferred[2] = {-1.0f, -1.0f};
    float _flexible[2] = {-1.0f, -1.0f};
    int _priority = 1;
};

}  // namespace Engine::UI
