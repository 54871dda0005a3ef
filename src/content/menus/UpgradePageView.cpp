/*
 * Builds the stat upgrade page: a panel on the bottom edge whose contents hold a header and a
 * column of stat slots. The page object clips and scrolls, while the contents keep their full
 * height inside it. BuildSlot binds each slot's widgets and connects its buy button to press and
 * release; Build collects the slots, hands them to the contents view and gives that view to the
 * page component it returns.
 */
#include "content/menus/UpgradePageView.h"

#include <string>
#include <vector>

#include "content/SpriteArt.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/NumberExplainTap.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/PointerHoldRelay.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kelvaro/ui/ViewBinder.h"
#include "kelvaro/ui/util/UIFitInParent.h"

namespace Content::Menus::UpgradePageView {

namespace {
using Dunvarra::Common::E_UpgradeCategory;
using Engine::GameObject;
using namespace Engine::UI;
using namespace MenuWidgets;

constexpr float HeaderHeight = 150.0f;
constexpr float SubTitleHeight = 60.0f;
constexpr float SlotHeight = 150.0f;
constexpr float SlotGap = 12.0f;
constexpr float Margin = 24.0f;

// The icon is a view of a name held elsewhere, so it must point at text that outlives the table,
// as the art constants do.
struct SlotLook {
    E_UpgradeCategory category;
    std::string_view icon;
};

// The order here is the order on the page from top to bottom, and the position gives each slot
// object its number.
constexpr SlotLook Slots[] = {
    {E_UpgradeCategory::Atk, SpriteArt::Sword},         {E_UpgradeCategory::AtkSpd, MenuArt::StatSpeed},
    {E_UpgradeCategory::Hp, MenuArt::StatHp},           {E_UpgradeCategory::CritRate, MenuArt::StatCritRate},
    {E_UpgradeCategory::CritDmg, MenuArt::StatCritDmg},
};

Dunvarra::UI::UI_UpgradeSlot& BuildSlot(GameObject& contents, const SlotLook& look, int index,
                                        Dunvarra::Battle::Player* player) {
    // Slots start below the header and subtitles at 210 and follow every 162: slot 0 covers 210 to
    // 360, slot 4 covers 858 to 1008, which fits the panel's 1080.
    const float top = HeaderHeight + SubTitleHeight + static_cast<float>(index) * (SlotHeight + SlotGap);
    GameObject& slot = Anchored("UI_UpgradeSlot_" + std::to_string(index), contents, {0.0f, 1.0f},
                                {1.0f, 1.0f}, {Margin, -(top + SlotHeight)}, {Margin, top});
    Panel(slot, SlotColor).SetRaycastTarget(false);
    Picture(Placed("IMG_TitleIcon", slot, {0.0f, 0.5f}, {80.0f, 0.0f}, {104.0f, 104.0f}), look.icon);
    Label(Anchored("TMP_Title", slot, {0.0f, 0.5f}, {1.0f, 1.0f}, {150.0f, 0.0f}, {360.0f, 10.0f}), 40.0f,
          TextAnchor::MiddleLeft, HeadingColor);
    Label(Anchored("TMP_Effect", slot, {0.0f, 0.0f}, {1.0f, 0.5f}, {150.0f, 10.0f}, {360.0f, 0.0f}), 34.0f,
          TextAnchor::MiddleLeft);
    // Seen from the slot's right edge, the level takes 350 to 250 and the buy button 236 to 16;
    // title and effect stop at 360, so none of them overlap.
    Label(Anchored("TMP_CurLevel", slot, {1.0f, 0.0f}, {1.0f, 1.0f}, {-350.0f, 0.0f}, {250.0f, 0.0f}), 34.0f,
          TextAnchor::MiddleRight);
    GameObject& buy =
        Anchored("BTN_Upgrade", slot, {1.0f, 0.0f}, {1.0f, 1.0f}, {-236.0f, 16.0f}, {16.0f, 16.0f});
    PanelButton(buy, BuyButtonColor);
    Picture(Placed("IMG_CostItem", buy, {0.0f, 0.5f}, {40.0f, 0.0f}, {52.0f, 52.0f}), SpriteArt::Gold);
    Label(Anchored("TMP_CostAmount", buy, {0.0f, 0.0f}, {1.0f, 1.0f}, {72.0f, 0.0f}, {10.0f, 0.0f}), 38.0f,
          TextAnchor::MiddleCenter);

    auto& view = slot.AddComponent<Dunvarra::UI::UI_UpgradeSlot>();
    // The binder starts at this slot's own view, because the same widget names occur in every
    // slot.
    Kelvaro::UI::ViewBinder(view)
        .Bind(view.BTN_Upgrade, "BTN_Upgrade")
        .Bind(view.IMG_TitleIcon, "IMG_TitleIcon")
        .Bind(view.IMG_CostItem, "IMG_CostItem")
        .Bind(view.TMP_Title, "TMP_Title")
        .Bind(view.TMP_Effect, "TMP_Effect")
        .Bind(view.TMP_CostAmount, "TMP_CostAmount")
        .Bind(view.TMP_CurLevel, "TMP_CurLevel");
    view.Bind(look.category, player);
    auto& relay = buy.AddComponent<Dunvarra::UI::PointerHoldRelay>();
    // Press and release are passed on separately, so the view knows how long the button is held.
    // The listeners keep a reference to the view, which sits on the button's parent and so has to
    // live as long as the button.
    relay.OnPressed().AddListener([&view] { view.PressingLevelUpBtn(); });
    relay.OnReleased().AddListener([&view] { view.ReleseLevelUpBtn(); });
    return view;
}

void BuildHeader(GameObject& contents) {
    GameObject& header =
        Anchored("Header", contents, {0.0f, 1.0f}, {1.0f, 1.0f}, {Margin, -HeaderHeight}, {Margin, Margin});
    Picture(Placed("Icon", header, {0.0f, 0.5f}, {60.0f, 0.0f}, {96.0f, 96.0f}), MenuArt::Power);
    LocaleLabel(Anchored("Label", header, {0.0f, 0.0f}, {0.5f, 1.0f}, {124.0f, 0.0f}, {0.0f, 0.0f}),
                "TOTAL_POWER", 40.0f, TextAnchor::MiddleLeft, HeadingColor);
    Engine::UI::Text& power =
        Label(Anchored("TMP_TotalPower", header, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {12.0f, 0.0f}),
              60.0f, TextAnchor::MiddleRight);
    // A tap on the power shows it in full.
    power.SetRaycastTarget(true);
    // The value is given as a function, so the total is read when asked for and not fixed at build
    // time.
    power.GetGameObject().AddComponent<Dunvarra::UI::NumberExplainTap>().SetValue(
        [] { return Dunvarra::Common::UserData::TotalPower(); });
    // Fills 150 to 210, right between the header and the first slot. The left subtitle is inset by
    // 150 like the slot titles, so they line up.
    GameObject& sub = Anchored("SubTitles", contents, {0.0f, 1.0f}, {1.0f, 1.0f},
                               {Margin, -(HeaderHeight + SubTitleHeight)}, {Margin, HeaderHeight});
    Label(Anchored("TMP_SubTitle_Perk", sub, {0.0f, 0.0f}, {0.5f, 1.0f}, {150.0f, 0.0f}, {0.0f, 0.0f}), 30.0f,
          TextAnchor::MiddleLeft, {0.7f, 0.75f, 0.85f, 1.0f});
    Label(Anchored("TMP_SubTitle_LV", sub, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {60.0f, 0.0f}), 30.0f,
          TextAnchor::MiddleRight, {0.7f, 0.75f, 0.85f, 1.0f});
}
}  // namespace

Dunvarra::UI::Page_Upgrade& Build(GameObject& pages, Dunvarra::Battle::BattleCameraManager* cameraManager,
                                  Dunvarra::Battle::Player* player) {
    GameObject& page =
        Anchored("Page_Upgrade", pages, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -PanelHeight});
    // Pivot on the bottom edge, so shrinking keeps the panel on the menu bar.
    RectOf(page).SetPivot({0.5f, 0.0f});
    // The position counts from the pivot, so it is set again after the pivot moved: zero now puts
    // the panel's lower edge on the parent's.
    RectOf(page).SetAnchoredPosition({0.0f, 0.0f});
    Panel(page, PanelColor);
    // A landscape window has less than the panel's height between the bars: the panel shrinks to
    // the room there is and its slots scroll.
    auto& fit = page.AddComponent<Kelvaro::UI::Util::UIFitInParent>();
    fit.SetWantedSize({0.0f, PanelHeight});
    // Cuts off the slots that reach past the panel once it is lower than its contents.
    page.AddComponent<RectMask2D>();
    // Hung from the page's top edge at the full 1080, whatever height the page is left with, so
    // the header shows first and the remainder is reached by scrolling.
    GameObject& contentsObject =
        Anchored("Contents", page, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -PanelHeight}, {0.0f, 0.0f});
    RectOf(contentsObject).SetPivot({0.5f, 1.0f});
    RectOf(contentsObject).SetAnchoredPosition({0.0f, 0.0f});
    VerticalScroll(page, contentsObject);
    BuildHeader(contentsObject);
    std::vector<Dunvarra::UI::UI_UpgradeSlot*> slots;
    // The count matches the five entries of Slots; the two have to change together.
    for (int i = 0; i < 5; ++i)
        slots.push_back(&BuildSlot(contentsObject, Slots[i], i, player));

    auto& contents = contentsObject.AddComponent<Dunvarra::UI::Page_Upgrade_Contents>();
    Kelvaro::UI::ViewBinder(contents)
        .Bind(contents.TMP_TotalPower, "TMP_TotalPower")
        .Bind(contents.TMP_SubTitle_LV, "TMP_SubTitle_LV")
        .Bind(contents.TMP_SubTitle_Perk, "TMP_SubTitle_Perk");
    // Slots are handed over as a list in page order, since their repeated names could not tell
    // them apart.
    contents.SetSlots(std::move(slots));
    auto& popup = page.AddComponent<Dunvarra::UI::Page_Upgrade>();
    popup.Bind(&contents, cameraManager);
    return popup;
}

}  // namespace Content::Menus::UpgradePageView
