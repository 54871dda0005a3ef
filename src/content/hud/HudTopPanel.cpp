/*
 * Builds the upper part of the battle HUD as a tree of nodes and connects it to the components
 * that drive it. BuildTopPanel creates the panel, has BuildStageProgress and BuildBossHpBar fill
 * in two blocks, and makes the power counter and the stage banner itself. It collects pointers to
 * the pieces in a Bindings value and adds BattleUI_Top last. Each of the two helper blocks creates
 * its children before its component, then lets ViewBinder match fields to children by node name,
 * so a renamed node needs the same change in its Bind call.
 */
#include <string>

#include "content/Painter.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudIntroLook.h"
#include "content/hud/HudPanels.h"
#include "content/hud/HudShowHideLook.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/TextShadow.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/NumberExplainTap.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Hud {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using namespace Widgets;

namespace {

// Anchor points as fractions of the parent, with y growing upwards. Top is the middle of the upper
// edge, so whatever hangs below it has a negative y offset.
const Vector2 Top(0.5f, 1.0f), Middle(0.5f, 0.5f);
const Engine::Color PanelShade = Rgb(0x10131c, 0.72f);
const Engine::Color CaptionColor = Rgb(0xf8f9fa);

// Captions stand on the lane itself, whose ground is bright green or sand: a hard dark shadow
// under the glyphs keeps them readable there as over a unit's shadow.
void Shadowed(Engine::UI::Text& caption) {
    // Each call adds another TextShadow, and that effect doubles the text's vertices and indices,
    // so call this once per label.
    caption.GetGameObject().AddComponent<TextShadow>(Vector2(2.0f, -2.0f),
                                                     Engine::Color{0.0f, 0.0f, 0.0f, 0.85f});
}

// Builds the stage track with its marker and target badge, then the enemy counter below it. The
// returned component sits on the view node, above everything it binds.
Game::BattleUI_StageProgress& BuildStageProgress(GameObject& panel) {
    GameObject& view = Node("BattleUI_StageProgress", panel, At(Top, {0.0f, -90.0f}, {700.0f, 120.0f}));
    Engine::UI::Slider& track =
        BarSlider("RTF_BGFrame", view, At(Middle, {-30.0f, -10.0f}, {560.0f, 30.0f}), Rgb(0x94d82d));
    // The marker is a child of the track and hangs from its left end. Its pivot lies at 0.15 of
    // the height, 12.6 of 84 units above the lower edge, so the pin stands mostly above the
    // track's middle line.
    GameObject& marker = Node("RTF_PlayerMarker", track.GetGameObject(),
                              {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.15f}, {0.0f, 0.0f}, {84.0f, 84.0f}});
    Picture("Pin", marker, Fill(), HudArt::Marker);
    Label("TMP_StageNum_Player", marker, At({0.5f, 0.6f}, {0.0f, 0.0f}, {70.0f, 40.0f}), "1", 30.0f,
          TextAnchor::MiddleCenter);
    // The track is 560 wide around x -30 and so ends at 250. The badge is 96 wide around 295 and
    // starts at 247, which laps it 3 units over the track's end.
    GameObject& goal = Picture("TargetBadge", view, At(Middle, {295.0f, -10.0f}, {96.0f, 64.0f}),
                               HudArt::Panel, Rgb(0xc92a2a))
                           .GetGameObject();
    Label("TMP_StageNum_Target", goal, Fill(), "10", 32.0f, TextAnchor::MiddleCenter);
    // What the track's two numbers are: the stage now and the next boss stage.
    Shadowed(Label("Caption_Stage", view, At(Middle, {-300.0f, -46.0f}, {160.0f, 30.0f}),
                   LocaleText("HUD_STAGE"), 24.0f, TextAnchor::MiddleLeft, CaptionColor));
    Shadowed(Label("Caption_Target", view, At(Middle, {295.0f, 36.0f}, {180.0f, 30.0f}),
                   LocaleText("HUD_NEXT_BOSS"), 24.0f, TextAnchor::MiddleCenter, Rgb(0xffe3e3)));

