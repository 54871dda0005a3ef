#include <string>

#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlot.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlotContainer.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_ExpGuage.h"
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/BattleFixture.h"
#include "support/LogCapture.h"

namespace Dunvarra::Battle {
namespace {

using Common::LocalDataManager;
using Common::UserData;
using E_GamePhase = Dunvarra::Battle::E_GamePhase;

class BattleHudTest : public TestSupport::BattleFixture {
protected:
    BattleUI_Top& Top() const { return *Hud().TopUI(); }
    BattleUI_StageProgress& Progress() const { return *Top().StageProgress(); }
    BattleUI_Bottom& Bottom() const { return *Hud().BottomUI(); }
    BattleUI_BossHpBar& BossBar() const { return *Hud().BossHpBar(); }

    bool CounterShown() const {
        const auto* animator = Progress()
                                   .TMP_KillProgressText->GetTransform()
                                   .Parent()
                                   ->GetGameObject()
                                   .GetComponent<Engine::Animator>();
        return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("Show");
    }

    void EnterBattleAt(int stage) {
        BattleManager::SetCurStage(stage);
        BattleManager().RestartBattle();
        ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    }

    // Neither side can fall.
    static void Steadfast(Unit& unit) {
        unit.Stat().MaxHp = Engine::BigInt::Pow10(30);
        unit.RefillFullHp();
    }
};

// Stage 1 is fought without auto and swap; from stage 2 on both are offered. Each fight opens
// with the stage's introduction and the track's marker at its share of the way to the milestone.
TEST_F(BattleHudTest, TheFightsPhaseShowsTheStageTheTrackAndTheButtonsFromTheSecondStage) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    EXPECT_FALSE(Bottom().VisibleAutoBtn());
    EXPECT_FALSE(Bottom().VisibleSwapBtn());
    EXPECT_EQ(Top().TMP_stageIntroduce()->GetText(), "阶段 1");
    EXPECT_TRUE(Top().StageIntroduceFx()->ActiveSelf());
    EXPECT_EQ(Progress().TMP_StageNum_Player->GetText(), "1");
    EXPECT_EQ(Progress().TMP_StageNum_Target->GetText(), "10");

    EnterBattleAt(4);
    EXPECT_TRUE(Bottom().VisibleAutoBtn());
    EXPECT_TRUE(Bottom().VisibleSwapBtn());
    EXPECT_EQ(Top().TMP_stageIntroduce()->GetText(), "阶段 4");
    EXPECT_FLOAT_EQ(Progress().Rate(), 3.0f / 9.0f);
    const float width = Progress().RTF_BGFrame->GetRect().width;
    EXPECT_NEAR(Progress().RTF_PlayerMarker->AnchoredPosition().x, width / 3.0f, 1e-3f);

    // Beyond the last milestone the target stays the last one and the marker runs past the track.
    const int last = LocalDataManager::GetLastHuddleStageInfo()->Stage;
    BattleManager::SetCurStage(last + 10);
    Progress().UpdateStageProgressUI();
    EXPECT_EQ(Progress().TMP_StageNum_Target->GetText(), std::to_string(last));
    EXPECT_GT(Progress().Rate(), 1.0f);
}

// The counter counts the stage's kills down and leaves at the target; on a boss stage it is
// neither refreshed nor brought back.
TEST_F(BattleHudTest, TheKillCounterCountsDownOnEveryKillAndLeavesAtTheTarget) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    const int need = LocalDataManager::GetStageHuddle(1);
    ASSERT_EQ(need, 2);
    EXPECT_EQ(Progress().TMP_KillProgressText->GetText(), "2");
    EXPECT_TRUE(CounterShown());
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 2; }, 5.0));
    BattleManager().Enemies().front()->Die();
    EXPECT_EQ(Progress().TMP_KillProgressText->GetText(), "1");
    EXPECT_FLOAT_EQ(Progress().IMG_KillProgressGuage->FillAmount(), 0.5f);
    EXPECT_TRUE(CounterShown());
    BattleManager().Enemies().front()->Die();
    EXPECT_EQ(Progress().TMP_KillProgressText->GetText(), "0");
    EXPECT_FALSE(CounterShown());

    EnterBattleAt(5);
    EXPECT_FALSE(CounterShown());
    EXPECT_EQ(Progress().TMP_KillProgressText->GetText(), "0");
}

