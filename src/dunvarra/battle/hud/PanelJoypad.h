#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class IPlayableCharacter;

/// The floating joystick: a press anywhere on its area puts the frame under the finger, and the
/// drag from there becomes a direction (radians from screen-up, clockwise) and a tilt in [0, 1]
/// for the controlled character. The skill buttons forward their presses here, so the same drag
/// aims a skill.
class PanelJoypad : public Common::BehaviourBase,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerUpHandler {
public:
    /// What the scene binds (editor-set fields).
    struct Bindings {
        bool _interactable = false;
        bool _invisible = false;
        float _conditionRadius = 15.0f;
        float _limitRadius = 120.0f;
        Engine::UI::CanvasGroup* _group = nullptr;
        Engine::UI::RectTransform* _viewport = nullptr;
        Engine::UI::RectTransform* _defaultRoot = nullptr;
        /// Anchored at the viewport's lower-left corner.
        Engine::UI::RectTransform* _frame = nullptr;
        /// A child of the frame, anchored at its centre.
        Engine::UI::RectTransform* _pad = nullptr;
    };

    PanelJoypad() = default;
    explicit PanelJoypad(const Bindings& bindings);

    bool Interactable() const { return _interactable; }
    /// Written by the battle manager per phase; a drag in progress ends on the next frame.
    void SetInteractable(bool value) { _interactable = value; }
    bool Invisible() const { return _invisible; }
    void SetInvisible(bool value) { _invisible = value; }
    /// The controlled character; null once a target that is an engine object is gone.
    IPlayableCharacter* Target() const;
    void SetTarget(IPlayableCharacter* target);

    /// Frame to its resting place, knob centred, factors from the viewport.
    void Init();
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    /// HUD units per screen pixel, from the viewport's size and the screen's.
    void Calc_Factor();
    void BeginInput(Engine::Vector2 pressedAt);
    /// Pushes the stick towards the pointer at `pointer` (screen pixels).
    void DragInput(Engine::Vector2 pointer);
    void FinishInput();

    void Update() override;

    // Read by tests and the art.
    bool IsDragging() const { return _beginInput; }
    const Engine::Vector2& BeginPoint() const { return _beginPoint; }
    float XFactor() const { return _xFactor; }
    float YFactor() const { return _yFactor; }
    float ConditionRadius() const { return _conditionRadius; }
    float LimitRadius() const { return _limitRadius; }
    Engine::UI::RectTransform* Frame() const { return _frame.Get(); }
    Engine::UI::RectTransform* Pad() const { return _pad.Get(); }
    Engine::UI::RectTransform* Viewport() const { return _viewport.Get(); }

private:
    void SetGroupAlpha(float alpha);
    void ReturnFrameToRest();

    bool _interactable = false;
    bool _invisible = false;
    float _conditionRadius = 15.0f;
    float _limitRadius = 120.0f;
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    Engine::Ref<Engine::UI::RectTransform> _defaultRoot;
    Engine::Ref<Engine::UI::RectTransform> _frame;
    Engine::Ref<Engine::UI::RectTransform> _pad;
    bool _beginInput = false;
    Engine::Vector2 _beginPoint{0.0f, 0.0f};
    float _xFactor = 1.0f;
    float _yFactor = 1.0f;
    IPlayableCharacter* _target = nullptr;
    // Set when the target is an engine object, so that a destroyed one reads as none.
    Engine::Ref<Engine::Object> _targetObject;
    bool _targetIsObject = false;
};

}  // namespace Dunvarra::Battle