    // The counter hangs under the track.
    GameObject& counter = Node("RemainEnemyCount", view, At(Top, {0.0f, -170.0f}, {340.0f, 72.0f}));
    // The canvas group, the animator and HudShowHideLook belong on this one object: the look reads
    // the animator's state and applies it to the group, which fades the whole counter with its
    // children.
    counter.AddComponent<Engine::UI::CanvasGroup>();
    auto& animator = counter.AddComponent<Engine::Animator>(HudShowHideLook::Controller());
    counter.AddComponent<HudShowHideLook>();
    Picture("Back", counter, Fill(), HudArt::Panel, PanelShade);
    Picture("Skull", counter, At(Middle, {-135.0f, 0.0f}, {52.0f, 52.0f}), HudArt::Skull);
    Picture("Trough", counter, At(Middle, {-10.0f, 0.0f}, {180.0f, 28.0f}), HudArt::BarTrough);
    // Same rectangle as the trough created just before it, so the trough shows wherever the fill
    // amount leaves the bar empty.
    FilledBar("IMG_KillProgressGuage", counter, At(Middle, {-10.0f, 0.0f}, {180.0f, 28.0f}), HudArt::BarFill,
              Rgb(0xff6b6b));
    Label("TMP_KillProgressText", counter, At(Middle, {128.0f, 0.0f}, {80.0f, 56.0f}), "0", 34.0f,
          TextAnchor::MiddleCenter);
    Shadowed(Label("Caption", counter, At(Middle, {0.0f, -52.0f}, {340.0f, 30.0f}),
                   LocaleText("HUD_ENEMIES_LEFT"), 24.0f, TextAnchor::MiddleCenter, CaptionColor));

    // The animator and the slider are passed in directly; the remaining pieces are found by name
    // below.
    auto& progress = view.AddComponent<Game::BattleUI_StageProgress>(&animator, &track);
    Kelvaro::UI::ViewBinder(progress)
        .Bind(progress.IMG_KillProgressGuage, "IMG_KillProgressGuage")
        .Bind(progress.RTF_BGFrame, "RTF_BGFrame")
        .Bind(progress.RTF_PlayerMarker, "RTF_PlayerMarker")
        .Bind(progress.TMP_StageNum_Target, "TMP_StageNum_Target")
        .Bind(progress.TMP_KillProgressText, "TMP_KillProgressText")
        .Bind(progress.TMP_StageNum_Player, "TMP_StageNum_Player");
    return progress;
}

// Builds the boss block: the face on the left, the health bar with its text over it, and the clock
// row underneath.
Game::BattleUI_BossHpBar& BuildBossHpBar(GameObject& panel) {
    GameObject& bar = Node("BattleUI_BossHpBar", panel, At(Top, {0.0f, -320.0f}, {820.0f, 150.0f}));
    Picture("Back", bar, Fill(), HudArt::Panel, PanelShade);
    Picture("FaceFrame", bar, At(Middle, {-335.0f, 0.0f}, {132.0f, 132.0f}), HudArt::FaceFrame);
    Picture("IMG_BossFace", bar, At(Middle, {-335.0f, 0.0f}, {104.0f, 104.0f}), "");
    Label("TMP_Boss", bar, At(Middle, {-120.0f, 46.0f}, {260.0f, 40.0f}), "BOSS", 30.0f,
          TextAnchor::MiddleLeft, Rgb(0xffd43b));
    Engine::UI::Slider& hp =
        BarSlider("HpSlider", bar, At(Middle, {70.0f, 4.0f}, {600.0f, 44.0f}), Rgb(0xfa5252));
    // BarSlider calls its fill "Fill" every time. This block has two sliders, so each fill gets
    // its own name here, before the ViewBinder below looks them up.
    hp.FillRect()->GetGameObject().SetName("IMG_HpGuageFill");
    Label("TMP_Hp", bar, At(Middle, {70.0f, 4.0f}, {600.0f, 44.0f}), "", 28.0f, TextAnchor::MiddleCenter);
    Picture("Clock", bar, At(Middle, {-205.0f, -46.0f}, {40.0f, 40.0f}), HudArt::Clock);
    // The row is laid out edge to edge: the clock ends at x -185, where this slider starts (45
    // minus half of 460). The slider ends at 275 and the time label begins at 290.
    Engine::UI::Slider& time =
        BarSlider("TimeSlider", bar, At(Middle, {45.0f, -46.0f}, {460.0f, 22.0f}), Rgb(0xfcc419));
    time.FillRect()->GetGameObject().SetName("IMG_TimeGuageFill");
    Label("TMP_RemainTime", bar, At(Middle, {340.0f, -46.0f}, {100.0f, 36.0f}), "", 28.0f,
          TextAnchor::MiddleCenter, Rgb(0xfff3bf));
    // Both arguments are sliders, so swapping them would still compile: health comes first, time
    // second.
    auto& view = bar.AddComponent<Game::BattleUI_BossHpBar>(&hp, &time);
    Kelvaro::UI::ViewBinder(view)
        .Bind(view.IMG_TimeGuageFill, "IMG_TimeGuageFill")
        .Bind(view.IMG_HpGuageFill, "IMG_HpGuageFill")
        .Bind(view.IMG_BossFace, "IMG_BossFace")
        .Bind(view.TMP_Boss, "TMP_Boss")
        .Bind(view.TMP_Hp, "TMP_Hp")
        .Bind(view.TMP_RemainTime, "TMP_RemainTime");
    return view;
}

}  // namespace

