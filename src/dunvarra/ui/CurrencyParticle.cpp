/*
 * Passes position, size, scale, picture and opacity on to the widgets handed over by Bind; until
 * then the getters return zero and the setters do nothing. The used flag is separate from the
 * widgets: Use sets it and Init clears it while parking the icon.
 */
#include "dunvarra/ui/CurrencyParticle.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace Dunvarra::UI {

void CurrencyParticle::Bind(Engine::UI::RectTransform* rectTransform, Engine::UI::Image* icon,
                            Engine::UI::CanvasGroup* group) {
    _rectTransform = rectTransform;
    _icon = icon;
    _group = group;
}

Engine::Vector2 CurrencyParticle::AnchoredPosition() const {
    return _rectTransform != nullptr ? _rectTransform->AnchoredPosition() : Engine::Vector2{0.0f};
}

void CurrencyParticle::SetAnchoredPosition(const Engine::Vector2& value) {
    if (_rectTransform != nullptr) _rectTransform->SetAnchoredPosition(value);
}

void CurrencyParticle::SetSizeDelta(const Engine::Vector2& value) {
    if (_rectTransform != nullptr) _rectTransform->SetSizeDelta(value);
}

void CurrencyParticle::SetLocalScale(float value) {
    if (_rectTransform != nullptr) _rectTransform->SetLocalScale({value, value, value});
}

void CurrencyParticle::SetIconSprite(std::string_view spritePath) {
    if (_rectTransform != nullptr && _icon != nullptr)
        _icon->SetSprite(Engine::UI::Sprites::Load(spritePath));
}

float CurrencyParticle::Alpha() const {
    return _group != nullptr ? _group->Alpha() : 0.0f;
}

// The rectangle is required as well, although only the group is written.
void CurrencyParticle::SetAlpha(float value) {
    if (_rectTransform != nullptr && _group != nullptr) _group->SetAlpha(value);
}

// Works before Bind too, when only the flag changes. Sprite and size delta stay as last set, so
// set them again before reuse if they matter.
void CurrencyParticle::Init() {
    SetAnchoredPosition({ParkedX, 0.0f});
    SetLocalScale(1.0f);
    SetAlpha(0.0f);
    _isUsed = false;
}

}  // namespace Dunvarra::UI
