#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "content/menus/OnBoardingView.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/OnBoardingGuide.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"

namespace {

using Dunvarra::Common::UserData;
using Progress = Dunvarra::Common::UserData_Battle::E_OnBoardingProgress;
namespace Cards = Content::Menus::CardPagesView;

class OnBoardingGuideTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::OnBoardingGuide& Guide() const { return *Content::Menus::OnBoardingView::Guide(); }
    // The saved step, as a later start reads it.
    static Progress Saved() {
        UserData::Load(UserData::E_UserDataType::Battle);
        return static_cast<Progress>(UserData::Battle().OnBoardingProgress());
    }
    // Into the fight, the stage banner gone.
    void Fight() {
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
        RunSeconds(3.0);
    }
    // Half a second of dragging on the ground, as a player walks.
    void DragOnTheGround() {
        const Engine::Vector2 ground{540.0f, 900.0f};
        Engine::Input::FeedPointer(ground, true);
        RunFrame();
        for (int i = 0; i < 30; ++i) {
            Engine::Input::FeedPointer(ground + Engine::Vector2{120.0f, 0.0f}, true);
            RunFrame();
        }
        Engine::Input::FeedPointer(ground + Engine::Vector2{120.0f, 0.0f}, false);
        RunFrame();
    }
    static const Engine::Component& ArrowOf(const char* name) {
        const Engine::Transform* found = Content::Menus::OnBoardingView::Guide()->GetTransform().Find(name);
        return *found->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    }
    // The summon arrow: the page's first card, its Equip button, the first slot; placing it ends it.
    void FollowTheSummonArrow() {
        Tap(*Menus().BTN_Summons);
        auto& page = *Cards::SummonPage()->Contents();
        const auto& card = *page.ShownOwnItemCards().front()->BTN_ItemCard();
        RunFrame();  // the arrow follows the cards once the page has laid them out
        EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Summon"), card));
        Tap(card);
        const auto& equip = *Cards::SummonDetail()->Contents()->BTN_Equip;
        EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Summon"), equip));
        Tap(equip);
        const auto& slot = *page.EquipItemCards().front()->BTN_ItemCard();
        EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Summon"), slot));
        Tap(slot);
    }
    // Whether the arrow stands over the widget (its centre above the widget's, on the same x).
    static bool Over(const Engine::Component& arrow, const Engine::Component& widget) {
        const Engine::Vector2 a = CentreOf(arrow);
        const Engine::Vector2 w = CentreOf(widget);
        return std::abs(a.x - w.x) < 2.0f && a.y > w.y;
    }
};

// The whole first run through the pointer: move, buy a stat, equip a summon; each hint leaves when
// its step is done, the next shows, and every step is saved.
TEST_F(OnBoardingGuideTest, TheHintsLeadThroughMovingAStatAndASummonAndEachStepIsSaved) {
    Fight();
    EXPECT_TRUE(Guide().HandGuideShown());
    EXPECT_FALSE(Guide().UpgradeArrowShown());
    EXPECT_FALSE(Guide().AutoHintShown()) << "auto is offered once the player has moved";

    // A drag on the ground: the player walks, the hand guide goes.
    DragOnTheGround();
    EXPECT_EQ(Saved(), Progress::MoveTuto_Cleared);
    EXPECT_FALSE(Guide().HandGuideShown());
    ASSERT_TRUE(Guide().UpgradeArrowShown());
    EXPECT_FALSE(Guide().AutoHintShown()) << "one hint at a time: the arrows first";

    // The arrow leads to the stat page, then to its first buy button; the first level bought ends it.
    EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Upgrade"), *Menus().BTN_Upgrades));
    Tap(*Menus().BTN_Upgrades);
    const auto& buy = *Root().Page_Upgrade()->Contents()->Slots().front()->BTN_Upgrade;
    EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Upgrade"), buy));
    UserData::Currency().SetGold(Engine::BigInt(1000000));
    Tap(buy);
    EXPECT_EQ(Saved(), Progress::LevelUpTuto_Cleared);
    EXPECT_FALSE(Guide().UpgradeArrowShown());
    ASSERT_TRUE(Guide().SummonArrowShown());
    EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Summon"), *Menus().BTN_Summons));

    FollowTheSummonArrow();
    EXPECT_EQ(Saved(), Progress::SummonTuto_Cleared);
    EXPECT_FALSE(Guide().SummonArrowShown());

    // Back in the fight, auto is offered; once tried, never again.
    Tap(*Menus().BTN_X);
    EXPECT_TRUE(Guide().AutoHintShown());
    Tap(*Hud().BottomUI()->BTN_Auto);
    EXPECT_FALSE(Guide().AutoHintShown());
    Tap(*Hud().BottomUI()->BTN_Auto);
    RunFrame();
    EXPECT_FALSE(Guide().AutoHintShown());
}

