/*
 * Builds the menu layer's object tree in code under one canvas and hands it to the outgame root.
 * Build registers the pictures and the toast template first, then fills a safe-area root whose
 * children draw in sibling order: pages, menu bar, top bar, hint banner, popups and, in front,
 * toasts. Each bar comes from a local helper that creates the widgets, adds the controller
 * component last and binds it to them. The page root and safe-area root are kept in static
 * references, so views built elsewhere can attach to them once Build has run.
 */
#include "content/menus/MenuLayer.h"

#include <string>

#include "content/CanvasScaling.h"
#include "content/SpriteArt.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/CounterViews.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/SettingsView.h"
#include "content/menus/ToastView.h"
#include "content/menus/UpgradePageView.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/GemHUD.h"
#include "dunvarra/ui/NotationHint.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/OutgameUI_Menus.h"
#include "dunvarra/ui/OutgameUI_Top.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kelvaro/ui/SafeAreaFitter.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;
using namespace MenuWidgets;
namespace Game = Dunvarra::UI;

// Function-local static, so it is constructed on first use; it stays empty until Build assigns it,
// and PageRoot() reads it.
Engine::Ref<GameObject>& PageRootRef() {
    static Engine::Ref<GameObject> root;
    return root;
}

Engine::Ref<GameObject>& SafeRootRef() {
    static Engine::Ref<GameObject> root;
    return root;
}

// `button` is both the object's name and the name BuildMenuBar's ViewBinder looks up, so the two
// must be changed together. `label` is a locale key, not the text shown.
struct MenuEntry {
    const char* button;
    const char* label;
    std::string_view icon;
};

// A fifth of the 1080-unit reference width: 216 units a slot.
constexpr float MenuButtonWidth = 1080.0f / 5.0f;

// Slots run outwards from the middle: index 0 is centred at 216 * (0 - 2) = -432, index 2 at 0 and
// index 4 at +432. Each button is 12 units narrower than its slot, which leaves that gap between
// neighbours.
void MenuButton(GameObject& bar, const MenuEntry& entry, int index) {
    // Centred: an upright screen's 1080 units hold the five exactly; a wider one keeps them
    // together in the middle.
    GameObject& object =
        Placed(entry.button, bar, {0.5f, 0.5f}, {MenuButtonWidth * (static_cast<float>(index) - 2.0f), 0.0f},
               {MenuButtonWidth - 12.0f, MenuLayer::MenuBarHeight - 24.0f});
    PanelButton(object, MenuButtonColor);
    // The button is 166 units tall (190 - 24). The icon spans 18 below to 70 above its middle,
    // which leaves the bottom strip to the label.
    Picture(Placed("Icon", object, {0.5f, 0.5f}, {0.0f, 26.0f}, {88.0f, 88.0f}), entry.icon);
    // Both anchors lie on the bottom edge, so the negative inset raises the top: the label runs
    // from 8 to 52 units above that edge.
    LocaleLabel(Anchored("Label", object, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 8.0f}, {0.0f, -52.0f}),
                entry.label, 32.0f, TextAnchor::MiddleCenter);
}

Game::OutgameUI_Menus& BuildMenuBar(GameObject& safe) {
    // Stretched along the bottom edge; the inset of -190 becomes a top offset of +190, which gives
    // the bar its height.
    GameObject& bar = Anchored("OutgameUI_Menus", safe, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f},
                               {0.0f, -MenuLayer::MenuBarHeight});
    Panel(bar, BarColor);
    const MenuEntry entries[] = {
        {"BTN_Upgrades", "MENU_UPGRADES", MenuArt::Upgrade},
        {"BTN_Weapons", "MENU_WEAPONS", SpriteArt::Sword},
        {"BTN_Summons", "MENU_SUMMONS", SpriteArt::SummonStar},
        {"BTN_Dungeons", "MENU_DUNGEONS", MenuArt::Dungeon},
        {"BTN_Shop", "MENU_SHOP", MenuArt::Shop},
    };
    // The count is written out, so it must change with the table, and so must the slot width and
    // the middle index in MenuButton.
    for (int i = 0; i < 5; ++i)
        MenuButton(bar, entries[i], i);
    // Last, so that it covers the button it is moved over.
    GameObject& close = Placed("BTN_X", bar, {0.0f, 0.5f}, {MenuButtonWidth * 0.5f, 0.0f},
                               {MenuButtonWidth - 12.0f, MenuLayer::MenuBarHeight - 24.0f});
    PanelButton(close, CloseColor);
    Picture(Placed("Icon", close, {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}), MenuArt::Close);

    // Added after the buttons exist, because the binder fills the component's fields by looking up
    // these object names under the bar.
    auto& menus = bar.AddComponent<Game::OutgameUI_Menus>();
    Kelvaro::UI::ViewBinder(menus)
        .Bind(menus.BTN_Upgrades, "BTN_Upgrades")
        .Bind(menus.BTN_Weapons, "BTN_Weapons")
        .Bind(menus.BTN_Summons, "BTN_Summons")
        .Bind(menus.BTN_Dungeons, "BTN_Dungeons")
        .Bind(menus.BTN_Shop, "BTN_Shop")
        .Bind(menus.BTN_X, "BTN_X");
    // The close button starts hidden; the controller already holds it through BTN_X.
    close.SetActive(false);
    return menus;
}

