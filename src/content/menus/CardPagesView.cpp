/*
 * Builds the summon and weapon card pages, a detail popup for each, and the battle's upgrade panel
 * as object trees made in code. Build makes the pages first, because each detail popup takes the
 * contents of its page, and then the panel. In the pages and popups, children are tied to their
 * component's fields by name, so a renamed child needs the same new name in the binder list. Both
 * pages and both popups are switched off once they are built. The finished components are kept in
 * one shared Refs, which the accessors at the end read.
 */
#include "content/menus/CardPagesView.h"

#include <string>
#include <vector>

#include "content/SpriteArt.h"
#include "content/menus/CardArt.h"
#include "content/menus/CardViews.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BTN_SummonSummon.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/LocaleText.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/Page_Summon_Contents.h"
#include "dunvarra/ui/Page_Weapon_Contents.h"
#include "dunvarra/ui/PointerHoldRelay.h"
#include "dunvarra/ui/SummonDetailPopup_Contents.h"
#include "dunvarra/ui/WeaponDetailPopup_Contents.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/ui/ViewBinder.h"

namespace Content::Menus::CardPagesView {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;
using namespace MenuWidgets;
namespace Game = Dunvarra::UI;

constexpr float Margin = 24.0f;
constexpr float HeaderHeight = 140.0f;
// Adds 100 units to the card's own height for the space above and below the slots: 230 + 100 =
// 330.
constexpr float EquipRowHeight = CardHeight + 100.0f;
constexpr float ButtonRowHeight = 130.0f;
constexpr int Columns = 5;
constexpr float PanelHeight = 760.0f;

// The path is relative to parent and may cross levels, as in "BTN_LevelUp/TMP_LevelUp". The result
// of Find is dereferenced at once, so call this only after the named child has been created.
GameObject& Child(GameObject& parent, std::string_view path) {
    return parent.GetTransform().Find(path)->GetGameObject();
}

// Build replaces all five refs in one assignment, so they belong to the same build.
struct Refs {
    Engine::Ref<Game::CardPage> summonPage;
    Engine::Ref<Game::CardPage> weaponPage;
    Engine::Ref<Game::CardDetailPopup> summonDetail;
    Engine::Ref<Game::CardDetailPopup> weaponDetail;
    Engine::Ref<Game::BattleUI_Upgrade> panel;
};
// The function-local static is created on the first call, so the accessors can be used before
// Build has run.
Refs& R() {
    static Refs refs;
    return refs;
}

// A page's kind and looks.
struct PageLook {
    const char* name;
    const char* titleKey;
    // Key of the remote setting that gives the number of equip slots; BuildPage raises a result
    // below 1 to 1.
    std::string_view equipCountKey;
    // Held by reference, so the kind has to outlive this PageLook.
    const Game::CardKind& kind;
};

// The row of equip slots, centred under the header.
std::vector<Game::ItemCard_Equipped*> BuildEquipRow(GameObject& contents, int slots,
                                                    Game::CardPage_Contents& page) {
    // Insets are measured inward from the anchors, so a negative bottom inset puts that edge below
    // the top anchor line: the row runs from 140 to 470 units under the top of the contents.
    GameObject& row = Anchored("EquipRow", contents, {0.0f, 1.0f}, {1.0f, 1.0f},
                               {Margin, -(HeaderHeight + EquipRowHeight)}, {Margin, HeaderHeight});
    Panel(row, SlotColor).SetRaycastTarget(false);
    std::vector<Game::ItemCard_Equipped*> cards;
    const float gap = 12.0f;
    // There is one gap fewer than there are slots. With 5 slots the width is 5 * 180 + 4 * 12 =
    // 948.
    const float width = static_cast<float>(slots) * CardWidth + static_cast<float>(slots - 1) * gap;
    for (int i = 0; i < slots; ++i) {
        // Starts half the row's width left of the middle and adds half a card, because the
        // position is that of the card's centre. With 5 slots the centres are -384, -192, 0, 192
        // and 384.
        const float x = -width * 0.5f + CardWidth * 0.5f + static_cast<float>(i) * (CardWidth + gap);
        // Moving the slots 24 down leaves 74 units above a card and 26 below it in the 330 high
        // row, which makes room for the placing arrow.
        GameObject& slot = Placed("ItemCard_Equipped_" + std::to_string(i), row, {0.5f, 0.5f}, {x, -24.0f},
                                  {CardWidth, CardHeight});
        cards.push_back(&CardViews::BuildEquippedCard(slot, i, &page));
    }
    return cards;
}

// The owned cards: a grid in a masked viewport that scrolls up and down.
GameObject& BuildOwnList(GameObject& contents) {
    // Keeps the list clear of the header and the equip row: 140 + 330 + 16 = 486 units from the
    // top. The bottom inset does the same for the button row with 130 + 16 = 146.
    const float top = HeaderHeight + EquipRowHeight + 16.0f;
    GameObject& viewport = Anchored("Viewport", contents, {0.0f, 0.0f}, {1.0f, 1.0f},
                                    {Margin, ButtonRowHeight + 16.0f}, {Margin, top});
    viewport.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    viewport.AddComponent<RectMask2D>();
    GameObject& list = Anchored("OwnCards", viewport, {0.0f, 1.0f}, {1.0f, 1.0f});
    // The fitter below changes the list's height. With the pivot on the top edge the list grows
    // downward and its first row stays in place; a centred pivot would make it grow both ways.
    RectOf(list).SetPivot({0.5f, 1.0f});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({CardWidth, CardHeight});
    grid.SetSpacing({16.0f, 16.0f});
    // The column count is fixed, so more cards add rows and the list needs to scroll vertically
    // only. Five columns take 5 * 180 + 4 * 16 = 964 units.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(Columns);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetPadding(RectOffset{0, 0, 16, 16});
    // Takes the height the grid asks for. Twelve cards fill three rows: 3 * 230, plus 2 * 16
    // between the rows, plus 2 * 16 of padding, which is 754.
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    VerticalScroll(viewport, list);
    return list;
}

void BuildHeader(GameObject& contents, const PageLook& look) {
    LocaleLabel(Anchored("TMP_Title", contents, {0.0f, 1.0f}, {1.0f, 1.0f}, {Margin + 12.0f, -HeaderHeight},
                         {Margin, 0.0f}),
                look.titleKey, 56.0f, TextAnchor::MiddleLeft, HeadingColor);
}

// Lays out the two buttons side by side, each over half of the width with 12 units kept free on
// its side of the middle. No click handler is attached here; BuildPage binds both buttons to the
// page contents by name.
void BuildButtons(GameObject& contents) {
    GameObject& levelUp = Anchored("BTN_LevelUpAtOnce", contents, {0.0f, 0.0f}, {0.5f, 0.0f}, {Margin, 16.0f},
                                   {12.0f, -ButtonRowHeight});
    PanelButton(levelUp, {1.0f, 1.0f, 1.0f, 1.0f});
    LocaleLabel(Anchored("TMP_LevelUpAtOnce", levelUp, {0.0f, 0.0f}, {1.0f, 1.0f}), "LEVELUP_AT_ONCE", 40.0f,
                TextAnchor::MiddleCenter);
    GameObject& dot = Placed("IMG_RedDot", levelUp, {1.0f, 1.0f}, {-16.0f, -16.0f}, {32.0f, 32.0f});
    Picture(dot, SpriteArt::Circle, {0.9f, 0.15f, 0.15f, 1.0f});

    GameObject& draw = Anchored("BTN_Cheat_Gacha", contents, {0.5f, 0.0f}, {1.0f, 0.0f}, {12.0f, 16.0f},
                                {Margin, -ButtonRowHeight});
    PanelButton(draw, BuyButtonColor);
    // The label takes the left 60% and the cost the rest. The 52 wide coin is centred on the 60%
    // line and reaches 26 units past it, so the amount starts at 36 and leaves a gap of 10.
    LocaleLabel(Anchored("TMP_Gacha", draw, {0.0f, 0.0f}, {0.6f, 1.0f}), "GACHA", 40.0f,
                TextAnchor::MiddleCenter);
    Picture(Placed("IMG_Cost", draw, {0.6f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f}), SpriteArt::Gold);
    Label(Anchored("TMP_CostAmount_Cheat", draw, {0.6f, 0.0f}, {1.0f, 1.0f}, {36.0f, 0.0f}, {12.0f, 0.0f}),
          40.0f, TextAnchor::MiddleCenter);
}

// The contents component goes on the "Contents" child and the page component on the page object
// around it, which is then given the contents. summon selects the component classes while look
// carries the name and kind, so the two arguments must describe the same page.
Game::CardPage& BuildPage(GameObject& pages, const PageLook& look, bool summon) {
    GameObject& page = Anchored(look.name, pages, {0.0f, 0.0f}, {1.0f, 1.0f});
    Panel(page, PanelColor);
    GameObject& contentsObject = Anchored("Contents", page, {0.0f, 0.0f}, {1.0f, 1.0f});
    BuildHeader(contentsObject, look);
    BuildButtons(contentsObject);
    GameObject& list = BuildOwnList(contentsObject);

    Game::CardPage_Contents* contents = nullptr;
    if (summon)
        contents = &contentsObject.AddComponent<Game::Page_Summon_Contents>();
    else
        contents = &contentsObject.AddComponent<Game::Page_Weapon_Contents>();
    // A configured count of 0 or less still gives one slot.
    const int slots = std::max(1, Kelvaro::Statics::RemoteConfig::GetIntInRange(look.equipCountKey));
    // The slots are given a pointer to the contents, so that component has to exist before the row
    // is built.
    auto equip = BuildEquipRow(contentsObject, slots, *contents);
    // Each name must match an object created by BuildHeader or BuildButtons, which have both run
    // by now.
    Kelvaro::UI::ViewBinder(*contents)
        .Bind(contents->BTN_LevelUpAtOnce, "BTN_LevelUpAtOnce")
        .Bind(contents->BTN_Cheat_Gacha, "BTN_Cheat_Gacha")
        .Bind(contents->IMG_RedDot, "IMG_RedDot")
        .Bind(contents->TMP_Title, "TMP_Title")
        .Bind(contents->TMP_LevelUpAtOnce, "TMP_LevelUpAtOnce")
        .Bind(contents->TMP_CostAmount_Cheat, "TMP_CostAmount_Cheat");
    // The contents get a factory for cards instead of finished ones. The lambda captures nothing,
    // so it can be kept and called after this function returns. No size is set on a card because
    // the grid gives its children the cell size of 180 by 230.
    contents->Bind(look.kind, std::move(equip), &list, [](GameObject& container) -> Game::ItemCard& {
        GameObject& card = RectTransform::CreateObject("ItemCard", &container.GetTransform());
        return CardViews::BuildCard(card);
    });
    Game::CardPage* popup = nullptr;
    if (summon)
        popup = &page.AddComponent<Game::Page_Summon>();
    else
        popup = &page.AddComponent<Game::Page_Weapon>();
    popup->Bind(contents);
    page.SetActive(false);
    return *popup;
}

// x is measured from the middle of the contents' bottom edge. The calls pass -210 and 210 with a
// width of 380, which leaves 40 units between the two buttons. The label gets no text here, so
// that has to come from elsewhere.
void BuildDetailButton(GameObject& contents, const char* name, const char* textName, float x,
                       const Vector2& size) {
    GameObject& button = Placed(name, contents, {0.5f, 0.0f}, {x, 110.0f}, size);
    PanelButton(button, {1.0f, 1.0f, 1.0f, 1.0f});
    Label(Anchored(textName, button, {0.0f, 0.0f}, {1.0f, 1.0f}), 42.0f, TextAnchor::MiddleCenter);
}

// page must already be bound to its contents, because page.Contents() is passed on to the popup's
// own contents.
Game::CardDetailPopup& BuildDetail(GameObject& popups, const char* name, bool summon, Game::CardPage& page) {
    GameObject& root = Anchored(name, popups, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    // In a low window the card's lines scroll under a frame that fits; the close button stays.
    const FittedPanel panel = FittedScrollPanel(root, {0.5f, 0.5f}, {900.0f, 1100.0f}, PanelColor);
    GameObject& contentsObject = panel.content;
    // At 1.4 times its normal size the card is 252 by 322. Centred 220 below the top it covers 59
    // to 381, clear of the name line that begins at 420.
    GameObject& cardObject = Placed("ItemCard", contentsObject, {0.5f, 1.0f}, {0.0f, -220.0f},
                                    {CardWidth * 1.4f, CardHeight * 1.4f});
    Game::ItemCard& card = CardViews::BuildCard(cardObject);
    // The same card view is a button on the pages; here it serves as a picture, so its button is
    // turned off.
    card.BTN_ItemCard()->SetInteractable(false);
    GameObject& close = Placed("BTN_X", panel.frame, {1.0f, 1.0f}, {-70.0f, -70.0f}, {96.0f, 96.0f});
    PanelButton(close, CloseColor);
    Picture(Placed("Icon", close, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}), MenuArt::Close);
    // Places a text line by its distance from the top and makes it 1.4 times the font size high.
    // TMP_Name at 420 with size 52 ends at 492.8, just above the next line at 500. left and right
    // are insets from the sides.
    const auto line = [&](const char* textName, float top, float size, TextAnchor anchor, float left = 60.0f,
                          float right = 60.0f) -> Text& {
        return Label(Anchored(textName, contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f},
                              {left, -(top + size * 1.4f)}, {right, top}),
                     size, anchor);
    };
    line("TMP_Name", 420.0f, 52.0f, TextAnchor::MiddleCenter).SetColor(HeadingColor);
    line("TMP_Rarity", 500.0f, 40.0f, TextAnchor::MiddleCenter);
    line("TMP_Level", 580.0f, 40.0f, TextAnchor::MiddleLeft);
    GameObject& trough =
        Anchored("Trough", contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f}, {260.0f, -680.0f}, {60.0f, 630.0f});
    Panel(trough, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(false);
    GameObject& fill = Anchored("IMG_CountFill", trough, {0.0f, 0.0f}, {1.0f, 1.0f});
    // With the pivot on the left edge, a change of width or horizontal scale keeps that edge in
    // place, so the bar can fill from left to right.
    RectOf(fill).SetPivot({0.0f, 0.5f});
    fill.AddComponent<Image>().SetType(Image::Type::Sliced);
    Label(Anchored("TMP_Count", trough, {0.0f, 0.0f}, {1.0f, 1.0f}), 34.0f, TextAnchor::MiddleCenter);
    // Shares its row with TMP_Attack, which also starts 720 below the top: the title ends at the
    // middle of the panel, while the value starts 540 from the left and is aligned to the right.
    LocaleLabel(Anchored("TMP_AttackTitle", contentsObject, {0.0f, 1.0f}, {0.5f, 1.0f}, {60.0f, -790.0f},
                         {0.0f, 720.0f}),
                summon ? "ATTACK" : "EQUIP_EFFECT", 40.0f, TextAnchor::MiddleLeft,
                {0.7f, 0.75f, 0.85f, 1.0f});
    line("TMP_Attack", 720.0f, 40.0f, TextAnchor::MiddleRight, 540.0f);
    GameObject& skill = Anchored("TMP_SkillTitle", contentsObject, {0.0f, 1.0f}, {1.0f, 1.0f},
                                 {60.0f, -860.0f}, {60.0f, 800.0f});
    LocaleLabel(skill, "SKILL_DAMAGE", 34.0f, TextAnchor::MiddleLeft, {0.7f, 0.75f, 0.85f, 1.0f});
    // The icon is a child of the title, so showing or hiding the title takes the icon with it.
    Picture(Placed("IMG_SkillIcon", skill, {1.0f, 0.5f}, {-30.0f, 0.0f}, {56.0f, 56.0f}),
            SpriteArt::SummonStar);
    BuildDetailButton(contentsObject, "BTN_Equip", "TMP_Equip", -210.0f, {380.0f, 130.0f});
    BuildDetailButton(contentsObject, "BTN_LevelUp", "TMP_LevelUp", 210.0f, {380.0f, 130.0f});
    // Only the level-up label gets a fixed locale key. TMP_Equip is left without one and reaches
    // the popup's contents through the binder.
    Child(contentsObject, "BTN_LevelUp/TMP_LevelUp").AddComponent<Game::LocaleText>().SetKey("LEVELUP");
    Picture(Placed("IMG_RedDot_LevelUp", Child(contentsObject, "BTN_LevelUp"), {1.0f, 1.0f}, {-14.0f, -14.0f},
                   {32.0f, 32.0f}),
            SpriteArt::Circle, {0.9f, 0.15f, 0.15f, 1.0f});
    // This dot starts hidden, unlike the level-up dot, so the binder looks it up while it is
    // inactive.
    Picture(Placed("IMG_RedDot_Equip", Child(contentsObject, "BTN_Equip"), {1.0f, 1.0f}, {-14.0f, -14.0f},
                   {32.0f, 32.0f}),
            SpriteArt::Circle, {0.9f, 0.15f, 0.15f, 1.0f})
        .GetGameObject()
        .SetActive(false);

    Game::CardDetailPopup_Contents* contents = nullptr;
    // The component sits on the frame and not on the scrolled content, because BTN_X is a child of
    // the frame and the binder has to reach both.
    if (summon)
        contents = &panel.frame.AddComponent<Game::SummonDetailPopup_Contents>();
    else
        contents = &panel.frame.AddComponent<Game::WeaponDetailPopup_Contents>();
    Kelvaro::UI::ViewBinder(*contents)
        .Bind(contents->BTN_Equip, "BTN_Equip")
        .Bind(contents->BTN_LevelUp, "BTN_LevelUp")
        .Bind(contents->BTN_X, "BTN_X")
        .Bind(contents->IMG_CountFill, "IMG_CountFill")
        .Bind(contents->IMG_SkillIcon, "IMG_SkillIcon")
        .Bind(contents->IMG_RedDot_Equip, "IMG_RedDot_Equip")
        .Bind(contents->IMG_RedDot_LevelUp, "IMG_RedDot_LevelUp")
        .Bind(contents->TMP_Name, "TMP_Name")
        .Bind(contents->TMP_Rarity, "TMP_Rarity")
        .Bind(contents->TMP_Level, "TMP_Level")
        .Bind(contents->TMP_Count, "TMP_Count")
        .Bind(contents->TMP_AttackTitle, "TMP_AttackTitle")
        .Bind(contents->TMP_Attack, "TMP_Attack")
        .Bind(contents->TMP_SkillTitle, "TMP_SkillTitle")
        .Bind(contents->TMP_Equip, "TMP_Equip")
        .Bind(contents->TMP_LevelUp, "TMP_LevelUp");
    contents->Bind(summon ? Game::CardKind::Summon() : Game::CardKind::Weapon(), &card, page.Contents());
    Game::CardDetailPopup* popup = nullptr;
    if (summon)
        popup = &root.AddComponent<Game::SummonDetailPopup>();
    else
        popup = &root.AddComponent<Game::WeaponDetailPopup>();
    popup->Bind(contents);
    root.SetActive(false);
    return *popup;
}

