/*
 * Puts the settings' colours and sprites on the template's widgets and turns the loading icon
 * frame by frame. Apply leaves both overlays inactive, SetSpin gives the speed, and Update adds to
 * _angle, which ResetIcon sets back to 0. A widget whose reference is empty is skipped.
 */
#include "kelvaro/util/SimpleLoadingView.h"

#include <cmath>

#include "engine/Time.h"

namespace Kelvaro::Util {

void SimpleLoadingView::Apply(const SimpleLoadingSettings& settings) {
    if (Engine::UI::Image* dim = _widgets._fullDim.Get()) dim->SetColor(settings._fullOfScreen.DimdColor);
    if (Engine::UI::Image* thumbnail = _widgets._thumbnail.Get()) {
        thumbnail->SetSprite(settings._fullOfScreen.Thumbnail);
        // Without a sprite the thumbnail's object is switched off, leaving just the dim.
        thumbnail->GetGameObject().SetActive(settings._fullOfScreen.Thumbnail != nullptr);
    }
    if (Engine::UI::Image* dim = _widgets._partsDim.Get()) dim->SetColor(settings._partsOfScreen.DimdColor);
    if (Engine::UI::Image* icon = _widgets._loadingIcon.Get())
        icon->SetSprite(settings._partsOfScreen.LoadingIcon);
    if (Engine::UI::CanvasGroup* full = _widgets._fullOfScreen.Get()) {
        full->SetAlpha(0.0f);
        full->GetGameObject().SetActive(false);
    }
    if (Engine::GameObject* parts = _widgets._partsOfScreen.Get()) parts->SetActive(false);
}

// Leaves _spin alone, so a spin still set turns the icon on from upright at the next Update.
void SimpleLoadingView::ResetIcon() {
    _angle = 0.0f;
    if (Engine::UI::Image* icon = _widgets._loadingIcon.Get()) {
        Engine::Transform& transform = icon->GetGameObject().GetTransform();
        transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void SimpleLoadingView::Update() {
    Engine::UI::Image* icon = _widgets._loadingIcon.Get();
    if (_spin == 0.0f || icon == nullptr) return;
    // The overlay shows while scenes load, when the game's time may stand still.
    _angle = std::fmod(_angle + _spin * Engine::Time::UnscaledDeltaTime(), 360.0f);
    // Screen z points at the viewer, so a clockwise turn is a negative angle.
    icon->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -_angle});
}

}  // namespace Kelvaro::Util
