#include "content/Painter.h"
#include "content/SpriteArt.h"
#include "content/hud/BattleHudBuilder.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudPanels.h"
#include "content/hud/HudWidgets.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_ExpGuage.h"
#include "dunvarra/battle/hud/BattleUI_PlayerHp.h"
#include "dunvarra/ui/LocaleText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Hud {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using namespace Widgets;

namespace {

// Anchor points as fractions of the parent's rectangle, with (0, 0) at its lower left corner.
const Vector2 Middle(0.5f, 0.5f), LowerLeft(0.0f, 0.0f), LowerRight(1.0f, 0.0f);
const Engine::Color ButtonShade = Rgb(0x1c2a4a, 0.85f);

// The view stretches across the panel's width; its size of -40 is relative to that, so the bar is
// 40 units narrower than the panel.
Game::BattleUI_ExpGuage& BuildExpGuage(GameObject& panel) {
    GameObject& view = Node("BattleUI_ExpGuage", panel,
                            {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 14.0f}, {-40.0f, 44.0f}});
    // Trough, fill and label are created in drawing order: the fill covers the trough and the rate
    // text stays readable over both.
    Picture("Trough", view, Fill(), HudArt::BarTrough);
    // Scaled sideways from its left edge by the share of the level.
    Picture("IMG_ExpGuageFill", view, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
            HudArt::BarFill, Rgb(0x3bc9db));
    Label("TMP_Rate", view, Fill(), "", 26.0f, TextAnchor::MiddleCenter);
    auto& gauge = view.AddComponent<Game::BattleUI_ExpGuage>();
    Kelvaro::UI::ViewBinder(gauge)
        .Bind(gauge.IMG_ExpGuageFill, "IMG_ExpGuageFill")
        .Bind(gauge.TMP_Rate, "TMP_Rate");
    return gauge;
}

// The hero's health over the experience gauge, red, with "HP cur / max" on it.
void BuildPlayerHp(GameObject& panel) {
    GameObject& view = Node("BattleUI_PlayerHp", panel,
                            {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {50.0f, 66.0f}, {-140.0f, 40.0f}});
    // Short of the left edge, where the ground stays in view (docs/hud.md).
    Picture("Trough", view, Fill(), HudArt::BarTrough);
    Engine::UI::Image& fill =
        Picture("IMG_HpFill", view, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                HudArt::BarFill, Rgb(0xfa5252));
    Engine::UI::Text& text = Label("TMP_Hp", view, Fill(), "", 26.0f, TextAnchor::MiddleCenter);
    view.AddComponent<Game::BattleUI_PlayerHp>(&fill, &text);
}

// A square button with an icon and a caption under it.
Engine::UI::Button& IconButton(std::string name, GameObject& panel, Vector2 position, std::string_view icon,
                               std::string_view captionKey) {
    Engine::UI::Button& button = PictureButton(
        std::move(name), panel, At(LowerLeft, position, {140.0f, 140.0f}), HudArt::Panel, ButtonShade);
    Picture("Icon", button.GetGameObject(), At(Middle, {0.0f, 14.0f}, {76.0f, 76.0f}), icon);
    Engine::UI::Text& caption =
        Label("Caption", button.GetGameObject(), At(Middle, {0.0f, -46.0f}, {140.0f, 34.0f}), "", 24.0f,
              TextAnchor::MiddleCenter);
    // Keyed captions follow the language; a button without one keeps its caption empty.
    if (!captionKey.empty())
        caption.GetGameObject().AddComponent<Dunvarra::UI::LocaleText>().SetKey(captionKey);
    return button;
}

// The first-run hint of moving: a finger that slides along a track over the middle of the screen
// and what it means. The onboarding guide shows it and moves the finger.
void BuildHandGuide(GameObject& panel) {
    // High over the lane, under the kill counter: clear of the hero, the fight and the HUD.
    GameObject& guide = Node("GO_HandGuide", panel, At({0.5f, 0.0f}, {0.0f, 1185.0f}, {600.0f, 150.0f}));
    Picture("Back", guide, Fill(), HudArt::Panel, Rgb(0x10131c, 0.45f));
    Picture("Track", guide, At(Middle, {0.0f, 26.0f}, {360.0f, 14.0f}), HudArt::BarTrough,
            Rgb(0xffffff, 0.5f));
    Picture("ArrowLeft", guide, At(Middle, {-215.0f, 26.0f}, {48.0f, 48.0f}), SpriteArt::ArrowLeft);
    Picture("ArrowRight", guide, At(Middle, {215.0f, 26.0f}, {48.0f, 48.0f}), SpriteArt::ArrowRight);
    GameObject& finger = Node("Finger", guide, At(Middle, {0.0f, 26.0f}, {76.0f, 76.0f}));
    Picture("Ring", finger, Fill(), SpriteArt::Circle, Rgb(0xffd43b, 0.55f));
    Picture("Tip", finger, At(Middle, {0.0f, 0.0f}, {44.0f, 44.0f}), SpriteArt::Circle, Rgb(0xffffff));
    Label("TMP_Hint", guide, At(Middle, {0.0f, -42.0f}, {580.0f, 50.0f}), LocaleText("HINT_MOVE"), 32.0f,
          TextAnchor::MiddleCenter);
    guide.SetActive(false);
}