// The battle's upgrade panel over the lower screen: menu buttons, the level purchase page and the
// summon picks page.
Game::BattleUI_Upgrade& BuildPanel(GameObject& parent, Dunvarra::Battle::BattleCameraManager* cameraManager) {
    // Both vertical anchors are at the bottom, so the negative top inset raises the panel's top
    // edge 760 units above it.
    GameObject& panelObject =
        Anchored("BattleUI_Upgrade", parent, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -PanelHeight});
    Panel(panelObject, PanelColor);
    // The listeners below capture this reference. It names the component itself and not a local
    // object, so it stays valid after the function returns, for as long as the panel object lives.
    auto& panel = panelObject.AddComponent<Game::BattleUI_Upgrade>();
    GameObject& close = Placed("BTN_Hide", panelObject, {1.0f, 1.0f}, {-70.0f, -70.0f}, {96.0f, 96.0f});
    PanelButton(close, CloseColor).OnClick().AddListener([&panel] { panel.Hide(); });
    Picture(Placed("Icon", close, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}), MenuArt::Close);

    // The three content groups have the same rectangle, so they overlap whenever more than one is
    // shown. Their top inset of 150 clears the close button, which reaches from 22 to 118 below
    // the top edge.
    GameObject& buttons = Anchored("Anchor_Buttons", panelObject, {0.0f, 0.0f}, {1.0f, 1.0f},
                                   {Margin, Margin}, {Margin, 150.0f});
    const auto menuButton = [&](const char* name, const char* key, float x, auto action) {
        GameObject& button = Placed(name, buttons, {0.5f, 0.5f}, {x, 0.0f}, {440.0f, 200.0f});
        PanelButton(button, MenuButtonColor).OnClick().AddListener(action);
        LocaleLabel(Anchored("Label", button, {0.0f, 0.0f}, {1.0f, 1.0f}), key, 44.0f,
                    TextAnchor::MiddleCenter);
    };
    menuButton("BTN_Contents_Upgrade", "LEVELUP", -240.0f, [&panel] { panel.ShowContents_Upgrade(); });
    menuButton("BTN_Contents_Summon", "MENU_SUMMONS", 240.0f, [&panel] { panel.ShowContents_Summon(); });

    GameObject& upgrade = Anchored("Anchor_Contents_Upgrade", panelObject, {0.0f, 0.0f}, {1.0f, 1.0f},
                                   {Margin, Margin}, {Margin, 150.0f});
    Text& level = Label(Placed("TMP_CurLevel", upgrade, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 100.0f}),
                        64.0f, TextAnchor::MiddleCenter, HeadingColor);
    GameObject& buy = Placed("BTN_LevelUp", upgrade, {0.5f, 0.5f}, {0.0f, -60.0f}, {560.0f, 200.0f});
    PanelButton(buy, BuyButtonColor).OnClick().AddListener([&panel] { panel.ClickLevelUpBtn(); });
    LocaleLabel(Anchored("Label", buy, {0.0f, 0.5f}, {1.0f, 1.0f}), "LEVELUP", 44.0f,
                TextAnchor::MiddleCenter);
    // On the 560 wide button this point is 168 from the left, so the 52 wide coin ends at 194 and
    // the cost text can start at 196. Both stay in the lower half, under the label.
    Picture(Placed("IMG_Cost", buy, {0.3f, 0.27f}, {0.0f, 0.0f}, {52.0f, 52.0f}), SpriteArt::Gold);
    Text& cost =
        Label(Anchored("TMP_CostAmount", buy, {0.35f, 0.0f}, {1.0f, 0.5f}), 40.0f, TextAnchor::MiddleLeft);
    // The relay reports press and release besides the button's own click, so this one button
    // drives three panel methods. A change to one of them has to take the other two into account.
    auto& relay = buy.AddComponent<Game::PointerHoldRelay>();
    relay.OnPressed().AddListener([&panel] { panel.PressingLevelUpBtn(); });
    relay.OnReleased().AddListener([&panel] { panel.ReleseLevelUpBtn(); });

    GameObject& picks = Anchored("Anchor_Contents_Summon", panelObject, {0.0f, 0.0f}, {1.0f, 1.0f},
                                 {Margin, Margin}, {Margin, 150.0f});
    Picture(Placed("IMG_Elixir", picks, {0.5f, 1.0f}, {-60.0f, -60.0f}, {64.0f, 64.0f}), SpriteArt::Gem);
    Text& elixir = Label(Placed("TMP_CurElixir", picks, {0.5f, 1.0f}, {40.0f, -60.0f}, {160.0f, 100.0f}),
                         56.0f, TextAnchor::MiddleLeft);
    // key is what the toggle is bound with, while unit completes the path of the face picture. The
    // two are spelled differently, as in "A_N_IceMage" and "A_IceMage", so neither can stand in
    // for the other.
    struct Pick {
        const char* key;
        const char* unit;
        int cost;
    };
    constexpr Pick Picks[] = {{"A_N_IceMage", "A_IceMage", 1},
                              {"A_N_Nightmare", "A_Nightmare", 2},
                              {"A_N_Death", "A_Death", 3},
                              {"A_N_AngelMage", "A_AngelMage", 4},
                              {"A_N_Icicle", "A_Icicle", 5}};
    std::vector<Game::BTN_SummonSummon*> toggles;
    // The bound 5 is the length of Picks and the 2.0f below is its middle index, so both change
    // when a pick is added or removed.
    for (int i = 0; i < 5; ++i) {
        const Pick& pick = Picks[i];
        // The centres run from -400 to 400 in steps of 200, which leaves 20 units between toggles
        // that are 180 wide.
        GameObject& toggle = Placed(std::string("BTN_SummonSummon_") + std::to_string(i), picks, {0.5f, 0.5f},
                                    {(static_cast<float>(i) - 2.0f) * 200.0f, -40.0f}, {180.0f, 180.0f});
        Image& frame = toggle.AddComponent<Image>();
        auto& button = toggle.AddComponent<Button>();
        button.SetTargetGraphic(&frame);
        Picture(Placed("IMG_Face", toggle, {0.5f, 0.5f}, {0.0f, 10.0f}, {120.0f, 120.0f}),
                std::string("Textures/Faces/") + pick.unit);
        Text& price =
            Label(Anchored("TMP_Cost", toggle, {0.0f, 0.0f}, {1.0f, 0.3f}), 36.0f, TextAnchor::MiddleCenter);
        auto& summonToggle = toggle.AddComponent<Game::BTN_SummonSummon>();
        summonToggle.Bind(pick.key, i, pick.cost, &price, &frame, &panel);
        // summonToggle refers to the component, so the capture is not tied to the loop's scope and
        // each button calls its own toggle.
        button.OnClick().AddListener([&summonToggle] { summonToggle.OnClick(); });
        toggles.push_back(&summonToggle);
    }
    // Init comes after Bind so that the panel already has its groups, labels and toggles when it
    // runs.
    panel.Bind(&buttons, &picks, &upgrade, &level, &cost, &elixir, std::move(toggles), cameraManager);
    panel.Init();
    return panel;
}
}  // namespace

