#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Graphic;

/// Base of the widgets a pointer operates (buttons, sliders, toggles): the interactable switch,
/// which also honours the canvas groups above, and the colour tint of the target graphic for the
/// normal, pressed and disabled states. The tint applies at once (no fade).
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and every live canvas group above allow interaction.
    bool IsInteractable() const;

    /// The graphic the transition tints; the graphic on the same object unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void OnCanvasGroupChanged() override { ApplyTransition(); }
    /// Re-applies the tint for the current state.
    void ApplyTransition();
    bool IsPointerDown() const { return _isPointerDown; }

private:
    bool _interactable = true;
    bool _isPointerDown = false;
    Ref<Graphic> _targetGraphic;
    bool _targetGraphicSet = false;  // chosen explicitly, even if null
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
};

}  // namespace Engine::UI