Game::BattleUI_Top& BuildTopPanel(GameObject& safeArea) {
    // The anchors span the full width of the upper edge, so the width of 0 means no difference
    // from the safe area's width, while 760 is the real height. At() can't express this, as it
    // uses a single anchor point.
    GameObject& panel =
        Node("BattleUI_Top", safeArea, {{0.0f, 1.0f}, {1.0f, 1.0f}, Top, {0.0f, 0.0f}, {0.0f, 760.0f}});
    Game::BattleUI_Top::Bindings bindings;
    bindings._stageProgress = &BuildStageProgress(panel);

    // Anchored to the upper right corner: centred 160 units to its left and 250 wide, the box runs
    // from 285 to 35 units off the right edge.
    GameObject& power = Node("TotalPower", panel, At({1.0f, 1.0f}, {-160.0f, -200.0f}, {250.0f, 60.0f}));
    // A tap on the power shows it in full.
    Picture("Back", power, Fill(), HudArt::Panel, PanelShade).SetRaycastTarget(true);
    // Picture leaves its image deaf to pointers, which is why the back has its raycast target
    // switched on above. The component receives a function instead of a number, so the total can
    // be read from UserData later than this build.
    power.AddComponent<Dunvarra::UI::NumberExplainTap>().SetValue(
        [] { return Dunvarra::Common::UserData::TotalPower(); });
    Picture("Icon", power, At(Middle, {-95.0f, 0.0f}, {48.0f, 48.0f}), HudArt::Power);
    bindings._tmpTotalPower = &Label("TMP_TotalPower", power, At(Middle, {25.0f, 0.0f}, {180.0f, 50.0f}), "0",
                                     30.0f, TextAnchor::MiddleRight, Rgb(0xffe8cc));
    Shadowed(Label("Caption", power, At(Middle, {0.0f, -46.0f}, {250.0f, 30.0f}), LocaleText("TOTAL_POWER"),
                   24.0f, TextAnchor::MiddleCenter, CaptionColor));

    bindings._bossHpBar = &BuildBossHpBar(panel);

    GameObject& intro = Node("StageIntroduceFx", panel, At(Top, {0.0f, -620.0f}, {640.0f, 150.0f}));
    intro.AddComponent<Engine::UI::CanvasGroup>();
    intro.AddComponent<HudIntroLook>();
    Picture("Banner", intro, Fill(), HudArt::Banner);
    bindings._tmpStageIntroduce =
        &Label("TMP_stageIntroduce", intro, Fill(), "", 64.0f, TextAnchor::MiddleCenter, Rgb(0xfff9db));
    bindings._tmpStageIntroduce->SetFontStyle(Engine::UI::Text::FontStyle::Bold);
    // The whole node is bound, not just its label, because switching this object on is what
    // restarts HudIntroLook's clock in OnEnable.
    bindings._stageIntroduceFx = &intro;
    // Comes last because the component takes the five bindings filled in above.
    return panel.AddComponent<Game::BattleUI_Top>(bindings);
}

}  // namespace Content::Hud