// Opening the stat page again before any summon is equipped completes the saved progress (both
// pages were opened), yet the summon arrow stays until a summon is placed, and then never returns.
TEST_F(OnBoardingGuideTest, ReopeningTheStatPageFirstStillLeadsToEquippingASummon) {
    Fight();
    DragOnTheGround();
    Tap(*Menus().BTN_Upgrades);
    UserData::Currency().SetGold(Engine::BigInt(1000000));
    Tap(*Root().Page_Upgrade()->Contents()->Slots().front()->BTN_Upgrade);
    ASSERT_EQ(Saved(), Progress::LevelUpTuto_Cleared);
    Tap(*Menus().BTN_X);
    Tap(*Menus().BTN_Upgrades);
    EXPECT_EQ(Saved(), Progress::SummonTuto_Cleared) << "the pages' own step is kept";
    ASSERT_TRUE(Guide().SummonArrowShown());
    EXPECT_TRUE(Over(ArrowOf("GO_TutoArrow_Summon"), *Menus().BTN_Summons));

    FollowTheSummonArrow();
    EXPECT_FALSE(Guide().SummonArrowShown());
    EXPECT_EQ(Engine::Prefs::GetInt(Dunvarra::UI::OnBoardingGuide::SummonEquippedKey), 1);
    // Taken off again: the hint was done once and stays gone.
    UserData::UnEquipSummon(UserData::GetSummonEquipList().front()->Id);
    RunFrames(2);
    EXPECT_FALSE(Guide().SummonArrowShown());
}

// A later start shows only what is left to do, and a step done never comes back.
// An older save may hold SummonTuto_Cleared from opening both pages with nothing equipped.
struct SavedStep {
    const char* label;
    Progress saved;
    bool autoTried;
    bool summonEquippedOnce;  // the stored setting of the summon hint done
    bool summonEquipped;      // a summon in a slot now
    bool hand, autoHint, upgradeArrow, summonArrow;
};

class OnBoardingRestartTest : public OnBoardingGuideTest, public testing::WithParamInterface<SavedStep> {
protected:
    void PrepareSaves() override {
        UserData::Battle().SetOnBoardingProgress(static_cast<int>(GetParam().saved));
        UserData::Save(UserData::E_UserDataType::Battle);
        if (GetParam().autoTried) Engine::Prefs::SetInt(Dunvarra::UI::OnBoardingGuide::AutoTriedKey, 1);
        if (GetParam().summonEquippedOnce)
            Engine::Prefs::SetInt(Dunvarra::UI::OnBoardingGuide::SummonEquippedKey, 1);
        if (GetParam().summonEquipped) {
            UserData::AddSummonCard("A_N_Death", 1);
            UserData::EquipSummonAt(0, "A_N_Death");
            UserData::Save(UserData::E_UserDataType::Summon);
        }
    }
};

TEST_P(OnBoardingRestartTest, ShowsOnlyTheStepsLeft) {
    const SavedStep& c = GetParam();
    Fight();
    EXPECT_EQ(Guide().HandGuideShown(), c.hand);
    EXPECT_EQ(Guide().AutoHintShown(), c.autoHint);
    EXPECT_EQ(Guide().UpgradeArrowShown(), c.upgradeArrow);
    EXPECT_EQ(Guide().SummonArrowShown(), c.summonArrow);
    EXPECT_EQ(Saved(), c.saved) << "a start moves nothing on by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OnBoardingRestartTest,
    testing::Values(
        SavedStep{"fresh", Progress::JustStarted, false, false, false, true, false, false, false},
        SavedStep{"moved", Progress::MoveTuto_Cleared, false, false, false, false, false, true, false},
        SavedStep{"moved_auto_tried", Progress::MoveTuto_Cleared, true, false, false, false, false, true,
                  false},
        SavedStep{"stat_bought", Progress::LevelUpTuto_Cleared, false, false, false, false, false, false,
                  true},
        SavedStep{"pages_opened_nothing_equipped", Progress::SummonTuto_Cleared, true, false, false, false,
                  false, false, true},
        SavedStep{"old_save_with_a_summon", Progress::SummonTuto_Cleared, false, false, true, false, true,
                  false, false},
        SavedStep{"all_done", Progress::SummonTuto_Cleared, false, true, false, false, true, false, false},
        SavedStep{"all_done_auto_tried", Progress::SummonTuto_Cleared, true, true, false, false, false, false,
                  false}),
    [](const testing::TestParamInfo<SavedStep>& step) { return std::string(step.param.label); });

}  // namespace