// `layer` is the canvas object rather than the safe area, so the counters' flying icons get a root
// that covers the full canvas. `settings` must already be built, since the controller receives a
// pointer to it.
Game::OutgameUI_Top& BuildTopBar(GameObject& safe, GameObject& layer, Game::SettingsPopup& settings) {
    GameObject& bar = Anchored("OutgameUI_Top", safe, {0.0f, 1.0f}, {1.0f, 1.0f},
                               {0.0f, -MenuLayer::TopBarHeight}, {0.0f, 0.0f});
    // The pills are 330 wide: gold is centred at 24 + 165 = 189 and covers 24 to 354, gem is
    // centred at 48 + 495 = 543 and covers 378 to 708. That leaves 24 units at the edge and
    // between them; y = 60 is the middle of the 120-unit bar.
    const CounterViews::Placement gold{&bar, &layer, {24.0f + CounterViews::PillSize.x * 0.5f, 60.0f}};
    const CounterViews::Placement gem{&bar, &layer, {48.0f + CounterViews::PillSize.x * 1.5f, 60.0f}};
    auto& goldHud = CounterViews::BuildGold(gold);
    auto& gemHud = CounterViews::BuildGem(gem);
    GameObject& settingsButton = Placed("BTN_Settings", bar, {1.0f, 1.0f}, {-72.0f, -60.0f}, {96.0f, 96.0f});
    PanelButton(settingsButton, PillColor);
    Picture(Placed("Icon", settingsButton, {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f}), MenuArt::Settings);

    auto& top = bar.AddComponent<Game::OutgameUI_Top>();
    Kelvaro::UI::ViewBinder(top).Bind(top.BTN_Settings, "BTN_Settings");
    top.Bind(&goldHud, &gemHud, &settings);
    return top;
}

// The one-time word on letter units: a banner just under the top bar, over the battle, ending
// above the toasts' column (240 units under the top).
void BuildNotationHint(GameObject& safe) {
    GameObject& host = Anchored("NotationHint", safe, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Centred 182 units under the top and 110 tall, it covers 127 to 237: 7 units below the top
    // bar and 3 above the toasts. Changing either bar height or the toast inset means checking
    // this sum again.
    GameObject& banner =
        Placed("Banner", host, {0.5f, 1.0f}, {0.0f, -(MenuLayer::TopBarHeight + 62.0f)}, {1000.0f, 110.0f});
    Panel(banner, PanelColor).SetRaycastTarget(false);
    Engine::UI::Text& text =
        Label(Anchored("TMP_Hint", banner, {0.0f, 0.0f}, {1.0f, 1.0f}, {24.0f, 8.0f}, {24.0f, 8.0f}), 32.0f,
              TextAnchor::MiddleCenter);
    host.AddComponent<Game::NotationHint>().Bind(&banner, &text);
}

// The insets give a band from 240 to 560 units below the top, 40 in from each side.
GameObject& BuildToastContainer(GameObject& safe) {
    GameObject& container =
        Anchored("ToastPopupContainer", safe, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -560.0f}, {40.0f, 240.0f});
    auto& column = container.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(12.0f);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // The column only positions the toasts: with control and expansion off, each keeps its own
    // size.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    return container;
}
}  // namespace

// The order matters: registration, canvas, safe area, pages, then the bars and popups that hang
// from them. `root` is bound last, when every part it receives exists.
void MenuLayer::Build(Dunvarra::Battle::OutgameUIMain& root,
                      Dunvarra::Battle::BattleCameraManager* cameraManager,
                      Dunvarra::Battle::Player* player) {
    // Must precede every widget, because Picture and Panel load their sprites at the moment they
    // are built.
    MenuArt::RegisterAll();
    ToastView::RegisterTemplate();

    GameObject& canvasObject = RectTransform::CreateObject("OutgameUICanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetUiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    Content::ShorterSideScaling(canvas);
    canvas.SetSortingOrder(SortingOrder);
    GameObject& safe = Anchored("SafeArea", canvasObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    safe.AddComponent<Kelvaro::UI::SafeAreaFitter>().type =
        Kelvaro::UI::AreaType::Vertical | Kelvaro::UI::AreaType::Horizontal;
    SafeRootRef() = &safe;
    // Inset by 190 at the bottom and 120 at the top, so a page that fills this root stays clear of
    // both bars.
    GameObject& pages =
        Anchored("Pages", safe, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, MenuBarHeight}, {0.0f, TopBarHeight});
    PageRootRef() = &pages;

    Game::Page_Upgrade& upgrade = UpgradePageView::Build(pages, cameraManager, player);
    root.SetPage(Game::E_MenuType::Upgrade, &upgrade);
    auto& menus = BuildMenuBar(safe);
    // Created before the top bar because BuildTopBar needs the settings popup; its place in the
    // drawing order is corrected below.
    GameObject& popups = Anchored("Popups", safe, {0.0f, 0.0f}, {1.0f, 1.0f});
    Game::SettingsPopup& settings = SettingsView::Build(popups);
    CardPagesView::Build(root, pages, popups, cameraManager);
    auto& top = BuildTopBar(safe, canvasObject, settings);
    // Under the popups: an open popup hides it rather than sharing the screen with it.
    BuildNotationHint(safe);
    // Popups and toasts draw over both bars.
    popups.GetTransform().SetAsLastSibling();
    GameObject& toasts = BuildToastContainer(safe);
    // The pool container is a sibling of the safe area, not a child, so the fitter's insets do not
    // apply to it.
    GameObject& pool = Anchored("UIPool", canvasObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    Dunvarra::Battle::MonoPool::SetPoolContainer(&pool.GetTransform());

    root.Bind({&menus, &top, &RectOf(toasts), &RectOf(pool)});
}

GameObject* MenuLayer::PageRoot() {
    return PageRootRef().Get();
}

GameObject* MenuLayer::SafeRoot() {
    return SafeRootRef().Get();
}

}  // namespace Content::Menus
