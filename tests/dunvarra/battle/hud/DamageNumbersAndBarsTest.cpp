/*
 * Hits units in a running battle scene and checks the damage numbers and health bars that the HUD
 * puts up for them. A hit goes in through Damaged, and the tests then read the result from the
 * number manager's children, the bar registry keyed by unit hash, and the counts of the shared
 * number pool. Numbers and bars are lent from pools, so a pointer kept from an earlier hit may
 * later stand for another hit. Much of the checking is done between frames, so the order of hits,
 * RunFrame and RunSeconds decides what a test sees.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleHPBarManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/BattleFixture.h"

namespace {

using namespace Dunvarra::Battle;
using Dunvarra::Config;
using Engine::BigInt;
namespace TorvinExtension = Dunvarra::TorvinExtension;
using Engine::Vector3;
using FontType = BattleDmgFont::E_DmgFontType;

// Far corners of the field, where nothing of the stage reaches in the first seconds.
const Vector3 Aside{30.0f, 0.0f, 40.0f};
const Vector3 AlsoAside{34.0f, 0.0f, 40.0f};

class DamageNumbersAndBarsTest : public TestSupport::BattleFixture {
protected:
    // The base set-up has to come first, because the HUD and the player are read right after it.
    // The two assertions are fatal, so no test body runs with a missing manager, and Numbers() and
    // Bars() can dereference without checking.
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(Hud().DmgFontManager(), nullptr);
        ASSERT_NE(Hud().HpBarManager(), nullptr);
        Quiet(&ThePlayer());
    }

    BattleDmgFontManager& Numbers() const { return *Hud().DmgFontManager(); }
    BattleHPBarManager& Bars() const { return *Hud().HpBarManager(); }

    // A unit whose AI sleeps (the player's too), so only the test hits anything.
    Unit& Quiet(Unit* unit) {
        EXPECT_NE(unit, nullptr);
        // The rest time is far longer than the few seconds a test runs, so no unit wakes up and
        // adds a number or bar of its own. Units without an AI are accepted as they are.
        if (unit->AI() != nullptr) unit->AI()->RestAI(9999.0f);
        return *unit;
    }
    Unit& Enemy(const Vector3& position) {
        return Quiet(BattleManager().CreateEnemy("E_Melee", position, false));
    }

    // The number shown last: the newest child of the manager.
    BattleDmgFont* LastNumber() const {
        // Relies on a newly shown number being placed last among the manager's children. The
        // result is null when there is no child, or when the last child carries no BattleDmgFont.
        const Engine::Transform& parent = Numbers().GetTransform();
        if (parent.ChildCount() == 0) return nullptr;
        return parent.GetChild(parent.ChildCount() - 1)->GetGameObject().GetComponent<BattleDmgFont>();
    }

    // Where a world point shows on the screen, in pixels, HUD units `offset` away from it: the
    // HUD's canvas puts its units on screen pixels times its scale factor.
    Engine::Vector2 OnScreen(const Vector3& world, Engine::Vector2 offset) const {
        const Vector3 screen = BattleManager().MainCam()->WorldToScreenPoint(world);
        // Only the offset is scaled, as the projected point is in pixels already. With a scale
        // factor of 2, an offset of -10 units lands 20 pixels to the left of the point.
        const float scale = HudScale();
        return {screen.x + offset.x * scale, screen.y + offset.y * scale};
    }
    float HudScale() const {
        const Engine::Transform& root = Numbers().GetTransform().Root();
        const auto* canvas = root.GetGameObject().GetComponent<Engine::UI::Canvas>();
        // Without a canvas at the root, one HUD unit counts as one pixel.
        return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    }
};

// Compares x and y to within half a pixel and ignores z, which has no counterpart in the expected
// screen point.
void ExpectNear(Engine::Vector2 expected, const Vector3& actual, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

// Runs a table of hits through one scene, in order and without a frame between them. Each row
// names the expected pool, colour, scale, sideways shift and bar type, and c.what tells which row
// failed.
TEST_F(DamageNumbersAndBarsTest, AHitShowsItsNumberAtTheProjectedHitPointAndTheUnitsBar) {
    Unit& left = Enemy({-2.0f, 0.0f, 6.0f});
    Unit& right = Enemy({2.0f, 0.0f, 6.0f});
    Unit& summon =
        Quiet(BattleManager().CreateSummon("A_N_IceMage", {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}));
    Unit& player = ThePlayer();
    const Engine::Color white = Engine::Color::White();
    const Engine::Color red = TorvinExtension::ParseColor_Hex(Config::Color_PlayerHitRed);
    const Engine::Color blue = TorvinExtension::ParseColor_Hex(Config::Color_SummonHitBlue);
    struct Case {
        const char* what;
        Unit* hit;
        Unit* attacker;
        bool isCrit;
        FontType pool;
        Engine::Color color;
        float scale;
        // Sideways shift of the number in HUD units. Only the row for the enemy on the left
        // expects a negative one.
        float offsetX;
        BattleHpBar::E_HpBarType bar;
    };
    const std::vector<Case> cases{
        {"the player hits an enemy on its left", &left, &player, false, FontType::DF_Normal, white, 1.0f,
         -10.0f, BattleHpBar::E_HpBarType::EnemyHPBar},
        {"a critical hit on the right", &right, &player, true, FontType::DF_Critical, white, 1.0f, 10.0f,
         BattleHpBar::E_HpBarType::EnemyHPBar},
        {"a summon's hit is small and blue", &right, &summon, false, FontType::DF_Normal, blue, 0.7f, 10.0f,
         BattleHpBar::E_HpBarType::EnemyHPBar},
        {"a hit on the player is red, critical or not, level with it", &player, &left, true,
         FontType::DF_Player, red, 1.0f, 10.0f, BattleHpBar::E_HpBarType::PlayerHPBar},
        {"no attacker", &summon, nullptr, false, FontType::DF_Normal, white, 1.0f, 10.0f,
         BattleHpBar::E_HpBarType::AllyHPBar},
    };
    // The same small damage serves every row. The right-hand enemy is hit twice, first critically
    // and then normally, and hits of different kinds stay apart, so its second number must read 7
    // and not 14.
    const BigInt damage(7);
    for (const Case& c : cases) {
        c.hit->Damaged(damage, c.isCrit, c.attacker);
        BattleDmgFont* number = LastNumber();
        ASSERT_NE(number, nullptr) << c.what;
        EXPECT_EQ(number->DmgFontType(), c.pool) << c.what;
        EXPECT_EQ(number->TXT_Dmg()->GetText(), TorvinExtension::ToDigitString(damage)) << c.what;
        const Engine::Color color = number->TXT_Dmg()->GetColor();
        EXPECT_NEAR(color.r, c.color.r, 1e-3f) << c.what;
        EXPECT_NEAR(color.g, c.color.g, 1e-3f) << c.what;
        EXPECT_NEAR(color.b, c.color.b, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(number->GetTransform().LocalScale().x, c.scale) << c.what;
        // No frame has run since the hit, so the hip is still where it was when the number was
        // made, and the position can be compared exactly.
        const Vector3 hip = c.hit->Skin()->T_HipTransform().Position();
        EXPECT_EQ(number->CreatedPos(), hip) << c.what;
        ExpectNear(OnScreen(hip, {c.offsetX, 20.0f}), number->GetTransform().Position(), c.what);

        BattleHpBar* bar = Bars().HpBarOf(c.hit->Hash());
        ASSERT_NE(bar, nullptr) << c.what;
        EXPECT_EQ(bar->HpBarType(), c.bar) << c.what;
        EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy()) << c.what;
        // A negative size in the unit's record means the default width; zero or more is taken as
        // it is.
        const int width = c.hit->Info()->HpBarSize;
        EXPECT_FLOAT_EQ(bar->GetGameObject().GetComponent<Engine::UI::RectTransform>()->SizeDelta().x,
                        static_cast<float>(width < 0 ? BattleHpBar::DefaultWidth : width))
            << c.what;
        // The rate and the position are refreshed by hand, because the loop runs no frame that
        // could do it.
        bar->UpdateHpRate(c.hit);
        EXPECT_FLOAT_EQ(bar->HpRate(), TorvinExtension::EstimateRate(c.hit->Hp(), c.hit->Stat().MaxHp))
            << c.what;
        bar->UpdatePosition(c.hit);
        // The player's bar is expected PlayerBarDrop units off the overhead point, in the negative
        // y direction; other bars sit right on it.
        const float drop = c.hit == &player ? -BattleHpBar::PlayerBarDrop : 0.0f;
        ExpectNear(OnScreen(c.hit->T_OverHead()->Position(), {0.0f, drop}), bar->GetTransform().Position(),
                   std::string(c.what) + ": bar");
    }
    // Five hits fall on four units: the right-hand enemy is hit twice and keeps its one bar.
    EXPECT_EQ(Bars().RegisteredCount(), 4) << "one bar per unit hit, however often";
}

TEST_F(DamageNumbersAndBarsTest, ANumberLivesHalfASecondOfEngineTimeThenItsObjectServesTheNextHit) {
    Unit& enemy = Enemy(Aside);
    enemy.Damaged(BigInt(5), false, &ThePlayer());
    BattleDmgFont* first = LastNumber();
    ASSERT_NE(first, nullptr);
    // Taken after the hit, so the active count already includes the first number, and one less is
    // expected once it has gone.
    const PoolCounts shown = BattleDmgFontPool::Counts();
    // Slow motion slows the battle, not the HUD.
    TimeManager::StartSlowMotion(10.0f, 0.05f);
    // The two runs bracket the half second: at 0.45 the number is still up, at 0.55 it is gone.
    // Counted in slowed time, it would outlast both.
    RunSeconds(0.45);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(BattleDmgFontPool::Counts().active, shown.active - 1);

    enemy.Damaged(BigInt(6), false, &ThePlayer());
    EXPECT_EQ(LastNumber(), first) << "the pool lends the returned number again";
    // The age has to start over when an object is lent again, or the second number would begin at
    // the end of its life.
    EXPECT_EQ(first->PastTime(), 0.0f);
    EXPECT_EQ(BattleDmgFontPool::Counts().total, shown.total) << "nothing new was made";
}

TEST_F(DamageNumbersAndBarsTest, BarsStayTwoSecondsAfterTheLastHitAndGoWithTheirUnit) {
    Unit& enemy = Enemy(Aside);
    enemy.Damaged(BigInt(1), false, &ThePlayer());
    BattleHpBar* bar = Bars().HpBarOf(enemy.Hash());
    ASSERT_NE(bar, nullptr);
    RunSeconds(1.5);
    enemy.Damaged(BigInt(1), false, &ThePlayer());
    EXPECT_EQ(Bars().HpBarOf(enemy.Hash()), bar) << "a second hit extends the bar it shows";
    // The hit at 1.5 seconds sets the timer back to the full two seconds instead of adding to the
    // half second left. The bar is therefore still up 3.4 seconds after the first hit and gone at
    // 3.6.
    EXPECT_NEAR(bar->HideTimer().RemainTime(), 2.0f, 1e-4f);
    RunSeconds(1.9);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bars().HpBarOf(enemy.Hash()), nullptr);

    // Counted in battle time: slow motion keeps a bar longer.
    enemy.Damaged(BigInt(1), false, &ThePlayer());
    // Looked up again because the earlier bar was given up when its time ran out, and this hit may
    // be served by another object.
    bar = Bars().HpBarOf(enemy.Hash());
    TimeManager::StartSlowMotion(30.0f, 0.5f);
    // At half speed these three seconds count as 1.5 of the bar's two, so it stays; at full speed
    // it would be gone.
    RunSeconds(3.0);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    TimeManager::EndSlowMotion();

    // A killing blow: the bar goes in the next after-update pass.
    enemy.Damaged(enemy.Hp(), false, &ThePlayer());
    // The last hit would have renewed the two seconds, so a bar that is gone after a single frame
    // has gone because of the death and not the time-out.
    RunFrame();
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bars().HpBarOf(enemy.Hash()), nullptr);
}

TEST_F(DamageNumbersAndBarsTest, ABarShownWithoutTimeOutStaysUntilRemovedAndARestartRemovesEveryBar) {
    Unit& enemy = Enemy(Aside);
    Unit& other = Enemy(AlsoAside);
    // A time of zero means no time-out, not a bar that ends at once.
    enemy.ShowHpBar(0.0f);
    BattleHpBar* endless = Bars().HpBarOf(enemy.Hash());
    ASSERT_NE(endless, nullptr);
    enemy.Damaged(BigInt(1), false, &ThePlayer());  // a later hit gives it no time-out
    other.Damaged(BigInt(1), false, &ThePlayer());
    BattleHpBar* timed = Bars().HpBarOf(other.Hash());
    // Longer than the two seconds a hit gives, so the bar of the other unit ends while the endless
    // one stays.
    RunSeconds(2.5);
    EXPECT_TRUE(endless->GetGameObject().ActiveSelf());
    EXPECT_FALSE(timed->GetGameObject().ActiveSelf());

    // Leaving the registry leaves the bar running; the next show takes another one.
    enemy.HideHpBar();
    EXPECT_EQ(Bars().HpBarOf(enemy.Hash()), nullptr);
    EXPECT_TRUE(endless->GetGameObject().ActiveSelf());
    other.ShowHpBar(0.0f);
    ASSERT_NE(Bars().HpBarOf(other.Hash()), nullptr);

    // Kept before the reset, since the emptied registry can no longer hand it out. It was shown
    // without a time-out, so only the reset can take it down.
    BattleHpBar* otherBar = Bars().HpBarOf(other.Hash());
    Hud().ResetBattleUI();
    EXPECT_EQ(Bars().RegisteredCount(), 0);
    EXPECT_FALSE(otherBar->GetGameObject().ActiveSelf());

    // A record asking for a negative width gets the default one.
    endless->StartShow(enemy.Hash(), -1, 0.0f, nullptr);
    EXPECT_FLOAT_EQ(endless->GetGameObject().GetComponent<Engine::UI::RectTransform>()->SizeDelta().x,
                    static_cast<float>(BattleHpBar::DefaultWidth));
}

TEST_F(DamageNumbersAndBarsTest, AUnitAboveItsMaximumHealthShowsAFullBarNotAMirroredOne) {
    Unit& enemy = Enemy(Aside);
    enemy.ShowHpBar(2.0f);
    BattleHpBar* bar = Bars().HpBarOf(enemy.Hash());
    // Writing the maximum directly leaves the current health alone, so health divided by maximum
    // comes out above 1.
    enemy.Stat().MaxHp = 1;  // below its health, as a stat lowered under it leaves it
    // The bar takes its new rate during the frame; before that it still shows the old one.
    RunFrame();
    EXPECT_FLOAT_EQ(bar->HpRate(), 1.0f);
    EXPECT_TRUE(_log.Contains("[EstimateRate]"));
}

TEST_F(DamageNumbersAndBarsTest, RegistryMisuseIsLoggedAndChangesNothing) {
    Unit& enemy = Enemy(Aside);
    enemy.ShowHpBar(2.0f);
    BattleHpBar* bar = Bars().HpBarOf(enemy.Hash());
    // ShowHpBar has already registered this bar, so this is a second registration under the same
    // hash.
    Bars().RegistHPGuage(enemy.Hash(), bar);
    Bars().RegistHPGuage(12345, nullptr);
    // The null registration just above must have stored nothing, so this hash is still unknown
    // here.
    Bars().UnRegistHPGuage(12345);
    EXPECT_TRUE(_log.Contains("이미 등록된 BattleHpBar 를 또 Regist 하려 합니다!!"));
    EXPECT_TRUE(_log.Contains("Null 인 BattleHpBar 를 Regist 하려 합니다!!"));
    EXPECT_TRUE(_log.Contains("등록되지 않은 hpBar 를 제거하려 합니다!! : unitHash=12345"));
    // Only the enemy's own bar is left: the duplicate did not add to the count, and the null one
    // made no entry.
    EXPECT_EQ(Bars().RegisteredCount(), 1);
    Numbers().ShowDmgFont(nullptr, nullptr, BigInt(1), false, false);
    EXPECT_TRUE(_log.Contains("데미지 폰트를 띄울 hitUnit 이 Null 입니다!!"));
}

TEST_F(DamageNumbersAndBarsTest, TheSwitchesHideEveryNumberAndBarAndHiddenNumbersAreNotKept) {
    Unit& enemy = Enemy(Aside);
    enemy.Damaged(BigInt(1), false, &ThePlayer());
    Hud().SetVisibleHPGuages(false);
    Hud().SetVisibleDmgFonts(false);
    EXPECT_FALSE(Hud().VisibleHPGuages());
    EXPECT_FALSE(Hud().VisibleDmgFonts());
    // The bar is still registered and is hidden through its parent, which is why ActiveInHierarchy
    // is checked and not ActiveSelf.
    EXPECT_FALSE(Bars().HpBarOf(enemy.Hash())->GetGameObject().ActiveInHierarchy());
    // No frame runs in this test, so the first number does not age and stays in the active count
    // to the end.
    const PoolCounts before = BattleDmgFontPool::Counts();
    for (int hit = 0; hit < 20; ++hit)
        enemy.Damaged(BigInt(1), false, &ThePlayer());
    // A number taken under the hidden manager would never count its life down.
    EXPECT_EQ(BattleDmgFontPool::Counts().active, before.active);

    Hud().SetVisibleHPGuages(true);
    Hud().SetVisibleDmgFonts(true);
    EXPECT_TRUE(Bars().HpBarOf(enemy.Hash())->GetGameObject().ActiveInHierarchy());
    // Elsewhere: the enemy above may have fallen, and its pooled object come back as this one.
    Enemy(Aside + Vector3(6.0f, 0.0f, 0.0f)).Damaged(BigInt(1), false, &ThePlayer());
    // The new target cannot add to the number of the first enemy, so exactly one more is lent.
    EXPECT_EQ(BattleDmgFontPool::Counts().active, before.active + 1);
}

// Hits of one kind on one target close together add up in one number that grows; another kind
// (a critical) or a gap longer than the window starts a new one.
TEST_F(DamageNumbersAndBarsTest, HitsOnOneTargetWithinTheWindowMergeIntoOneGrowingNumber) {
    Unit& enemy = Enemy(Aside);
    enemy.Damaged(BigInt(5), false, &ThePlayer());
    BattleDmgFont* number = LastNumber();
    ASSERT_NE(number, nullptr);
    const float scale = number->GetTransform().LocalScale().x;
    for (int hit = 0; hit < 3; ++hit) {
        // Three frames keep each hit well inside the window, which starts again with every merged
        // hit.
        RunFrames(3);
        enemy.Damaged(BigInt(5), false, &ThePlayer());
    }
    EXPECT_EQ(Numbers().ShownCount(), 1);
    // The first 5 and three more hits of 5 make 20, all in the one number.
    EXPECT_EQ(number->TXT_Dmg()->GetText(), TorvinExtension::ToDigitString(BigInt(20)));
    EXPECT_GT(number->GetTransform().LocalScale().x, scale);
    EXPECT_EQ(number->PastTime(), 0.0f) << "it lives on from the latest hit";

    enemy.Damaged(BigInt(9), true, &ThePlayer());
    EXPECT_EQ(Numbers().ShownCount(), 2) << "a critical has its own number";
    // Just past the window, yet short enough that the two earlier numbers are still up. A
    // MergeSeconds close to the half second a number lives would break the count of 3 below.
    RunSeconds(BattleDmgFontManager::MergeSeconds + 0.05);
    enemy.Damaged(BigInt(5), false, &ThePlayer());
    EXPECT_EQ(Numbers().ShownCount(), 3) << "after the window a hit starts a new number";
}

// However many are hit at once, at most MaxShown numbers are up; the newest hits are among them.
TEST_F(DamageNumbersAndBarsTest, AtMostTheBoundOfNumbersAreUpAndTheOldestGoFirst) {
    std::vector<Unit*> crowd;
    // Every hit needs its own target, or the hits would merge. The crowd stands in rows of eight:
    // unit 10 gets x = 10 % 8 - 4 = -2 and z = 5 + 10 / 8 = 6, by integer division.
    for (int i = 0; i < BattleDmgFontManager::MaxShown + 10; ++i)
        crowd.push_back(&Enemy({static_cast<float>(i % 8) - 4.0f, 0.0f, 5.0f + static_cast<float>(i / 8)}));
    for (Unit* unit : crowd) {
        unit->Damaged(BigInt(3), false, &ThePlayer());
        // Checked after each hit, so the bound may not be passed even for a moment. No frame runs
        // in between, so age removes nothing and the bound has to do it.
        ASSERT_LE(Numbers().ShownCount(), BattleDmgFontManager::MaxShown);
    }
    EXPECT_EQ(Numbers().ShownCount(), BattleDmgFontManager::MaxShown);
    // The numbers pushed out must be back in the pool, not merely hidden.
    EXPECT_EQ(BattleDmgFontPool::Counts().active, BattleDmgFontManager::MaxShown);
    EXPECT_TRUE(LastNumber()->GetGameObject().ActiveSelf()) << "the newest hit is shown";
}

}  // namespace
