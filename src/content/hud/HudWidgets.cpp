/*
 * Creates the HUD's rectangles, pictures, labels, buttons and bars from a name, a parent and a
 * Placement. Each of these builders ends up in Node, which makes the object and places it, and
 * then adds its own components on top. The references returned point to components on the new
 * object, so callers can go on adjusting them.
 */
#include "content/hud/HudWidgets.h"

#include <utility>

#include "content/hud/HudArt.h"
#include "dunvarra/ui/LocaleText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Content::Hud::Widgets {

using Engine::GameObject;
using Engine::UI::RectTransform;

// The separate type selects the Label overload that translates. It only borrows the key's
// characters, so they must live until that Label call is done.
Keyed LocaleText(std::string_view key) {
    return {key};
}

// Both anchors are the same point, so `size` is the real size. At({0.5, 1}, {0, -90}, {700, 120})
// reaches from 30 to 150 units below the parent's upper edge.
Placement At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// The anchors sit on opposite corners and the size is the difference from them, so zero follows
// the parent at any size.
Placement Fill() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

GameObject& Node(std::string name, GameObject& parent, const Placement& placement) {
    GameObject& object = RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    // Dereferenced without a check: this relies on RectTransform::CreateObject having put the
    // component on the object.
    RectTransform& rect = *object.GetComponent<RectTransform>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return object;
}

namespace {
// A sprite that isn't found still leaves a tinted image. The border has to be read before `found`
// is moved into the image.
void SetPicture(Engine::UI::Image& image, std::string_view sprite, Engine::Color color) {
    if (!sprite.empty()) {
        auto found = Engine::UI::Sprites::Load(sprite);
        if (found && found->border != Engine::Vector4(0.0f)) image.SetType(Engine::UI::Image::Type::Sliced);
        image.SetSprite(std::move(found));
    }
    image.SetColor(color);
}
}  // namespace

Engine::UI::Image& Picture(std::string name, GameObject& parent, const Placement& placement,
                           std::string_view sprite, Engine::Color color) {
    auto& image = Node(std::move(name), parent, placement).AddComponent<Engine::UI::Image>();
    SetPicture(image, sprite, color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::UI::Image& FilledBar(std::string name, GameObject& parent, const Placement& placement,
                             std::string_view sprite, Engine::Color color) {
    Engine::UI::Image& image = Picture(std::move(name), parent, placement, sprite, color);
    // Must follow Picture, which may have chosen the sliced type for a sprite with borders; fill
    // settings need the filled type.
    image.SetType(Engine::UI::Image::Type::Filled);
    image.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    image.SetFillOrigin(Engine::UI::Image::OriginHorizontal::Left);
    image.SetFillAmount(1.0f);
    return image;
}

Engine::UI::Text& Label(std::string name, GameObject& parent, const Placement& placement, std::string text,
                        float fontSize, Engine::UI::TextAnchor alignment, Engine::Color color) {
    auto& label = Node(std::move(name), parent, placement).AddComponent<Engine::UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetHorizontalOverflow(Engine::UI::Text::HorizontalWrapMode::Overflow);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Engine::UI::Text& Label(std::string name, GameObject& parent, const Placement& placement, Keyed text,
                        float fontSize, Engine::UI::TextAnchor alignment, Engine::Color color) {
    // The empty literal converts to std::string and not to Keyed, so this calls the overload above
    // and doesn't recurse. The text itself comes from the LocaleText component.
    Engine::UI::Text& label = Label(std::move(name), parent, placement, "", fontSize, alignment, color);
    label.GetGameObject().AddComponent<Dunvarra::UI::LocaleText>().SetKey(text.key);
    return label;
}

Engine::UI::Button& PictureButton(std::string name, GameObject& parent, const Placement& placement,
                                  std::string_view sprite, Engine::Color color) {
    // Doesn't go through Picture, because that would switch off the raycast target the button
    // needs.
    GameObject& object = Node(std::move(name), parent, placement);
    auto& image = object.AddComponent<Engine::UI::Image>();
    SetPicture(image, sprite, color);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Engine::UI::Slider& BarSlider(std::string name, GameObject& parent, const Placement& placement,
                              Engine::Color color) {
    GameObject& object = Node(std::move(name), parent, placement);
    Picture("Trough", object, Fill(), HudArt::BarTrough);
    // The fill sits in an area as large as the track, so a value of 1 covers the whole trough.
    GameObject& area = Node("FillArea", object, Fill());
    Engine::UI::Image& fill = Picture("Fill", area, Fill(), HudArt::BarFill, color);
    auto& slider = object.AddComponent<Engine::UI::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    // Set after the range, and without notifying, so building a bar raises no value change.
    slider.SetValueWithoutNotify(1.0f);
    return slider;
}

}  // namespace Content::Hud::Widgets
