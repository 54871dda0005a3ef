#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Content::Menus {

/// Small builders of the menu layer's widgets, in reference units (1080 x 1920).
namespace MenuWidgets {

/// The object's rectangle.
Engine::UI::RectTransform& RectOf(Engine::GameObject& object);

/// A rectangle under `parent` between the anchors `min` and `max`, inset by `insetMin` and
/// `insetMax` (offsets from the anchors; positive insets shrink it).
Engine::GameObject& Anchored(std::string name, Engine::GameObject& parent, Engine::Vector2 min,
                             Engine::Vector2 max, Engine::Vector2 insetMin = {0.0f, 0.0f},
                             Engine::Vector2 insetMax = {0.0f, 0.0f});
/// A rectangle of `size` centred `offset` from the point `anchor` of its parent.
Engine::GameObject& Placed(std::string name, Engine::GameObject& parent, Engine::Vector2 anchor,
                           Engine::Vector2 offset, Engine::Vector2 size);

/// A tinted sliced panel over the object.
Engine::UI::Image& Panel(Engine::GameObject& object, const Engine::Color& color);
/// An image of the sprite at `spritePath` over the object, keeping the picture's proportions.
Engine::UI::Image& Picture(Engine::GameObject& object, std::string_view spritePath,
                           const Engine::Color& color = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
/// A label over the object (not a raycast target, so it never takes a press from its button).
Engine::UI::Text& Label(Engine::GameObject& object, float fontSize, Engine::UI::TextAnchor alignment,
                        const Engine::Color& color = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
/// A label that follows the chosen language: the text of `localeKey`.
Engine::UI::Text& LocaleLabel(Engine::GameObject& object, std::string_view localeKey, float fontSize,
                              Engine::UI::TextAnchor alignment,
                              const Engine::Color& color = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
/// A clamped up-and-down scroll of `content` inside `viewport`.
Engine::UI::ScrollRect& VerticalScroll(Engine::GameObject& viewport, Engine::GameObject& content);

/// A panel that fits the window: a frame of `size` at the point `anchor` of `parent` that shrinks
/// to fit the parent (keeping `margin` free), a mask and a vertical scroll over it, and under it
/// the content, always `size` units and hung from the frame's top. Build the popup's widgets
/// under `content`; put what must stay in view (the close button) under the returned frame.
struct FittedPanel {
    Engine::GameObject& frame;
    Engine::GameObject& content;
};
FittedPanel FittedScrollPanel(Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                              const Engine::Color& color, Engine::Vector2 margin = {24.0f, 24.0f});

/// A button whose sliced panel is its target graphic.
Engine::UI::Button& PanelButton(Engine::GameObject& object, const Engine::Color& color);

// The menu layer's colours.
inline constexpr Engine::Color PanelColor{0.11f, 0.13f, 0.20f, 0.94f};
inline constexpr Engine::Color SlotColor{0.20f, 0.24f, 0.34f, 1.0f};
inline constexpr Engine::Color BarColor{0.08f, 0.10f, 0.16f, 0.96f};
inline constexpr Engine::Color MenuButtonColor{0.26f, 0.32f, 0.46f, 1.0f};
inline constexpr Engine::Color BuyButtonColor{0.18f, 0.62f, 0.30f, 1.0f};
inline constexpr Engine::Color CloseColor{0.86f, 0.26f, 0.24f, 1.0f};
inline constexpr Engine::Color PillColor{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Engine::Color HeadingColor{1.0f, 0.85f, 0.36f, 1.0f};

}  // namespace MenuWidgets

}  // namespace Content::Menus
