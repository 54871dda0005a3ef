/*
 * Drives the battle's on-screen controls with fake pointer input and checks what the player, the
 * battle clock and the HUD do in answer. Pointer samples are fed at screen positions and a frame
 * is run, so a touch goes through the input layer and the HUD layout before it reaches a control.
 * The fixtures build on one another: a shared base with the touch helpers, one that waits until
 * skills have a target, and a family that prepares saves with one or two weapons. Results are read
 * from both ends, the game state (weapon, unit state, cool time) and the widgets (sprite, fill,
 * text). Tests on the shared base and the swap fixtures have to wait for the battle phase
 * themselves before they touch a control.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_BasicAttackBtn.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_SwapWeapon.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillBtn.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/hud/CircularGuage.h"
#include "dunvarra/battle/hud/HudProjection.h"
#include "dunvarra/battle/hud/PanelJoypad.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/UserData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"
#include "support/ToastRecorder.h"

namespace {

using namespace Dunvarra::Battle;
using Engine::Vector2;
using Engine::Vector3;

// An object without a RectTransform gives the screen's origin instead of a crash, so a press there
// is aimed at the corner and not at the control.
Vector2 ScreenCentreOf(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    return rect != nullptr ? rect->RectOnScreen().Center() : Vector2(0.0f);
}

class ControlsTest : public TestSupport::BattleFixture {
protected:
    BattleUI_WeapSkillContainer& Buttons() const { return *Hud().BottomUI()->WeapSkillContainer(); }
    // The index is not checked against the container, so callers keep to buttons that exist; the
    // tests here go up to 2.
    BattleUI_WeapSkillBtn& SkillButton(int index) const {
        return *Buttons().WeapSkillBtns()[static_cast<std::size_t>(index)];
    }
    PanelJoypad& Joypad() const { return *Hud().PanelJoypad(); }
    /// The enemies stop fighting, so that no hit knocks the player about.
    void QuietEnemies() const {
        // Only enemies in the battle at this moment are put to rest. One that joins later fights
        // as usual, which is why longer tests call this again.
        for (Unit* enemy : BattleManager().Enemies())
            if (enemy->AI() != nullptr) enemy->AI()->RestAI(9999.0f);
    }

    // One sample and one frame, so the control has already handled the press when this returns and
    // the caller can check it at once.
    void Press(Vector2 at) {
        Engine::Input::FeedPointer(at, true);
        RunFrame();
    }
    // The sample is fed again before each frame, which keeps the finger down at `at` for the whole
    // hold. Called after a press elsewhere, the first sample is the drag itself.
    void Hold(Vector2 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Input::FeedPointer(at, true);
            RunFrame();
        }
    }
    // `at` should be where the finger last was, since a release at another point would be a
    // further move of the drag.
    void Release(Vector2 at) {
        Engine::Input::FeedPointer(at, false);
        RunFrame();
    }
    /// The world direction of a stick pushed along `screen` (screen-up is 0, clockwise), as the
    /// character turns it with the camera's yaw.
    static Vector3 WorldDirection(Vector2 screen) {
        // The arguments are swapped from the usual atan2(y, x) so that the angle starts at
        // screen-up and grows clockwise: (0, 200) gives 0 degrees, (200, 0) gives 90 and (-50,
        // -50) gives -135. 57.29578 is the number of degrees in a radian.
        float degrees = std::atan2(screen.x, screen.y) * 57.29578f;
        if (const Engine::Camera* camera = Engine::Camera::Main())
            degrees += camera->GetTransform().EulerAngles().y;
        const float radians = degrees / 57.29578f;
        // Sine goes to x and cosine to z, so at zero yaw screen-up is +z and screen-right is +x.
        // The result has length 1, so its dot product with another unit vector is the cosine of
        // the angle between them.
        return {std::sin(radians), 0.0f, std::cos(radians)};
    }
};

// The battle under way with an enemy to aim at; the joystick is pressed on the lane's empty middle.
class BattleControlsTest : public ControlsTest {
protected:
    // A fatal assertion that fails here makes GoogleTest skip the test body. The null checks come
    // first because the helpers dereference the joystick and the button container without looking.
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_NE(Hud().PanelJoypad(), nullptr);
        ASSERT_NE(Hud().BottomUI()->WeapSkillContainer(), nullptr);
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
        // Skills need a target: the player's AI has picked one.
        ASSERT_TRUE(RunUntil([this] { return ThePlayer().AI()->CurAimingTarget() != nullptr; }, 10.0));
    }
    Vector2 Middle() const { return ScreenCentreOf(Joypad().GetGameObject()); }
};

TEST_F(BattleControlsTest, AJoystickDragWalksThePlayerThatWayAndTheReleaseStopsIt) {
    struct Case {
        const char* name;
        Vector2 drag;  // screen pixels from the press (1080 x 1920: one HUD unit a pixel)
        bool walks;
    };
    // The diagonal drag is about 70.7 pixels long, so it checks the direction at partial tilt,
    // while the 10 pixel drag has to move the knob but not the player.
    const Case cases[] = {
        {"up", {0.0f, 200.0f}, true},
        {"right", {200.0f, 0.0f}, true},
        {"down and left, short of full tilt", {-50.0f, -50.0f}, true},
        {"inside the dead zone", {10.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each case, to reach enemies that have joined since the previous one.
        QuietEnemies();
        Player& player = ThePlayer();
        Press(Middle());
        ASSERT_TRUE(Joypad().IsDragging());
        const Vector3 start = player.GetTransform().Position();
        Hold(Middle() + c.drag, 30);
        Vector3 moved = player.GetTransform().Position() - start;
        // Height is dropped because the expected direction lies in the ground plane.
        moved.y = 0.0f;
        if (c.walks) {
            EXPECT_TRUE(player.IsManualMoving());
            // Fatal on purpose: normalizing a zero vector on the next line would give NaN. The
            // 0.98 there allows about 11 degrees of deviation from the stick's direction.
            ASSERT_GT(glm::length(moved), 0.5f);
            EXPECT_GT(glm::dot(glm::normalize(moved), WorldDirection(c.drag)), 0.98f);
        } else {
            EXPECT_FALSE(player.IsManualMoving());
            EXPECT_LT(glm::length(moved), 0.05f);
        }
        // The knob follows the finger up to the edge of the ring.
        const Vector2 knob = Joypad().Pad()->AnchoredPosition();
        // Below the ring's radius the knob's offset equals the drag, so the dead-zone case expects
        // 10 although the player stands still; beyond the radius it is held at the limit.
        EXPECT_NEAR(glm::length(knob), std::min(glm::length(c.drag), Joypad().LimitRadius()), 0.01f);
        Release(Middle() + c.drag);
        EXPECT_FALSE(Joypad().IsDragging());
        EXPECT_FALSE(player.IsManualMoving());
        // Taken after the release's own frame, so movement during that frame is not counted
        // against the stop.
        const Vector3 stopped = player.GetTransform().Position();
        RunFrames(20);
        Vector3 after = player.GetTransform().Position() - stopped;
        after.y = 0.0f;
        EXPECT_LT(glm::length(after), 0.05f) << "the player walked on after the release";
    }
}

TEST_F(BattleControlsTest, ASkillButtonDraggedSlowsTimeAimsAndFiresThatWayOnRelease) {
    BattleUI_WeapSkillBtn& button = SkillButton(0);
    const Vector2 at = ScreenCentreOf(button.GetGameObject());
    const BattleSkillPreview& preview = *BattleManager().SkillPreviewManager();
    Press(at);
    EXPECT_TRUE(preview.IsSkillCasting());
    EXPECT_EQ(preview.SkillIndex(), 0);
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), BattleSkillPreview::CastingTimeScale);
    // The line above ties the clock to the constant; this one pins the constant's value, so
    // changing it has to be deliberate.
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 0.05f);
    const Vector3 before = ThePlayer().GetTransform().Position();
    const Vector2 aim{-200.0f, 60.0f};
    Hold(at + aim, 10);
    // While aiming the drag turns the aim and the player stands.
    EXPECT_GT(glm::dot(glm::normalize(preview.CastingLookVector()), WorldDirection(aim)), 0.999f);
    EXPECT_LT(glm::length(ThePlayer().GetTransform().Position() - before), 0.01f);
    Release(at + aim);
    EXPECT_FALSE(preview.IsSkillCasting());
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_TRUE(ThePlayer().IsSkillState());
    // A running cool time is the proof that the skill was used; leaving the casting mode alone
    // would also fit a cancelled aim.
    EXPECT_GT(ThePlayer().CurWeapon()->GetSkillRemainCoolTime(0), 0.0f) << "the skill did not fire";
    EXPECT_GT(glm::dot(ThePlayer().LookVector(), WorldDirection(aim)), 0.999f);
}

// A flick that starts and ends within one slow frame: the press, the drag and the release
// still reach the controls one by one, so the aimed skill fires that way and the stick lets go.
TEST_F(BattleControlsTest, AFlickInsideOneFrameAimsTheSkillAndLeavesTheStickAtRest) {
    BattleUI_WeapSkillBtn& button = SkillButton(0);
    const Vector2 at = ScreenCentreOf(button.GetGameObject());
    const Vector2 aim{-200.0f, 60.0f};
    // Four samples are queued with no frame between them, so the single RunFrame below has to work
    // through all of them in order. Handling only the last one would lose the press and the aim.
    Engine::Input::FeedPointer(at, true);
    Engine::Input::FeedPointer(at + aim * 0.5f, true);
    Engine::Input::FeedPointer(at + aim, true);
    Engine::Input::FeedPointer(at + aim, false);
    RunFrame();
    EXPECT_FALSE(BattleManager().SkillPreviewManager()->IsSkillCasting());
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_GT(ThePlayer().CurWeapon()->GetSkillRemainCoolTime(0), 0.0f) << "the skill did not fire";
    EXPECT_GT(glm::dot(ThePlayer().LookVector(), WorldDirection(aim)), 0.999f);

    QuietEnemies();
    Engine::Input::FeedPointer(Middle(), true);
    Engine::Input::FeedPointer(Middle() + Vector2(0.0f, 200.0f), true);
    Engine::Input::FeedPointer(Middle() + Vector2(0.0f, 200.0f), false);
    RunFrame();
    EXPECT_FALSE(Joypad().IsDragging());
    EXPECT_FALSE(ThePlayer().IsManualMoving());
}

TEST_F(BattleControlsTest, ACoolingSkillShowsItsGaugeAndSecondsAndRefusesToAim) {
    // The skill is fired directly on the player, so the button is tested only for how it shows and
    // guards the cool time.
    ASSERT_TRUE(ThePlayer().TryDoWeaponSkill(0, Vector3(0.0f)));
    // The player has to leave the skill state first; otherwise the check after the refused press
    // could not tell a new skill from the old one.
    ASSERT_TRUE(RunUntil([this] { return !ThePlayer().IsSkillState(); }, 5.0));
    RunFrame();
    BattleUI_WeapSkillBtn& button = SkillButton(0);
    const BattleWeapon& weapon = *ThePlayer().CurWeapon();
    // More than a second must be left, so that the cool time cannot run out during the few frames
    // of the checks and the refused press.
    ASSERT_GT(weapon.GetSkillRemainCoolTime(0), 1.0f);
    EXPECT_TRUE(button.IsInCoolTime());
    // The gauge may show the share of the frame before.
    EXPECT_NEAR(button.IMG_CoolTimeGuage->FillAmount(), 1.0f - weapon.GetSkillCoolTime_ElapsedRate(0),
                0.003f);
    EXPECT_GT(button.IMG_CoolTimeGuage->FillAmount(), 0.0f);
    // Seconds are rounded up, so 3.2 s left reads "4" and the label does not reach "0" while the
    // skill is still cooling.
    EXPECT_EQ(button.TMP_CoolTime->GetText(),
              std::to_string(static_cast<int>(std::ceil(weapon.GetSkillRemainCoolTime(0)))));
    const Vector2 at = ScreenCentreOf(button.GetGameObject());
    Press(at);
    EXPECT_FALSE(BattleManager().SkillPreviewManager()->IsSkillCasting());
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.0f);
    Release(at);
    EXPECT_FALSE(ThePlayer().IsSkillState());
    // Ready again, the seconds go and the gauge is empty.
    ASSERT_TRUE(RunUntil([&weapon] { return weapon.IsSkillReady(0); }, 15.0));
    RunFrame();
    EXPECT_FALSE(button.IsInCoolTime());
    EXPECT_FLOAT_EQ(button.IMG_CoolTimeGuage->FillAmount(), 0.0f);
}

TEST_F(ControlsTest, TheAttackButtonAttacksAtOnceAndShowsItsPress) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    // Starting from idle makes the Attack state below the result of the press and not of an attack
    // already under way.
    ASSERT_TRUE(RunUntil([this] { return ThePlayer().IsIdle(); }, 2.0));
    BattleUI_BasicAttackBtn& button = *Buttons().BasicAttackBtn();
    const Vector2 at = ScreenCentreOf(button.GetGameObject());
    EXPECT_EQ(button.BtnBg()->GetSprite()->name, "Btn_Skill");
    Press(at);
    EXPECT_EQ(ThePlayer().CurrentStateKey(), E_UnitState::Attack);
    EXPECT_EQ(button.BtnBg()->GetSprite()->name, "Btn_Skill_On");
    Release(at);
    EXPECT_EQ(button.BtnBg()->GetSprite()->name, "Btn_Skill");
    // Locked controls grey the button out and take no press.
    Buttons().SetInteractable(false);
    EXPECT_FLOAT_EQ(button.BtnBg()->GetColor().r, 0.5f);
    // The first attack has to end before the locked press, or staying idle afterwards would prove
    // nothing.
    ASSERT_TRUE(RunUntil([this] { return ThePlayer().IsIdle(); }, 2.0));
    Press(at);
    EXPECT_TRUE(ThePlayer().IsIdle());
    EXPECT_EQ(button.BtnBg()->GetSprite()->name, "Btn_Skill");
}

TEST_F(ControlsTest, ACircularGuageFillsOverBattleTimeOverItsUnitThenReportsOnce) {
    Engine::GameObject* object =
        Engine::Templates::Instantiate(CircularGuage::TemplatePath, Hud().CircularGuageContainer());
    ASSERT_NE(object, nullptr);
    auto& gauge = *object->GetComponent<CircularGuage>();
    int finished = 0;
    gauge.OnFinished = [&finished] { ++finished; };
    gauge.SetFollowTarget(&ThePlayer().GetTransform());
    gauge.SetOffsetY(30.0f);
    // A frame with a target but no start: following a unit alone does not make the gauge visible.
    RunFrame();
    EXPECT_FALSE(gauge.Visible());
    gauge.StartGuage(0.5f);
    // Slow motion stretches it: 0.25 s of battle time is 5 s of the engine's at 0.05.
    TimeManager::StartSlowMotion(9999.0f, 0.05f);
    // 2.5 s of engine time at 0.05 is 0.125 s of battle time, a quarter of the gauge's 0.5 s,
    // hence the 0.25 expected of both the timer and the fill.
    RunSeconds(2.5);
    EXPECT_TRUE(gauge.Visible());
    EXPECT_NEAR(gauge.Timer().ElapsedRate(), 0.25f, 0.01f);
    const Engine::Transform* fill = object->GetTransform().Find("IMG_Guage");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->GetGameObject().GetComponent<Engine::UI::Image>()->FillAmount(), 0.25f, 0.01f);
    // The expected place comes from the shared projection, with the 30 units set through
    // SetOffsetY passed as its vertical offset.
    const Vector3 expected = HudProjection::WorldToHud(*HudProjection::BattleCamera(), gauge.GetTransform(),
                                                       ThePlayer().GetTransform().Position(), {0.0f, 30.0f});
    EXPECT_NEAR(gauge.GetTransform().LocalPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(gauge.GetTransform().LocalPosition().y, expected.y, 0.01f);
    TimeManager::EndSlowMotion();
    // 0.375 s of battle time is left, so half a second at normal speed passes the end with some to
    // spare, in which a second report would show up in the count.
    RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(gauge.Visible());
    // Stopped before its end it hides without reporting.
    gauge.StartGuage(0.5f);
    RunSeconds(0.2);
    // Stopped at 0.2 s of 0.5 s. The run that follows goes well past the original end, so an
    // unchanged count shows that the report was cancelled and not just late.
    gauge.StopGuage();
    RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(gauge.Visible());
}

// Stage 2 (the swap button shows from there) with a second weapon that has two skills.
class WeaponSwapTest : public ControlsTest {
protected:
    // The card is added before the weapon is put into slot 1, the second slot, and SaveAll comes
    // last so that the stage and both weapon changes are in what is saved.
    void PrepareSaves() override {
        using Dunvarra::Common::UserData;
        UserData::Init();
        UserData::Battle().SetStage(2);
        if (SecondWeapon()) {
            UserData::AddWeaponCard("W_M_SG", 1);
            UserData::EquipWeaponAt(1, "W_M_SG");
        }
        UserData::SaveAll();
    }
    // Derived fixtures return false to keep stage 2 but leave the second slot as Init made it.
    virtual bool SecondWeapon() const { return true; }

    // Takes two frames, one for the press and one for the release, so a little battle time passes
    // with each click.
    void ClickSwap() {
        const Vector2 at = ScreenCentreOf(Hud().BottomUI()->BTN_SwapWeapon->GetGameObject());
        Press(at);
        Release(at);
    }
    // A missing icon or sprite yields an empty name, which fails the comparison in the test
    // instead of dereferencing null.
    std::string IconOf(int index) const {
        const auto* icon = SkillButton(index).IMG_SkillIcon;
        return icon != nullptr && icon->GetSprite() ? icon->GetSprite()->name : std::string();
    }

    TestSupport::ToastRecorder _toasts;
};

TEST_F(WeaponSwapTest, TheSwapButtonChangesTheWeaponAndItsSkillButtonsThenCoolsDown) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    ASSERT_TRUE(Hud().BottomUI()->VisibleSwapBtn());
    ASSERT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_N_RV");
    // The number of visible buttons follows the weapon's skills: one here, two after the swap, and
    // one again after swapping back.
    EXPECT_TRUE(SkillButton(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(SkillButton(1).GetGameObject().ActiveSelf());
    EXPECT_EQ(IconOf(0), "SK_RV");
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_M_SG");
    EXPECT_TRUE(SkillButton(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(SkillButton(2).GetGameObject().ActiveSelf());
    EXPECT_EQ(IconOf(0), "SK_SG");
    EXPECT_EQ(IconOf(1), "SK_Incinerate");
    EXPECT_EQ(SkillButton(1).HostBattleWeapon(), ThePlayer().CurWeapon());
    EXPECT_TRUE(_toasts.toasts.empty());
    // The swap cools down: its gauge is full and a second click is refused with a toast.
    const BattleUI_SwapWeapon& swap = *Hud().BottomUI()->SwapWeaponUI();
    // With a cool time of 3 s, a rate above 0.9 means that less than 0.3 s has passed, which
    // leaves ample room for the frames of the click.
    EXPECT_GT(swap.RemainCoolTimeRate(), 0.9f);
    EXPECT_GT(swap.IMG_CoolTimeGuage()->FillAmount(), 0.9f);
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_M_SG");
    ASSERT_EQ(_toasts.toasts.size(), 1u);
    EXPECT_EQ(_toasts.toasts[0].content, "Weapon swap is recharging.");
    // After the cool time (3 s of battle time) the swap goes back to the first weapon.
    EXPECT_FALSE(RunUntil(
        [&] {
            QuietEnemies();
            return swap.RemainCoolTimeRate() == 0.0f;
        },
        2.9));
    ASSERT_TRUE(RunUntil([&] { return swap.RemainCoolTimeRate() == 0.0f; }, 0.2));
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_N_RV");
    EXPECT_FALSE(SkillButton(1).GetGameObject().ActiveSelf());
}

class OneWeaponSwapTest : public WeaponSwapTest {
    bool SecondWeapon() const override { return false; }
};

// The refusal has its own message, distinct from the recharging one, and leaves the weapon as it
// was. The size is asserted before the toast is indexed.
TEST_F(OneWeaponSwapTest, WithOneWeaponTheSwapSaysTwoAreNeeded) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_N_RV");
    ASSERT_EQ(_toasts.toasts.size(), 1u);
    EXPECT_EQ(_toasts.toasts[0].content, "Equip two weapons to swap.");
}

// A swap cool time that is missing or does not read as a number means no cool-down, not a swap
// refused for good.
class UnreadableSwapCoolTimeTest : public WeaponSwapTest {
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        // The row is found by the text of its key, and its value becomes the JSON string "soon",
        // which cannot be read as a number. The inner quotes belong to the replacement.
        tables.SetField("RemoteConfig", "\"key\": \"WeaponSwapCoolTime\"", "value", "\"soon\"");
    }
};

TEST_F(UnreadableSwapCoolTimeTest, SwapsAtOnceEveryTime) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    const BattleUI_SwapWeapon& swap = *Hud().BottomUI()->SwapWeaponUI();
    EXPECT_EQ(swap.RemainCoolTimeRate(), 0.0f);
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_M_SG");
    // Still zero right after a successful swap, so the next click is accepted without a wait and
    // brings the first weapon back; with a readable cool time that click would be refused with a
    // toast.
    EXPECT_EQ(swap.RemainCoolTimeRate(), 0.0f);
    ClickSwap();
    EXPECT_EQ(ThePlayer().CurWeapon()->WeaponId(), "W_N_RV");
    EXPECT_TRUE(_toasts.toasts.empty());
}

}  // namespace