// The offer of auto battle, a bubble beside the auto button pointing at it.
void BuildAutoHint(GameObject& panel) {
    // Right of the button and short of the skill buttons.
    GameObject& hint = Node("GO_AutoHint", panel, At(LowerLeft, {430.0f, 250.0f}, {300.0f, 136.0f}));
    Picture("Bubble", hint, Fill(), HudArt::Panel, Rgb(0xf59f00, 0.94f));
    Picture("Arrow", hint, At({0.0f, 0.5f}, {-26.0f, 0.0f}, {52.0f, 52.0f}), SpriteArt::ArrowLeft,
            Rgb(0xf59f00));
    // A sentence in a small bubble: it wraps (a HUD label keeps to one line by default).
    Label("TMP_Hint", hint, At(Middle, {0.0f, 0.0f}, {280.0f, 128.0f}), LocaleText("HINT_AUTO"), 27.0f,
          TextAnchor::MiddleCenter, Rgb(0x1b1b1b))
        .SetHorizontalOverflow(Engine::UI::Text::HorizontalWrapMode::Wrap);
    hint.SetActive(false);
}

}  // namespace

Game::BattleUI_Bottom& BuildBottomPanel(GameObject& safeArea, HudNodes& nodes) {
    GameObject& panel = Node("BattleUI_Bottom", safeArea,
                             {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 760.0f}});
    Game::BattleUI_Bottom::Bindings bindings;
    bindings._expGuage = &BuildExpGuage(panel);
    BuildPlayerHp(panel);

    Engine::UI::Button& autoButton =
        IconButton("BTN_Auto", panel, {170.0f, 250.0f}, HudArt::Auto, "HUD_AUTO");
    // The highlight lies behind the icon, a yellow face over the dark button.
    Engine::UI::Image& highlight =
        Picture("IMG_AutoEnable", autoButton.GetGameObject(), Fill(), HudArt::Panel, Rgb(0xf59f00));
    highlight.GetTransform().SetSiblingIndex(0);

    Engine::UI::Button& upgrade =
        IconButton("BTN_Upgrade", panel, {170.0f, 420.0f}, HudArt::Upgrade, "LEVELUP");
    upgrade.GetGameObject().GetComponentInChildren<Engine::UI::Text>()->GetGameObject().SetName("TMP_Level");
    Picture("IMG_CostItem", upgrade.GetGameObject(), At(Middle, {-40.0f, -92.0f}, {32.0f, 32.0f}),
            SpriteArt::Gold)
        .GetGameObject()
        .SetActive(false);
    Label("TMP_CostAmount", upgrade.GetGameObject(), At(Middle, {10.0f, -92.0f}, {90.0f, 32.0f}), "", 24.0f,
          TextAnchor::MiddleLeft);

    // Over the level-up button: the upgrade panel's summon picks (the scene wires both). The ally
    // column stands to the right of this button stack.
    IconButton("BTN_SummonButton", panel, {170.0f, 590.0f}, SpriteArt::SummonStar, "MENU_SUMMONS");
    BuildHandGuide(panel);
    BuildAutoHint(panel);

    GameObject& skillArea =
        Node("SkillArea", panel, {LowerRight, LowerRight, {1.0f, 0.0f}, {-20.0f, 90.0f}, {520.0f, 480.0f}});
    nodes.skillArea = &skillArea;
    Engine::UI::Button& swap =
        PictureButton("BTN_SwapWeapon", panel, At(LowerRight, {-110.0f, 660.0f}, {130.0f, 130.0f}), "",
                      Engine::Color::White());
    nodes.swapWeaponButton = &swap.GetGameObject();
    // The auto button shows from the first battle on (a new player is offered it once he has
    // moved); the swap button waits for the second stage's second weapon.
    swap.GetGameObject().SetActive(false);

    auto& bottom = panel.AddComponent<Game::BattleUI_Bottom>(bindings);
    Kelvaro::UI::ViewBinder(bottom)
        .Bind(bottom.BTN_Auto, "BTN_Auto")
        .Bind(bottom.BTN_SwapWeapon, "BTN_SwapWeapon")
        .Bind(bottom.BTN_SummonButton, "BTN_SummonButton")
        .Bind(bottom.BTN_Upgrade, "BTN_Upgrade")
        .Bind(bottom.GO_HandGuide, "GO_HandGuide")
        .Bind(bottom.IMG_AutoEnable, "IMG_AutoEnable")
        .Bind(bottom.IMG_CostItem, "IMG_CostItem")
        .Bind(bottom.TMP_Level, "TMP_Level")
        .Bind(bottom.TMP_CostAmount, "TMP_CostAmount");
    return bottom;
}

}  // namespace Content::Hud
