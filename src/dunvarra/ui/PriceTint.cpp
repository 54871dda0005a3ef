/*
 * Colours a price text white or red and passes the same verdict to the nearest PriceTint above it,
 * which switches the image on its own object between the remembered colour and the slate.
 */
#include "dunvarra/ui/PriceTint.h"

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

namespace {
// A dark slate under the red price, whatever the button's own colour.
constexpr Engine::Color UnaffordableButton{0.24f, 0.26f, 0.30f, 1.0f};
}  // namespace

void PriceTint::Show(Engine::UI::Text* price, bool affordable) {
    if (price == nullptr) return;
    price->SetColor(affordable ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                               : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
    if (auto* tint = price->GetGameObject().GetComponentInParent<PriceTint>())
        tint->SetAffordable(affordable);
}

void PriceTint::SetAffordable(bool affordable) {
    auto* image = GetGameObject().GetComponent<Engine::UI::Image>();
    if (image == nullptr) return;
    // The image's colour is taken once, before the first tint; read again later, it could be the
    // slate, and the button would never get its own colour back.
    if (!_knowsColour) {
        _ownColour = image->GetColor();
        _knowsColour = true;
    }
    _affordable = affordable;
    image->SetColor(affordable ? _ownColour : UnaffordableButton);
}

}  // namespace Dunvarra::UI
