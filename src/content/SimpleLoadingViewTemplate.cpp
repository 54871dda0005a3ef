/*
 * Builds the object tree of the loading overlay and registers the function that does so as a
 * template. The root carries the canvas, and two stretched children hold the full and the partial
 * overlay. References to their parts are gathered in a Widgets value, which the view component
 * receives when it is added.
 */
#include "content/SimpleLoadingViewTemplate.h"

#include "content/RectBuilders.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kelvaro/util/SimpleLoading.h"
#include "kelvaro/util/SimpleLoadingView.h"

namespace Content {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

namespace {
// Above the loading screen (100) and every game canvas.
constexpr int OverlaySortingOrder = 30000;

// A picture in the middle of its parent that keeps its proportions within `size` and lets touches
// pass through.
Image& Centred(std::string name, GameObject& parent, Vector2 size) {
    Image& image = CentredRect(std::move(name), parent, Vector2(0.0f), size).AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

GameObject& BuildView(Engine::Transform* parent) {
    GameObject& root = RectTransform::CreateObject("SimpleLoadingView", parent);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetUiScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    // Halfway between the two, so width and height weigh equally in the scale.
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortingOrder(OverlaySortingOrder);

    Kelvaro::Util::SimpleLoadingView::Widgets widgets;
    GameObject& full = StretchedRect("FullOfScreen", root);
    widgets._fullOfScreen = full.AddComponent<Engine::UI::CanvasGroup>();
    widgets._fullDim = full.AddComponent<Image>();  // the dim takes the touches below it
    // A child of the object with the group, so it fades together with the dim.
    widgets._thumbnail = Centred("Thumbnail", full, {720.0f, 720.0f});
    GameObject& parts = StretchedRect("PartsOfScreen", root);
    widgets._partsOfScreen = parts;
    widgets._partsDim = parts.AddComponent<Image>();
    widgets._loadingIcon = Centred("LoadingIcon", parts, {160.0f, 160.0f});
    // Added last, because it takes over the filled set; `widgets` must not be read after the move.
    root.AddComponent<Kelvaro::Util::SimpleLoadingView>(std::move(widgets));
    return root;
}
}  // namespace

void RegisterSimpleLoadingViewTemplate() {
    Engine::Templates::Register(std::string(Kelvaro::Util::SimpleLoading::ViewTemplate), BuildView);
}

}  // namespace Content
