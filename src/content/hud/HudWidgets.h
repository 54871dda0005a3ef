#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

// Small builders of the HUD's widgets. Pictures and labels do not catch pointers (the joystick's
// touch area lies under the whole HUD); only buttons do.
namespace Content::Hud::Widgets {

/// Where a rectangle hangs in its parent: anchors, pivot, the pivot's offset and the size.
struct Placement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position{0.0f, 0.0f};
    Engine::Vector2 size{0.0f, 0.0f};
};

/// A label's text by its Locale key: the label shows it in the chosen language and follows every
/// later change of the language.
struct Keyed {
    std::string_view key;
};
Keyed LocaleText(std::string_view key);

/// `size` centred `position` away from the point `anchor` of the parent (0..1 on both axes).
Placement At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
/// The whole parent.
Placement Fill();

Engine::GameObject& Node(std::string name, Engine::GameObject& parent, const Placement& placement);
/// An image of the sprite at `sprite` (plain colour when empty), tinted `color`; sliced when the
/// sprite has borders.
Engine::UI::Image& Picture(std::string name, Engine::GameObject& parent, const Placement& placement,
                           std::string_view sprite, Engine::Color color = Engine::Color::White());
/// A horizontally filled image (fill amount 1).
Engine::UI::Image& FilledBar(std::string name, Engine::GameObject& parent, const Placement& placement,
                             std::string_view sprite, Engine::Color color);
Engine::UI::Text& Label(std::string name, Engine::GameObject& parent, const Placement& placement,
                        std::string text, float fontSize, Engine::UI::TextAnchor alignment,
                        Engine::Color color = Engine::Color::White());
Engine::UI::Text& Label(std::string name, Engine::GameObject& parent, const Placement& placement, Keyed text,
                        float fontSize, Engine::UI::TextAnchor alignment,
                        Engine::Color color = Engine::Color::White());
/// A button whose own picture is `sprite` tinted `color`; the picture catches the pointer.
Engine::UI::Button& PictureButton(std::string name, Engine::GameObject& parent, const Placement& placement,
                                  std::string_view sprite, Engine::Color color);
/// A display-only slider 0..1 over `track`: its fill child is a bar picture tinted `color`.
Engine::UI::Slider& BarSlider(std::string name, Engine::GameObject& parent, const Placement& placement,
                              Engine::Color color);

}  // namespace Content::Hud::Widgets
