/*
 * Builds the first scene: an application object and a canvas with the logos, hint picture and
 * progress bar. RegisterLogoController has to run before BuildLoader, because Logo looks the
 * controller up by its path. Small builders each make one part of the canvas and return it, and
 * BuildLoader gathers the parts in Loader::Widgets. The Loader component is added last and takes
 * over the complete set.
 */
#include "content/LoadingScene.h"

#include "content/RectBuilders.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/core/App.h"
#include "kelvaro/core/Loader.h"

namespace Content {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Kelvaro::Core::Loader;
using Kelvaro::Core::LogoInfo;

namespace {
// Sizes and offsets in the builders below are in units of this portrait resolution, which the
// canvas scales to the real screen.
const Vector2 ReferenceResolution{1080.0f, 1920.0f};
const Engine::Color Backdrop{0.07f, 0.07f, 0.09f, 1.0f};

// Turns raycasts off, so a picture does not catch input, and returns the image so that callers can
// go on to set its type, colour or aspect.
Image& Picture(GameObject& object, std::string_view sprite) {
    Image& image = object.AddComponent<Image>();
    image.SetSprite(Engine::UI::Sprites::Load(sprite));
    image.SetRaycastTarget(false);
    return image;
}

LogoInfo Logo(std::string name, GameObject& parent, Vector2 offset, Vector2 size, std::string_view sprite) {
    GameObject& object = CentredRect(std::move(name), parent, offset, size);
    LogoInfo logo;
    // The picture and the animator go on the same object, and LogoInfo carries both to the loader.
    // The three logos load their controller from the same path.
    logo._mainLogo = Picture(object, sprite);
    logo._animator =
        object.AddComponent<Engine::Animator>(Engine::RuntimeAnimatorController::Load(LogoControllerPath));
    return logo;
}

// The loader shows one logo set at start-up and switches to the other if a partner is set.
enum class AtStart : unsigned char { Shown, Hidden };

GameObject& LogoSet(std::string name, GameObject& canvas, AtStart atStart) {
    const bool shown = atStart == AtStart::Shown;
    GameObject& set = StretchedRect(std::move(name), canvas);
    // A hidden set is both transparent and inactive, so showing it later takes an active object as
    // well as a raised alpha.
    set.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(shown ? 1.0f : 0.0f);
    set.SetActive(shown);
    return set;
}

Kelvaro::Core::LogoKelvaroOnly KelvaroOnlySet(GameObject& canvas) {
    GameObject& set = LogoSet("LogoKelvaroOnly", canvas, AtStart::Shown);
    // The canvas group fetched here is the one LogoSet has just added, which lets the whole set
    // fade as one.
    return {set.GetComponent<Engine::UI::CanvasGroup>(),
            Logo("Kelvaro", set, {0.0f, 0.0f}, {640.0f, 240.0f}, KelvaroLogoSprite)};
}

Kelvaro::Core::LogoWithPartner WithPartnerSet(GameObject& canvas) {
    GameObject& set = LogoSet("LogoWithPartner", canvas, AtStart::Hidden);
    // The centres lie 220 - (-180) = 400 units apart, so two pictures 195 high leave a gap of 205
    // between them.
    LogoInfo kelvaro = Logo("Kelvaro", set, {0.0f, 220.0f}, {520.0f, 195.0f}, KelvaroLogoSprite);
    LogoInfo partner = Logo("Partner", set, {0.0f, -180.0f}, {520.0f, 195.0f}, PartnerLogoSprite);
    // The partner's picture also shows as a faint reflection under the main one.
    GameObject& reflection =
        CentredRect("Reflection", partner._mainLogo->GetGameObject(), {0.0f, -200.0f}, {520.0f, 195.0f});
    // As a child of the partner's logo, the reflection moves along with it. An offset of 200 under
    // a picture 195 high leaves 5 units between the two.
    Image& reflected = Picture(reflection, PartnerLogoSprite);
    reflected.SetColor({1.0f, 1.0f, 1.0f, 0.25f});
    // Listed as a sub-logo so that the loader can reach the reflection together with the main
    // picture.
    partner._subLogos.emplace_back(reflected);
    return {set.GetComponent<Engine::UI::CanvasGroup>(), std::move(kelvaro), std::move(partner)};
}

Engine::Ref<Image> Hint(GameObject& canvas) {
    GameObject& object = CentredRect("LoadingMessage", canvas, {0.0f, -520.0f}, {900.0f, 360.0f});
    Image& image = Picture(object, {});
    // Hint pictures of other proportions fit inside the 900 by 360 frame without being distorted.
    image.SetPreserveAspect(true);
    object.SetActive(false);
    return image;
}

// The bar is hidden until the logos have faded; the gauge grows from its left edge.
GameObject& Bar(GameObject& canvas, Engine::Ref<RectTransform>& gauge) {
    GameObject& bar = CentredRect("Bar", canvas, {0.0f, -800.0f}, {840.0f, 56.0f});
    Picture(bar, GaugeFrameSprite).SetType(Image::Type::Sliced);
    GameObject& fill = RectTransform::CreateObject("LoadingGauge", &bar.GetTransform());
    RectTransform& rect = *fill.GetComponent<RectTransform>();
    // Anchor and pivot both lie at the middle of the left edge, so a change of width moves only
    // the right end of the gauge.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    // The full gauge leaves an even border inside the frame: 12 + 816 = 828 of 840 leaves 12 on
    // the right, and (56 - 36) / 2 = 10 above and below.
    rect.SetSizeDelta({816.0f, 36.0f});
    rect.SetAnchoredPosition({12.0f, 0.0f});
    Picture(fill, GaugeFillSprite).SetType(Image::Type::Sliced);
    // The gauge goes out through the parameter because the return value is already taken by the
    // bar.
    gauge = rect;
    bar.SetActive(false);
    return bar;
}

void BuildLoader() {
    GameObject& root = RectTransform::CreateObject("Loader");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetUiScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(ReferenceResolution);
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortingOrder(100);
    StretchedRect("Backdrop", root).AddComponent<Image>().SetColor(Backdrop);

    Loader::Widgets widgets;
    widgets._logoKelvaroOnly = KelvaroOnlySet(root);
    widgets._logoWithParnter = WithPartnerSet(root);
    widgets._loadingMessage = Hint(root);
    // The sprites keep the order of HintSprites, so an index into this list matches one into that
    // array.
    for (std::string_view hint : HintSprites)
        widgets._loadingMessageSprites.push_back(Engine::UI::Sprites::Load(hint));
    // Fills two fields in one call: the bar by assignment and the gauge through the reference
    // passed in.
    widgets._bar = Bar(root, widgets._loadingGauge);
    // Widgets are moved into the component, so a new one has to be built and stored before this
    // line.
    root.AddComponent<Loader>(std::move(widgets));
}
}  // namespace

void RegisterLogoController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    // The clip has to carry the name that the "Logo" state below refers to, and LogoSeconds sets
    // its length.
    controller->AddClip(Engine::AnimationClip{"Logo", LogoSeconds, false, {}});
    // The logo stands still until the loader plays it.
    controller->AddState(layer, "Idle", "");
    controller->AddState(layer, "Logo", "Logo");
    Engine::RuntimeAnimatorController::Register(std::string(LogoControllerPath), controller);
}

void BuildLoadingScene() {
    // Without this first, the logos would ask for a controller path that nothing in this scene has
    // registered yet.
    RegisterLogoController();
    GameObject::Create("App").AddComponent<Kelvaro::Core::App>();
    BuildLoader();
}

}  // namespace Content
