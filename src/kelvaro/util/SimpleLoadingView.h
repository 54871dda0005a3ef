#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kelvaro/util/SimpleLoadingSettings.h"

namespace Kelvaro::Util {

/// The view of the loading overlays: a full-screen dim with a thumbnail that fades as a group, and
/// a lighter dim with a loading icon that spins while it is shown. SimpleLoading drives it.
class SimpleLoadingView final : public Engine::Behaviour {
public:
    /// The widgets the template gives the view.
    struct Widgets {
        Engine::Ref<Engine::UI::CanvasGroup> _fullOfScreen;
        Engine::Ref<Engine::UI::Image> _fullDim;
        Engine::Ref<Engine::UI::Image> _thumbnail;
        Engine::Ref<Engine::GameObject> _partsOfScreen;
        Engine::Ref<Engine::UI::Image> _partsDim;
        Engine::Ref<Engine::UI::Image> _loadingIcon;
    };

    explicit SimpleLoadingView(Widgets widgets) : _widgets(std::move(widgets)) {}

    /// Colours and pictures of the settings; both overlays hidden.
    void Apply(const SimpleLoadingSettings& settings);

    /// Turns the icon by `degreesPerSecond` clockwise, on unscaled time; 0 stops it.
    void SetSpin(float degreesPerSecond) { _spin = degreesPerSecond; }
    /// Back to upright, at its own size.
    void ResetIcon();

    const Widgets& GetWidgets() const { return _widgets; }

    void Update() override;

private:
    Widgets _widgets;
    float _spin = 0.0f;
    float _angle = 0.0f;
};

}  // namespace Kelvaro::Util
