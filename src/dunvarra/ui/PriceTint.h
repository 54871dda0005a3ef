#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace Engine::UI {
class Text;
}

namespace Dunvarra::UI {

/// The look of a price that the gold may not pay: the price text turns red, and the button it
/// sits on (the object with this component) turns gray, so the red is never read on the button's
/// own green. The button keeps reacting (a tap still says why nothing was bought).
class PriceTint : public Engine::Behaviour {
public:
    /// Shows `price` as affordable or not; the nearest PriceTint above it tints its button.
    static void Show(Engine::UI::Text* price, bool affordable);

    void SetAffordable(bool affordable);
    bool Affordable() const { return _affordable; }

private:
    bool _affordable = true;
    bool _knowsColour = false;
    Engine::Color _ownColour{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Dunvarra::UI