// The power and experience labels follow their events; the percentage is cut, never rounded up.
TEST_F(BattleHudTest, PowerAndExperienceFollowTheirEvents) {
    UserData::OnChangedTotalPower().Invoke(1234567);
    EXPECT_EQ(Top().TMP_TotalPower()->GetText(), "1.23B") << "written as the stat page writes it";

    BattleUI_ExpGuage& gauge = *Bottom().ExpGuage();
    UserData::Currency().SetExp_Acc(UserData::Currency().Exp_Acc() + 7);
    const float rate = UserData::Currency().GetCurLevelExpRate();
    EXPECT_FLOAT_EQ(gauge.Rate_EXP(), rate);
    EXPECT_FLOAT_EQ(gauge.IMG_ExpGuageFill->GetTransform().LocalScale().x, rate);
    EXPECT_EQ(gauge.TMP_Rate->GetText(), BattleUI_ExpGuage::RateText(rate));

    const struct {
        float rate;
        const char* text;
    } cases[] = {{0.0f, "经验值 0%"},
                 {0.4539f, "经验值 45.3%"},
                 {0.321f, "经验值 32.1%"},
                 {0.99999f, "经验值 99.9%"},
                 {1.0f, "经验值 100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleUI_ExpGuage::RateText(c.rate), c.text) << c.rate;
}

// The boss bar shows its boss and the limit counting down in battle time; the limit's end times
// the battle out once, and the bar leaves at the pass after.
TEST_F(BattleHudTest, TheBossBarShowsItsBossAndItsLimitEndsInATimeOut) {
    EXPECT_FALSE(BossBar().GetGameObject().ActiveSelf());
    // Set before the first fight begins: the waves of a fight already running would bring a
    // boss of their own once the stage turns into a boss stage.
    BattleManager::SetCurStage(5);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    ASSERT_TRUE(RunUntil([this] { return BossBar().HostBossUnit() != nullptr; }, 3.0));
    Unit& boss = *BossBar().HostBossUnit();
    const std::string shownMax = TorvinExtension::ToDigitString(boss.Stat().MaxHp);
    Steadfast(ThePlayer());
    Steadfast(boss);
    EXPECT_TRUE(BossBar().GetGameObject().ActiveSelf());
    EXPECT_EQ(BossBar().IMG_BossFace->MainSprite(), Engine::UI::Sprites::Load(boss.Info()->FacePath).get());
    ASSERT_NE(BossBar().IMG_BossFace->MainSprite(), nullptr);

    const float before = BossBar().RemainTime();
    RunSeconds(1.0);
    EXPECT_EQ(BossBar().TMP_Hp->GetText(), TorvinExtension::ToDigitString(boss.Hp()) + "/" + shownMax)
        << "the maximum is the one the boss came with";
    const float remain = std::stof(BossBar().TMP_RemainTime->GetText());
    EXPECT_NEAR(remain, before - 1.0f, 0.1f);
    EXPECT_NEAR(BossBar().IMG_TimeGuageFill->GetRectTransform()->AnchorMax().x, remain / 30.0f, 0.01f);

    int timeOuts = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (BattleManager().Phase() == E_GamePhase::BATTLE_TIMEOUT) ++timeOuts;
            return timeOuts > 0;
        },
        31.0));
    EXPECT_TRUE(BossBar().GetGameObject().ActiveSelf()) << "the bar stays up for the frame of the time-out";
    RunFrame();
    EXPECT_FALSE(BossBar().GetGameObject().ActiveSelf());
    EXPECT_EQ(BossBar().HostBossUnit(), nullptr);
    EXPECT_EQ(BattleManager::CurStage(), 2);
}

