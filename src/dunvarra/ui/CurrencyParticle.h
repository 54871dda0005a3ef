#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// One flying currency icon of a CurrencyEffector's pool. Free icons are parked off-screen and
/// transparent. Every setter is ignored while the rectangle is missing.
class CurrencyParticle : public Engine::Behaviour {
public:
    static constexpr float ParkedX = 100000.0f;

    void Bind(Engine::UI::RectTransform* rectTransform, Engine::UI::Image* icon,
              Engine::UI::CanvasGroup* group);

    Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Engine::Vector2& value);
    void SetSizeDelta(const Engine::Vector2& value);
    void SetLocalScale(float value);
    void SetIconSprite(std::string_view spritePath);
    float Alpha() const;
    void SetAlpha(float value);
    bool IsUsed() const { return _isUsed; }

    /// Parked, full size, transparent, free.
    void Init();
    void Use() { _isUsed = true; }

private:
    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    bool _isUsed = false;
};

}  // namespace Dunvarra::UI
