/*
 * Creates the rectangles and basic widgets that the menu views are assembled from. Anchored and
 * Placed make a new child object and fix its geometry; the other helpers mostly add components to
 * an object the caller already has and return the component for further tuning. They build on each
 * other: PanelButton on Panel, LocaleLabel on Label, and FittedScrollPanel on Placed, Panel and
 * VerticalScroll. Sprites are loaded on the spot, so they must be registered beforehand.
 */
#include "content/menus/MenuWidgets.h"

#include "content/SpriteArt.h"
#include "dunvarra/ui/LocaleText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/util/UIFitInParent.h"

namespace Content::Menus::MenuWidgets {

using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;

// Dereferences the lookup unchecked: the object must have a RectTransform, as those made by
// RectTransform::CreateObject do.
RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

GameObject& Anchored(std::string name, GameObject& parent, Vector2 min, Vector2 max, Vector2 insetMin,
                     Vector2 insetMax) {
    GameObject& object = RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(min, max);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin(insetMin);
    // The far inset is negated because an offset counts towards the right and top: an inset of 40
    // puts the edge 40 inside its anchor, while -190 pushes it 190 beyond.
    rect.SetOffsetMax(-insetMax);
    return object;
}

GameObject& Placed(std::string name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject& object = RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    RectTransform& rect = RectOf(object);
    // With both anchors on one point the size delta is the size itself, so the rectangle does not
    // stretch with its parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

Image& Panel(GameObject& object, const Engine::Color& color) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprites::Load(SpriteArt::Frame));
    // Slicing keeps the frame's corners undistorted at any panel size.
    image.SetType(Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

Image& Picture(GameObject& object, std::string_view spritePath, const Engine::Color& color) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprites::Load(spritePath));
    image.SetPreserveAspect(true);
    image.SetColor(color);
    // Lets a press on an icon reach the button's panel behind it; Panel leaves the target on, so
    // decorative panels must switch it off themselves.
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(GameObject& object, float fontSize, TextAnchor alignment, const Engine::Color& color) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

Text& LocaleLabel(GameObject& object, std::string_view localeKey, float fontSize, TextAnchor alignment,
                  const Engine::Color& color) {
    Text& text = Label(object, fontSize, alignment, color);
    // LocaleText goes on the same object as the Text it serves.
    object.AddComponent<Dunvarra::UI::LocaleText>().SetKey(localeKey);
    return text;
}

FittedPanel FittedScrollPanel(GameObject& parent, Vector2 anchor, Vector2 size, const Engine::Color& color,
                              Vector2 margin) {
    GameObject& frame = Placed("Frame", parent, anchor, {0.0f, 0.0f}, size);
    // With the pivot on the anchor and a zero offset, the frame lies against that point: anchor
    // {0.5, 0} stands it on the parent's bottom edge instead of centring it there.
    RectOf(frame).SetPivot(anchor);
    Panel(frame, color);
    auto& fit = frame.AddComponent<Kelvaro::UI::Util::UIFitInParent>();
    fit.SetWantedSize(size);
    fit.SetMargin(margin);
    frame.AddComponent<RectMask2D>();
    // Keeps the full wanted size when the frame shrinks; the difference is what scrolls. Content
    // 1400 tall in a frame shrunk to 1100 leaves 300 units of travel.
    GameObject& content = Placed("Contents", frame, {0.5f, 1.0f}, {0.0f, 0.0f}, size);
    RectOf(content).SetPivot({0.5f, 1.0f});
    VerticalScroll(frame, content);
    return {frame, content};
}

ScrollRect& VerticalScroll(GameObject& viewport, GameObject& content) {
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetViewport(&RectOf(viewport));
    scroll.SetContent(&RectOf(content));
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    return scroll;
}

Button& PanelButton(GameObject& object, const Engine::Color& color) {
    Image& image = Panel(object, color);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace Content::Menus::MenuWidgets