// A slot per summoned ally, in the order they join, each with the ally's face, for as long as the
// ally is in the battle; misuse is logged and changes nothing.
TEST_F(BattleHudTest, AllySlotsComeAndGoWithTheAlliesAndCoverTheDead) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    BattleUI_AllyStatusSlotContainer& slots = *Hud().AllyStatusSlotContainer();
    ASSERT_EQ(slots.SlotCount(), 0);
    Unit* mage = BattleManager().CreateSummon("A_N_IceMage", {2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 1.0f});
    Unit* angel = BattleManager().CreateSummon("A_N_AngelMage", {-2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_NE(mage, nullptr);
    ASSERT_NE(angel, nullptr);
    ASSERT_EQ(slots.SlotCount(), 2);
    BattleUI_AllyStatusSlot* mageSlot = slots.SlotOf(mage);
    ASSERT_NE(mageSlot, nullptr);
    EXPECT_LT(mageSlot->GetTransform().GetSiblingIndex(),
              slots.SlotOf(angel)->GetTransform().GetSiblingIndex());
    EXPECT_FALSE(mageSlot->IsDisable());

    _log.Clear();
    slots.RegistAllySlot(mage);
    EXPECT_EQ(slots.SlotCount(), 2);
    EXPECT_TRUE(_log.Contains("이미 해당 유닛의 UI 가 등록되어 있습니다!!"));
    slots.UnregistAllySlot(&ThePlayer());
    EXPECT_TRUE(_log.Contains("등록되지 않은 StatusUI 를 지우려 합니다!!"));
    EXPECT_EQ(slots.SlotCount(), 2);

    mage->Die();
    RunFrame();
    EXPECT_EQ(slots.SlotOf(mage), nullptr) << "a fallen summon leaves the battle, and its slot with it";
    EXPECT_EQ(slots.SlotCount(), 1);
    BattleManager().ReleaseAllAllies();
    EXPECT_EQ(slots.SlotCount(), 0);
}

// The level labels stand over the player's head; the level-up label leaves after two seconds of
// battle time, and at once without a living player.
TEST_F(BattleHudTest, TheLevelLabelsFollowThePlayerAndLeaveInTime) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    BattleUI_FollowPlayer& levelUp = *Hud().LevelUpFx();
    EXPECT_FALSE(levelUp.GetGameObject().ActiveSelf());
    EXPECT_EQ(Hud().TMP_levelUp_CurLevel()->GetText(), "Lv.1");
    Hud().ShowLevelUpUIFx(7);
    EXPECT_EQ(Hud().TMP_levelUp_CurLevel()->GetText(), "Lv.7");
    ASSERT_TRUE(levelUp.GetGameObject().ActiveSelf());
    RunFrame();
    const Engine::Vector3 expected = BattleUI_FollowPlayer::ScreenToHud(
        [&] {
            const Engine::Vector3 s =
                BattleManager().MainCam()->WorldToScreenPoint(ThePlayer().T_OverHead()->Position());
            return Engine::Vector2(s.x, s.y);
        }(),
        {static_cast<float>(BattleManager().MainCam()->PixelWidth()),
         static_cast<float>(BattleManager().MainCam()->PixelHeight())},
        Hud().GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetRect().Size(), 10.0f);
    EXPECT_NEAR(levelUp.GetTransform().LocalPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(levelUp.GetTransform().LocalPosition().y, expected.y, 0.5f);
    RunSeconds(2.1);
    EXPECT_FALSE(levelUp.GetGameObject().ActiveSelf());

    Hud().ShowLevelUpUIFx(8);
    Steadfast(ThePlayer());
    ThePlayer().Die();
    RunFrame();
    EXPECT_FALSE(levelUp.GetGameObject().ActiveSelf());
}

// A tap on the auto button switches auto battle and its highlight, both ways.
TEST_F(BattleHudTest, TappingTheAutoButtonSwitchesAutoBattle) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    EnterBattleAt(2);
    const bool before = BattleManager().IsAuto();
    const Engine::Vector2 at = Bottom().BTN_Auto->GetRectTransform()->RectOnScreen().Center();
    for (const bool expected : {!before, before}) {
        Engine::Input::FeedPointer(at, true);
        RunFrame();
        Engine::Input::FeedPointer(at, false);
        RunFrame();
        EXPECT_EQ(BattleManager().IsAuto(), expected);
        EXPECT_EQ(Bottom().VisibleAutoHighlight(), expected);
    }
}

// The upgrade button opens the menus' upgrade panel on its level purchase, which hides the
// weapon skills it covers.
TEST_F(BattleHudTest, TappingTheUpgradeButtonOpensTheUpgradePanel) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    EnterBattleAt(2);
    Dunvarra::UI::BattleUI_Upgrade* panel = Bottom().UpgradeUI();
    ASSERT_NE(panel, nullptr) << "the scene wires the panel to the button";
    ASSERT_FALSE(panel->Visible());
    const Engine::Vector2 at = Bottom().BTN_Upgrade->GetRectTransform()->RectOnScreen().Center();
    Engine::Input::FeedPointer(at, true);
    RunFrame();
    Engine::Input::FeedPointer(at, false);
    RunFrame();
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(panel->VisibleContents_Upgrade());
    EXPECT_FALSE(Bottom().VisibleSkillContainer());
    panel->Hide();
    EXPECT_TRUE(Bottom().VisibleSkillContainer());
    EXPECT_TRUE(Hud().WeaponSkillVisible());
}

