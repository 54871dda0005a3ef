/*
 * Builds the guide's arrows on a layer across the safe area, gathers the objects it points at or
 * shows, and binds them all to one guide component. Targets come from the menu layer, the card
 * pages and the battle HUD, so those must be built first. The guide is kept in a static reference
 * for later lookup, and the tutorial's progress can also be marked finished without it.
 */
#include "content/menus/OnBoardingView.h"

#include <string>

#include "content/SpriteArt.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/MenuLayer.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/ui/OnBoardingGuide.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::Menus::OnBoardingView {

namespace {
using Engine::GameObject;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr Engine::Color ArrowColour{1.0f, 0.83f, 0.23f, 1.0f};

// Empty until Build stores the guide; Guide() returns what it holds.
Engine::Ref<Dunvarra::UI::OnBoardingGuide>& GuideRef() {
    static Engine::Ref<Dunvarra::UI::OnBoardingGuide> guide;
    return guide;
}

// A bobbing arrow pointing down at its target, with what to do written over it.
RectTransform& BuildArrow(GameObject& layer, const char* name, const char* hintKey) {
    GameObject& arrow = Placed(name, layer, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    // The pivot is the middle of the bottom edge, so positioning the arrow puts its lower end, not
    // its centre, on the given point.
    RectOf(arrow).SetPivot({0.5f, 0.0f});
    // Created before the icon so that it draws behind it, shifted 4 units right and down.
    Picture(Placed("Shadow", arrow, {0.5f, 0.5f}, {4.0f, -4.0f}, {110.0f, 110.0f}), SpriteArt::ArrowDown,
            {0.0f, 0.0f, 0.0f, 0.45f})
        .SetRaycastTarget(false);
    Picture(Placed("Icon", arrow, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}), SpriteArt::ArrowDown,
            ArrowColour)
        .SetRaycastTarget(false);
    // Centred 48 above the arrow's top and 76 tall, so its lower edge clears the arrow by 10
    // units. BubbleOf finds it by this name.
    GameObject& bubble = Placed("Bubble", arrow, {0.5f, 1.0f}, {0.0f, 48.0f}, {520.0f, 76.0f});
    Panel(bubble, {0.06f, 0.07f, 0.12f, 0.88f}).SetRaycastTarget(false);
    // One line, shrunk when a language's words are longer than the bubble is wide.
    LocaleLabel(Anchored("TMP_Hint", bubble, {0.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 0.0f}, {12.0f, 0.0f}),
                hintKey, 32.0f, TextAnchor::MiddleCenter, ArrowColour)
        .SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    // Arrows start hidden, hint and shadow included, since those are children.
    arrow.SetActive(false);
    return RectOf(arrow);
}
// Gives null when the arrow has no child of that name or the child has no RectTransform.
RectTransform* BubbleOf(RectTransform& arrow) {
    Engine::Transform* bubble = arrow.GetTransform().Find("Bubble");
    return bubble != nullptr ? bubble->GetGameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

// Call after MenuLayer::Build: the safe root is null before that and is dereferenced here without
// a check.
Dunvarra::UI::OnBoardingGuide& Build(Dunvarra::Battle::BattleUIMain& hud) {
    GameObject& safe = *MenuLayer::SafeRoot();
    // Over the pages, the popups and the toasts: an arrow may point at a popup's button.
    GameObject& layer = Anchored("OnBoarding", safe, {0.0f, 0.0f}, {1.0f, 1.0f});
    layer.GetTransform().SetAsLastSibling();
    Dunvarra::UI::OnBoardingGuide::Parts parts;
    parts.upgradeArrow = &BuildArrow(layer, "GO_TutoArrow_Upgrade", "HINT_UPGRADE");
    parts.summonArrow = &BuildArrow(layer, "GO_TutoArrow_Summon", "HINT_SUMMON");
    parts.upgradeBubble = BubbleOf(*parts.upgradeArrow);
    parts.summonBubble = BubbleOf(*parts.summonArrow);
    parts.summonDetail = CardPagesView::SummonDetail();
    // The HUD parts are optional: without a bottom bar, hand guide, finger or auto hint, the
    // matching field is simply not assigned. The finger and the hint are found by child name, so
    // renaming those objects drops them from the guide without an error.
    if (Dunvarra::Battle::BattleUI_Bottom* bottom = hud.BottomUI()) {
        parts.handGuide = bottom->GO_HandGuide;
        if (Engine::Transform* finger =
                parts.handGuide != nullptr ? parts.handGuide->GetTransform().Find("Finger") : nullptr)
            parts.handFinger = finger->GetGameObject().GetComponent<RectTransform>();
        if (Engine::Transform* hint = bottom->GetTransform().Find("GO_AutoHint"))
            parts.autoHint = &hint->GetGameObject();
    }
    auto& guide = layer.AddComponent<Dunvarra::UI::OnBoardingGuide>();
    guide.Bind(parts);
    GuideRef() = &guide;
    return guide;
}

// Writes two stores, because the progress value lives in the battle user data while the auto-tried
// and summon-equipped flags are separate preferences. It does not touch a guide that is already
// built, nor does it need one.
void MarkAllDone() {
    Dunvarra::Common::UserData::Battle().SetOnBoardingProgress(
        static_cast<int>(Dunvarra::Common::UserData_Battle::E_OnBoardingProgress::SummonTuto_Cleared));
    Engine::Prefs::SetInt(Dunvarra::UI::OnBoardingGuide::AutoTriedKey, 1);
    Engine::Prefs::SetInt(Dunvarra::UI::OnBoardingGuide::SummonEquippedKey, 1);
}

Dunvarra::UI::OnBoardingGuide* Guide() {
    return GuideRef().Get();
}

}  // namespace Content::Menus::OnBoardingView
