#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/MenuLayer.h"
#include "content/menus/OnBoardingView.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlotContainer.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/NotationHint.h"
#include "dunvarra/ui/OnBoardingGuide.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "dunvarra/ui/ToastPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using Dunvarra::UI::PopupManager;
using Engine::GameObject;
using Engine::UI::Rect;

// A widget's rectangle on screen (pixels, origin bottom-left), cut to the masks above it.
struct Box {
    std::string name;
    Rect rect;
};

Rect ScreenRect(const GameObject& object) {
    const auto corners = object.GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    return Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The common part of two rectangles, when it is more than a rounding sliver.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    if (common.width < 0.5f || common.height < 0.5f) return std::nullopt;
    return common;
}

// The visible part of the object: its rectangle cut by every mask above it (none when masked out).
std::optional<Rect> Visible(const GameObject& object) {
    std::optional<Rect> visible = ScreenRect(object);
    for (const Engine::Transform* up = object.GetTransform().Parent(); up != nullptr && visible;
         up = up->Parent())
        if (up->GetGameObject().GetComponent<Engine::UI::RectMask2D>() != nullptr)
            visible = Intersection(*visible, ScreenRect(up->GetGameObject()));
    return visible;
}

// Every button and switch shown under `root` that a finger can reach.
Box Whole(const GameObject& object) {
    return {object.Name(), ScreenRect(object)};
}

std::vector<Box> Controls(const GameObject& root) {
    std::vector<Box> boxes;
    for (const auto* selectable : root.GetComponentsInChildren<Engine::UI::Selectable>(false)) {
        const GameObject& object = selectable->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        if (auto visible = Visible(object)) boxes.push_back({object.Name(), *visible});
    }
    return boxes;
}

class WindowShapesTest : public MenuTestSupport::MenuFixture {
protected:
    static void ExpectInside(const std::vector<Box>& boxes, const Rect& area) {
        for (const Box& box : boxes) {
            EXPECT_GE(box.rect.XMin(), area.XMin() - 0.5f) << box.name;
            EXPECT_GE(box.rect.YMin(), area.YMin() - 0.5f) << box.name;
            EXPECT_LE(box.rect.XMax(), area.XMax() + 0.5f) << box.name;
            EXPECT_LE(box.rect.YMax(), area.YMax() + 0.5f) << box.name;
        }
    }
    static void ExpectApart(const std::vector<Box>& boxes) {
        // The menu bar's close button lies over the entry that opened the page, on purpose.
        const auto coversItsEntry = [](const Box& a, const Box& b) {
            const Engine::Vector2 apart = a.rect.Center() - b.rect.Center();
            return (a.name == "BTN_X" || b.name == "BTN_X") && std::abs(apart.x) + std::abs(apart.y) < 1.0f;
        };
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (coversItsEntry(boxes[i], boxes[j])) continue;
                EXPECT_FALSE(Intersection(boxes[i].rect, boxes[j].rect).has_value())
                    << boxes[i].name << " overlaps " << boxes[j].name;
            }
        }
    }
    static std::vector<Box> Joined(std::vector<Box> a, const std::vector<Box>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::vector<Box> Bars() const {
        return Joined(Controls(Menus().GetGameObject()), Controls(Top().GetGameObject()));
    }
};

