#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "kelvaro/core/LoaderLogos.h"

namespace Kelvaro::Core {

/// The loading screen of the first scene: shows the maker's logo (or the maker's and the
/// partner's), fades it out, fills a gauge under a random hint picture while App starts up,
/// switches to the game scene and finishes the gauge over it, then removes itself.
class Loader final : public Engine::Behaviour {
public:
    /// The build index of the game scene.
    static constexpr int NextSceneIdx = 1;
    /// Seconds the gauge takes to fill while start-up is still running.
    static constexpr float GaugeSeconds = 5.0f;
    /// How much faster the rest of the gauge fills once the game scene is loading.
    static constexpr float FinishSpeedUp = 5.0f;
    /// The gauge's width when it starts filling.
    static constexpr float GaugeStartWidth = 15.0f;

    /// The widgets the scene gives the loader; every reference may be empty.
    struct Widgets {
        Engine::Ref<Engine::UI::RectTransform> _loadingGauge;
        Engine::Ref<Engine::GameObject> _bar;
        Engine::Ref<Engine::UI::Image> _loadingMessage;
        std::vector<std::shared_ptr<const Engine::UI::Sprite>> _loadingMessageSprites;
        LogoKelvaroOnly _logoKelvaroOnly;
        LogoWithPartner _logoWithParnter;
    };

    explicit Loader(Widgets widgets) : _widgets(std::move(widgets)) {}

    /// The loader has finished and removed itself.
    static bool IsDone();
    /// Raised once when the loader finishes; its listeners are dropped afterwards.
    static Engine::Event<>& OnLoadComplete();

    /// Back to the start-up state: not done, no listeners.
    static void Reset();

    void Start() override;

    const Widgets& GetWidgets() const { return _widgets; }

private:
    Engine::Routine CO_Run();
    Engine::Routine CO_Loading(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                               std::vector<Engine::Ref<Engine::Animator>> animators);
    /// Shows the logo set that fits the build's partner logo; returns the animators to play.
    Engine::Ref<Engine::UI::CanvasGroup> ChooseLogoSet(std::vector<Engine::Ref<Engine::Animator>>& animators);
    void ShowHint();
    void UpdateGauge(float timer);

    Widgets _widgets;
    Engine::Vector2 _gaugeStart{0.0f};
    Engine::Vector2 _gaugeEnd{0.0f};
};

}  // namespace Kelvaro::Core
