/*
 * Builds the toast object and registers its builder as a template. The row layout measures icon
 * and text, the size fitter shrinks or grows the pill to them, and an animator state supplies the
 * time that StateCurveLook turns into the pop and the fade.
 */
#include "content/menus/ToastView.h"

#include <string>

#include "content/SpriteArt.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/StateCurveLook.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/ui/ToastPopup.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::Menus::ToastView {

namespace {
using Engine::GameObject;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr float IconSide = 60.0f;

GameObject& BuildToast(Engine::Transform* parent) {
    GameObject& toast = RectTransform::CreateObject("Toast_Popup", parent);
    RectOf(toast).SetSizeDelta({600.0f, 100.0f});
    Panel(toast, {0.05f, 0.06f, 0.10f, 0.88f}).SetRaycastTarget(false);
    auto& row = toast.AddComponent<HorizontalLayoutGroup>();
    row.SetPadding(RectOffset{32, 36, 18, 18});
    row.SetSpacing(14.0f);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion, icon and text keep their own sizes and stay together in the
    // middle.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& fitter = toast.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    GameObject& icon = RectTransform::CreateObject("IMG_Item", &toast.GetTransform());
    auto& iconImage = Picture(icon, SpriteArt::Gold);
    // The layout takes the icon's size from here, not from the picture; with 18 of padding above
    // and below, it asks for a height of 96.
    auto& iconSize = icon.AddComponent<LayoutElement>();
    iconSize.SetPreferredWidth(IconSide);
    iconSize.SetPreferredHeight(IconSide);
    GameObject& text = RectTransform::CreateObject("TMP_Content", &toast.GetTransform());
    auto& content = Label(text, 40.0f, TextAnchor::MiddleCenter);
    content.SetSupportRichText(true);

    // The "Toast_Popup" clip: the toast pops up a little past its size, settles, and fades out
    // over the end of its 1.5 s.
    toast.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    auto& anim = toast.AddComponent<Engine::Animator>();
    // The controller and the look must share this name, or the look would stay at rest while the
    // state plays.
    const std::string state(Dunvarra::UI::ToastPopup::AnimState);
    anim.SetController(StateCurveLook::Controller(state, Dunvarra::UI::ToastPopup::ShowSeconds));
    // Keys are fractions of the clip. Over 1.5 s the scale peaks at 1.08 after 0.09 s and settles
    // at 0.18 s; the alpha is full from 0.075 s and starts to fall at 1.275 s.
    toast.AddComponent<StateCurveLook>(
        state, Engine::AnimationCurve({{0.0f, 0.6f}, {0.06f, 1.08f}, {0.12f, 1.0f}, {1.0f, 1.0f}}),
        Engine::AnimationCurve({{0.0f, 0.0f}, {0.05f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}}));

    auto& popup = toast.AddComponent<Dunvarra::UI::ToastPopup>();
    popup.Bind(&anim, &content, &iconImage, &row);
    return toast;
}
}  // namespace

void RegisterTemplate() {
    // Passes the builder function itself, under the path that BattleManager names, so both sides
    // share one key.
    Engine::Templates::Register(std::string(Dunvarra::Battle::BattleManager::ToastPopupPath), BuildToast);
}

}  // namespace Content::Menus::ToastView