void Build(Dunvarra::Battle::OutgameUIMain& root, GameObject& pages, GameObject& popups,
           Dunvarra::Battle::BattleCameraManager* cameraManager) {
    // Registers the pictures that the views name by path, such as the faces under Textures/Faces/,
    // before the first view is built.
    CardArt::RegisterAll();
    const PageLook summonLook{"Page_Summon", "MENU_SUMMONS",
                              Kelvaro::Statics::RemoteConfig::SummonEquipMaxCount, Game::CardKind::Summon()};
    const PageLook weaponLook{"Page_Weapon", "MENU_WEAPONS",
                              Kelvaro::Statics::RemoteConfig::WeaponEquipMaxCount, Game::CardKind::Weapon()};
    Game::CardPage& summonPage = BuildPage(pages, summonLook, true);
    Game::CardPage& weaponPage = BuildPage(pages, weaponLook, false);
    root.SetPage(Game::E_MenuType::Summon, &summonPage);
    root.SetPage(Game::E_MenuType::Weapon, &weaponPage);
    Game::CardDetailPopup& summonDetail = BuildDetail(popups, "SummonDetailPopup", true, summonPage);
    Game::CardDetailPopup& weaponDetail = BuildDetail(popups, "WeaponDetailPopup", false, weaponPage);
    // The owned card is looked up by id when the call arrives and not at build time, so the popup
    // gets the state of that moment.
    root.SetSummonDetailPopup(
        [&summonDetail](std::string_view id) { summonDetail.Pop(Game::CardKind::Summon().owned(id)); });
    root.SetWeaponDetailPopup(
        [&weaponDetail](std::string_view id) { weaponDetail.Pop(Game::CardKind::Weapon().owned(id)); });
    // BuildPanel runs inside this expression as the last building step, so the panel is created
    // after both pages under the same parent.
    R() = Refs{&summonPage, &weaponPage, &summonDetail, &weaponDetail, &BuildPanel(pages, cameraManager)};
}

// The ref is read anew on each call, so the result follows a later Build; a pointer kept by the
// caller would not.
Game::CardPage* SummonPage() {
    return R().summonPage.Get();
}
Game::CardPage* WeaponPage() {
    return R().weaponPage.Get();
}
Game::CardDetailPopup* SummonDetail() {
    return R().summonDetail.Get();
}
Game::CardDetailPopup* WeaponDetail() {
    return R().weaponDetail.Get();
}
Game::BattleUI_Upgrade* UpgradePanel() {
    return R().panel.Get();
}

}  // namespace Content::Menus::CardPagesView