// Phones upright and on their side, a small one and a large one each, the tall one with a notch
// and a gesture bar; each shape is set on the running game, as a window resized live.
TEST_F(WindowShapesTest, EveryScreenLaysItselfOutInsideTheSafeAreaWithoutOverlaps) {
    struct Shape {
        int width, height;
        Rect safe;
    };
    const Shape shapes[] = {
        {480, 800, Rect(0.0f, 0.0f, 480.0f, 800.0f)},
        {1080, 2400, Rect(0.0f, 60.0f, 1080.0f, 2400.0f - 60.0f - 110.0f)},
        {1280, 720, Rect(0.0f, 0.0f, 1280.0f, 720.0f)},
        {2560, 1440, Rect(90.0f, 0.0f, 2560.0f - 180.0f, 1440.0f)},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        Engine::UI::Screen::SetSize(shape.width, shape.height);
        Engine::UI::Screen::SetSafeArea(shape.safe);
        RunFrames(2);

        // The battle: the HUD's controls and both bars.
        const auto& hud = Hud().GetGameObject();
        // The ally column may hold six slots: its whole rectangle must fit beside the buttons.
        const std::vector<Box> battle =
            Joined(Joined(Controls(hud), Bars()), {Whole(Hud().AllyStatusSlotContainer()->GetGameObject())});
        EXPECT_GE(battle.size(), 10u);
        ExpectInside(battle, shape.safe);
        ExpectApart(battle);
        ASSERT_NE(Hud().TopUI(), nullptr);
        ASSERT_NE(Hud().BottomUI(), nullptr);
        ExpectInside({Whole(Hud().TopUI()->GetGameObject()), Whole(Hud().BottomUI()->GetGameObject())},
                     shape.safe);

        // A page between the bars.
        Tap(*Menus().BTN_Upgrades);
        const GameObject& page = Root().Page_Upgrade()->GetGameObject();
        ExpectInside({Whole(page)}, shape.safe);
        ExpectApart(Joined(Controls(page), Bars()));
        ExpectInside(Controls(page), shape.safe);
        Tap(*Menus().BTN_X);

        // Popups: their close buttons always on screen, their rows cut to the frame.
        Tap(*Top().BTN_Settings);
        const auto settings = Controls(Top().Settings()->GetGameObject());
        EXPECT_GE(settings.size(), 3u) << "the close button, the switches and the first languages";
        ExpectInside(settings, shape.safe);
        ExpectApart(settings);
        ExpectInside({Box{"BTN_Close", *Visible(Top().Settings()->View()->BTN_Close->GetGameObject())}},
                     shape.safe);
        EXPECT_EQ(ScreenRect(Top().Settings()->View()->BTN_Close->GetGameObject()).width,
                  Visible(Top().Settings()->View()->BTN_Close->GetGameObject())->width)
            << "the close button is whole";
        Tap(*Top().Settings()->View()->BTN_Close);

        Tap(*Menus().BTN_Summons);
        PopupManager::ShowSummonDetailPopup("A_N_Death");
        RunFrame();
        const auto* detail = Content::Menus::CardPagesView::SummonDetail();
        ASSERT_NE(detail, nullptr);
        const auto details = Controls(detail->GetGameObject());
        ExpectInside(details, shape.safe);
        ExpectApart(details);
        PopupManager::CloseAll();
        Tap(*Menus().BTN_X);

        // Toasts keep to the screen and off the bars' buttons.
        PopupManager::CreateToastPopup("gold found", Dunvarra::Common::E_ItemType::GOLD, "100");
        RunFrame();
        const auto toasts = Root()
                                .RT_ToastPopupContainer()
                                ->GetGameObject()
                                .GetComponentsInChildren<Dunvarra::UI::ToastPopup>();
        ASSERT_FALSE(toasts.empty());
        const std::vector<Box> toast{Box{"toast", ScreenRect(toasts.back()->GetGameObject())}};
        ExpectInside(toast, shape.safe);
        ExpectApart(Joined(toast, Bars()));
        // So does the one-time word on letter units.
        const auto* hint =
            Content::Menus::MenuLayer::SafeRoot()->GetComponentInChildren<Dunvarra::UI::NotationHint>(true);
        ASSERT_NE(hint, nullptr);
        const GameObject& banner = hint->GetTransform().GetChild(0)->GetGameObject();
        ExpectInside({Whole(banner)}, shape.safe);
        ExpectApart(Joined(Joined({Whole(banner)}, toast), Bars()));
        RunSeconds(1.6);
        EXPECT_TRUE(PopupManager::Stack().empty());
    }
}

// The tutorial arrows' bubbles stay whole on screen when their targets lie at its edges: the stat
// page's entry at the far left, its first buy button at the right, the summon page's first card.
TEST_F(WindowShapesTest, TheTutorialArrowsBubblesStayOnScreenOverTargetsAtItsEdges) {
    using Progress = Dunvarra::Common::UserData_Battle::E_OnBoardingProgress;
    const Dunvarra::UI::OnBoardingGuide& guide = *Content::Menus::OnBoardingView::Guide();
    const auto bubble = [&](const char* arrow) {
        const Engine::Transform* found = guide.GetTransform().Find(std::string(arrow) + "/Bubble");
        EXPECT_NE(found, nullptr) << arrow;
        return Whole(found->GetGameObject());
    };
    struct Shape {
        int width, height;
        Rect safe;
    };
    const Shape shapes[] = {
        {1080, 2400, Rect(0.0f, 60.0f, 1080.0f, 2400.0f - 60.0f - 110.0f)},
        {2560, 1440, Rect(90.0f, 0.0f, 2560.0f - 180.0f, 1440.0f)},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        Engine::UI::Screen::SetSize(shape.width, shape.height);
        Engine::UI::Screen::SetSafeArea(shape.safe);
        Dunvarra::Common::UserData::Battle().SetOnBoardingProgress(
            static_cast<int>(Progress::MoveTuto_Cleared));
        RunFrames(2);
        ASSERT_TRUE(guide.UpgradeArrowShown());
        ExpectInside({bubble("GO_TutoArrow_Upgrade")}, shape.safe);
        Tap(*Menus().BTN_Upgrades);
        RunFrame();
        ASSERT_TRUE(guide.UpgradeArrowShown());
        ExpectInside({bubble("GO_TutoArrow_Upgrade")}, shape.safe);
        Tap(*Menus().BTN_X);

        Dunvarra::Common::UserData::Battle().SetOnBoardingProgress(
            static_cast<int>(Progress::LevelUpTuto_Cleared));
        Tap(*Menus().BTN_Summons);
        RunFrame();
        ASSERT_TRUE(guide.SummonArrowShown());
        ExpectInside({bubble("GO_TutoArrow_Summon")}, shape.safe);
        Tap(*Menus().BTN_X);
    }
}

}  // namespace