// On every screen shape the panels stay inside the safe area and the buttons on the screen.
TEST_F(BattleHudTest, TheLayoutKeepsToTheSafeAreaOnEveryScreen) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    EnterBattleAt(2);
    const struct {
        int width, height;
        Engine::UI::Rect safe;
    } screens[] = {
        {1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        {540, 960, {0.0f, 0.0f, 540.0f, 960.0f}},
        {1080, 2400, {0.0f, 90.0f, 1080.0f, 2190.0f}},  // a notch above, a gesture bar below
        {1536, 2048, {0.0f, 0.0f, 1536.0f, 2048.0f}},   // a tablet
    };
    for (const auto& screen : screens) {
        Engine::UI::Screen::SetSize(screen.width, screen.height);
        Engine::UI::Screen::SetSafeArea(screen.safe);
        RunFrame();
        const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const auto inside = [&](const Engine::GameObject& object, const Engine::UI::Rect& area) {
            const Engine::UI::Rect r = object.GetComponent<Engine::UI::RectTransform>()->RectOnScreen();
            EXPECT_GE(r.XMin(), area.XMin() - 0.5f) << name << " " << object.Name();
            EXPECT_GE(r.YMin(), area.YMin() - 0.5f) << name << " " << object.Name();
            EXPECT_LE(r.XMax(), area.XMax() + 0.5f) << name << " " << object.Name();
            EXPECT_LE(r.YMax(), area.YMax() + 0.5f) << name << " " << object.Name();
        };
        inside(Top().GetGameObject(), screen.safe);
        inside(Bottom().GetGameObject(), screen.safe);
        for (const Engine::UI::Button* button :
             {Bottom().BTN_Auto, Bottom().BTN_SwapWeapon, Bottom().BTN_Upgrade})
            inside(button->GetGameObject(), screen.safe);
        inside(Progress().GetGameObject(), screen.safe);
        inside(BossBar().GetGameObject(), screen.safe);
    }
}

// The curtain opens over 0.6 s of engine time after the start's 0.2 s, whatever slow motion does
// to the battle's clock.
TEST_F(BattleHudTest, TheCurtainFadesInOverItsDurationOfEngineTime) {
    TimeManager::StartSlowMotion(5.0f, 0.1f);
    EXPECT_EQ(Hud().CurtainAlpha(), 1.0f);
    RunSeconds(0.2 + 0.3);
    EXPECT_NEAR(Hud().CurtainAlpha(), 0.5f, 0.05f);
    RunSeconds(0.35);
    EXPECT_EQ(Hud().CurtainAlpha(), 0.0f);
    EXPECT_FALSE(Hud().IsFading());

    bool faded = false;
    Hud().FadeOut([&] { faded = true; });
    RunSeconds(0.3);
    EXPECT_NEAR(Hud().CurtainAlpha(), 0.5f, 0.05f);
    EXPECT_FALSE(faded);
    RunSeconds(0.35);
    EXPECT_TRUE(faded);
    EXPECT_EQ(Hud().CurtainAlpha(), 1.0f);
}

// A HUD built without its joystick or managers says which is missing and carries on.
TEST(BattleHudUnboundTest, MissingPiecesAreLoggedAndReadAsOff) {
    TestSupport::LogCapture log;
    auto& hud = Engine::GameObject::Create("BattleUIMain").AddComponent<BattleUIMain>();
    EXPECT_FALSE(hud.InteractableJoypad());
    EXPECT_FALSE(hud.VisibleHPGuages());
    hud.SetVisibleDmgFonts(true);
    EXPECT_FALSE(hud.VisibleDmgFonts());
    EXPECT_EQ(log.CountErrors("UIMain의 _panelJoypad 가 바인딩되어 있지 않습니다!!"), 1);
    EXPECT_EQ(log.CountErrors("UIMain의 _hpGuageContainer 가 바인딩되어 있지 않습니다!!"), 1);
    EXPECT_EQ(log.CountErrors("UIMain의 _dmgFontManager 가 바인딩되어 있지 않습니다!!"), 2);
    hud.ResetBattleUI();
    hud.ShowLevelUpUIFx(3);
}

}  // namespace
}  // namespace Dunvarra::Battle
