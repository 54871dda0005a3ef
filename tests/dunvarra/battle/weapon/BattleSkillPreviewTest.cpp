#include "content/battle/weapons/SkillPreviewLook.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/WeaponTestStage.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using Dunvarra::Battle::BattleSkillPreview;
using Dunvarra::Battle::TimeManager;

class BattleSkillPreviewTest : public TestSupport::WeaponTestStage {
protected:
    BattleSkillPreview& Preview() {
        BattleSkillPreview* preview = BattleManager().SkillPreviewManager();
        EXPECT_NE(preview, nullptr);
        if (preview->SkillPreviewUI() == nullptr) Content::Battle::AttachSkillPreviewLook(*preview);
        preview->Init(&ThePlayer());
        return *preview;
    }
};

// Aiming: battle time at 0.05, the veil and the skill's area shown at the player along its
// facing, reversed for a skill that shoots backwards; the area follows the aim.
TEST_F(BattleSkillPreviewTest, AimingSlowsTimeAndShowsTheSkillsArea) {
    BattleSkillPreview& preview = Preview();
    ThePlayer().SetUpPlayerWeapons({"W_A_RV"});
    ThePlayer().MoveToDest({1.0f, 0.0f, 2.0f});
    ThePlayer().SetLookVector(Engine::Axis::Forward);
    struct Case {
        int index;
        float width, length;
        float yaw;  // of the area, with the player facing +z
    };
    // The ancient revolver: SK_RV_1 (1 x 10), SK_RV_2 (1.5 x 2, shot backwards), SK_RV_3 (1.5 x 10).
    const Case cases[] = {{0, 1.0f, 10.0f, 0.0f}, {1, 1.5f, 2.0f, 180.0f}, {2, 1.5f, 10.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        preview.StartCasting(c.index);
        EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 0.05f);
        EXPECT_TRUE(preview.IsCasting());
        Engine::Transform& area = preview.SkillPreviewUI()->GetTransform();
        EXPECT_TRUE(preview.SkillPreviewUI()->ActiveSelf());
        EXPECT_TRUE(preview.BlackGroundUI()->ActiveSelf());
        // The veil darkens the whole view, not only the ground: it covers the screen.
        const Engine::UI::Rect veil =
            preview.BlackGroundUI()->GetComponent<Engine::UI::RectTransform>()->RectOnScreen();
        EXPECT_NEAR(veil.width, static_cast<float>(Engine::UI::Screen::Width()), 0.5f);
        EXPECT_NEAR(veil.height, static_cast<float>(Engine::UI::Screen::Height()), 0.5f);
        EXPECT_EQ(area.Position(), Engine::Vector3(1.0f, 0.0f, 2.0f));
        EXPECT_NEAR(area.LocalScale().x, c.width, 1e-5f);
        EXPECT_NEAR(area.LocalScale().z, c.length, 1e-5f);
        EXPECT_NEAR(std::abs(std::remainder(Yaw(area.Forward()) - c.yaw, 360.0f)), 0.0f, 1e-3f);
        preview.UpdateCastingLookVector({-1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(Yaw(area.Forward()), 90.0f, 1e-3f);
        preview.EndCasting_WithDoNothing();
    }
}

// Letting go without a skill chosen only gives time back and hides the looks.
TEST_F(BattleSkillPreviewTest, EndingWithoutASkillOnlyRestoresTime) {
    BattleSkillPreview& preview = Preview();
    const auto stateBefore = ThePlayer().CurrentStateKey();
    preview.StartCasting(0);
    preview.EndCasting_WithDoNothing();
    preview.EndCasting();
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_FALSE(preview.IsCasting());
    EXPECT_EQ(preview.SkillIndex(), -1);
    EXPECT_FALSE(preview.SkillPreviewUI()->ActiveSelf());
    EXPECT_FALSE(preview.BlackGroundUI()->ActiveSelf());
    EXPECT_EQ(ThePlayer().CurrentStateKey(), stateBefore);  // no skill was tried
}

}  // namespace
