#include "content/hud/BattleHudBuilder.h"

#include "content/CanvasScaling.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudControlsBuilder.h"
#include "content/hud/HudNumbersBuilder.h"
#include "content/hud/HudPanels.h"
#include "content/hud/HudWidgets.h"
#include "content/menus/MenuLayer.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kelvaro/ui/SafeAreaFitter.h"

namespace Content::Hud {

namespace Game = Dunvarra::Battle;
using Engine::GameObject;
using namespace Widgets;

namespace {

// Over the battle scene, under the menus' pages and the curtain.
constexpr int HudSortingOrder = 10;
// Above the scene and the battle's interface, below the loading screen (100).
constexpr int CurtainSortingOrder = 90;

GameObject& AddRootCanvas(const char* name, int sortingOrder) {
    GameObject& root = Engine::UI::RectTransform::CreateObject(name);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetUiScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
    Content::ShorterSideScaling(canvas);
    canvas.SetSortingOrder(sortingOrder);
    return root;
}

Engine::UI::Image& AddCurtain() {
    GameObject& root = AddRootCanvas("BattleCurtain", CurtainSortingOrder);
    Engine::UI::Image& curtain = Picture("Curtain", root, Fill(), "", Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    return curtain;
}

}  // namespace

Game::BattleUIMain& BuildBattleHud() {
    HudArt::RegisterAll();
    HudNodes nodes;
    GameObject& root = AddRootCanvas("BattleHUD", HudSortingOrder);
    nodes.root = &root;
    // The full-screen layers, bottom to top: the joystick's touch area under everything, so a
    // press that no button takes moves the player.
    nodes.joypadViewport = &Node("JoypadViewport", root, Fill());
    nodes.circularGuageContainer = &Node("CircularGuageContainer", root, Fill());
    nodes.hpBarContainer = &Node("HpBarContainer", root, Fill());
    nodes.dmgFontContainer = &Node("DmgFontContainer", root, Fill());
    GameObject& followLayer = Node("FollowPlayer", root, Fill());
    nodes.safeArea = &Node("SafeArea", root, Fill());
    // Off while the fitter is set up: it fits on waking, which must see its edges.
    nodes.safeArea->SetActive(false);
    nodes.safeArea->AddComponent<Kelvaro::UI::SafeAreaFitter>().type =
        Kelvaro::UI::AreaType::Vertical | Kelvaro::UI::AreaType::Horizontal;
    nodes.safeArea->SetActive(true);
    // The menus' top bar and menu bar lie over the battle in the same safe area: the HUD's panels
    // keep to the band between them.
    Placement between = Fill();
    between.size = {0.0f, -(Menus::MenuLayer::TopBarHeight + Menus::MenuLayer::MenuBarHeight)};
    between.position = {0.0f, (Menus::MenuLayer::MenuBarHeight - Menus::MenuLayer::TopBarHeight) * 0.5f};
    nodes.safeArea = &Node("BetweenMenuBars", *nodes.safeArea, between);

    Game::BattleUIMain::Bindings bindings;
    bindings._circularGuageContainer = &nodes.circularGuageContainer->GetTransform();
    bindings._allyStatusSlotContainer = &BuildAllySlots(*nodes.safeArea);
    bindings._topUI = &BuildTopPanel(*nodes.safeArea);
    bindings._bottomUI = &BuildBottomPanel(*nodes.safeArea, nodes);
    const FollowLabels labels = BuildFollowLabels(followLayer, root);
    bindings._curLevelFx = labels.curLevel;
    bindings._levelUpFx = labels.levelUp;
    bindings._TMP_levelUp_CurLevel = labels.levelText;

    const ControlsParts controls = BuildHudControls(nodes);
    bindings._panelJoypad = controls.panelJoypad;
    bindings._bottomUI->SetControls(controls.weapSkillContainer, controls.swapWeapon);
    const NumbersParts numbers = BuildHudNumbers(nodes);
    bindings._hpBarManager = numbers.hpBarManager;
    bindings._dmgFontManager = numbers.dmgFontManager;
    bindings._fullScreenBlackCurtain = &AddCurtain();

    return root.AddComponent<Game::BattleUIMain>(bindings);
}

}  // namespace Content::Hud
