/*
 * Builds the HUD's ally column and the two labels that follow the player. BuildSlot makes a single
 * slot, but it is only handed over as a template, so slots appear when that template is
 * instantiated under a parent. BuildAllySlots registers the template first, then makes the column,
 * whose layout group stacks the slots placed in it, and returns the container component.
 * BuildFollowLabels is independent of both and hands its parts back in a FollowLabels struct.
 */
#include "content/Painter.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudNumbersBuilder.h"
#include "content/hud/HudPanels.h"
#include "content/hud/HudWidgets.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlot.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlotContainer.h"
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"
#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kelvaro/statics/Locale.h"
#include "kelvaro/ui/util/UIOrientationPlacement.h"

namespace Content::Hud {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using namespace Widgets;

namespace {
const Vector2 Middle(0.5f, 0.5f);
constexpr Vector2 SlotSize{120.0f, 150.0f};

// Children are added from back to front, as later siblings draw over earlier ones: button face,
// icon, cool-down shade, health bar, cover. The component goes on last because it takes the
// finished bindings.
GameObject& BuildSlot(Engine::Transform* parent) {
    GameObject& slot = Engine::UI::RectTransform::CreateObject("BattleUI_AllyStatusSlot", parent);
    slot.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(SlotSize);
    Game::BattleUI_AllyStatusSlot::Bindings bindings;
    bindings._btn = &PictureButton("_btn", slot, Fill(), HudArt::Panel, Rgb(0x1864ab, 0.85f));
    bindings._icon = &Picture("_icon", slot, At(Middle, {0.0f, 12.0f}, {100.0f, 100.0f}), "");
    // Same offset and size as the icon, so the shade covers exactly the picture.
    bindings._coolTimeGuage = &FilledBar("_coolTimeGuage", slot, At(Middle, {0.0f, 12.0f}, {100.0f, 100.0f}),
                                         "", Rgb(0x000000, 0.45f));
    // The shade changes along its height, and an amount of 0 starts the slot without one.
    bindings._coolTimeGuage->SetFillMethod(Engine::UI::Image::FillMethod::Vertical);
    bindings._coolTimeGuage->SetFillAmount(0.0f);
    GameObject& barPlace = Node("HpBarPlace", slot, At(Middle, {0.0f, -56.0f}, {100.0f, 20.0f}));
    bindings._hpBar = &BuildSlotHpBar(barPlace.GetTransform());
    // Added after the health bar so that it dims the whole slot, bar included; it starts hidden.
    bindings._blackCover = &Picture("_blackCover", slot, Fill(), HudArt::Panel, Rgb(0x000000, 0.65f));
    bindings._blackCover->GetGameObject().SetActive(false);
    slot.AddComponent<Game::BattleUI_AllyStatusSlot>(bindings);
    return slot;
}
}  // namespace

void RegisterAllySlotTemplate() {
    Engine::Templates::Register(Game::BattleUI_AllyStatusSlot::TemplatePath, BuildSlot);
}

Game::BattleUI_AllyStatusSlotContainer& BuildAllySlots(GameObject& safeArea) {
    RegisterAllySlotTemplate();
    // Beside the level-up and auto buttons (they end 240 units from the left), so six slots
    // never cover them.
    GameObject& column = Node("BattleUI_AllyStatusSlotContainer", safeArea,
                              {{0.0f, 1.0f},
                               {0.0f, 1.0f},
                               {0.0f, 1.0f},
                               {270.0f, -420.0f},
                               {SlotSize.x, 6.0f * (SlotSize.y + 14.0f)}});
    auto& layout = column.AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The same 14 as in the column's height: 6 x (150 + 14) = 984, of which six slots and their
    // five gaps take 970. Change both together.
    layout.SetSpacing(14.0f);
    layout.SetChildAlignment(TextAnchor::UpperLeft);
    // With control and expansion off, the group only places the slots and each keeps the 120 x 150
    // set in BuildSlot.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // A landscape band between the menu bars is too low for the column under the stage banner:
    // it hangs from the band's top beside the level-up and auto buttons, a little smaller.
    column.AddComponent<Kelvaro::UI::Util::UIOrientationPlacement>().SetLandscape(
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {270.0f, -10.0f}, 0.7f});
    return column.AddComponent<Game::BattleUI_AllyStatusSlotContainer>();
}

// The labels are children of `layer`, while both follow components are given the rectangle of
// `root`, which therefore needs a RectTransform.
FollowLabels BuildFollowLabels(GameObject& layer, GameObject& root) {
    auto* rootRect = root.GetComponent<Engine::UI::RectTransform>();
    FollowLabels labels;
    // Hung by their lower edge, so they stand on the point over the head.
    const Placement label{Middle, Middle, {0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, 48.0f}};
    GameObject& current = Node("CurLevelFx", layer, label);
    Picture("Back", current, Fill(), HudArt::Panel, Rgb(0x10131c, 0.6f));
    labels.levelText = &Label("TMP_levelUp_CurLevel", current, Fill(), "", 28.0f, TextAnchor::MiddleCenter);
    labels.curLevel = &current.AddComponent<Game::BattleUI_FollowPlayer>(rootRect);

    GameObject& levelUp = Node("LevelUpFx", layer, label);
    // A missing record gives null, and the label then falls back to the fixed text, which already
    // has its exclamation mark.
    const auto* locale = Dunvarra::Common::LocalDataManager::GetLocaleText("LEVELUP");
    Engine::UI::Text& text = Label("Text", levelUp, At({0.5f, 1.0f}, {0.0f, 30.0f}, {320.0f, 60.0f}),
                                   locale != nullptr ? locale->en + "!" : "Level Up!", 44.0f,
                                   TextAnchor::MiddleCenter, Rgb(0xffd43b));
    text.SetFontStyle(Engine::UI::Text::FontStyle::Bold);
    labels.levelUp = &levelUp.AddComponent<Game::BattleUI_FollowPlayer>(rootRect);
    return labels;
}

}  // namespace Content::Hud
