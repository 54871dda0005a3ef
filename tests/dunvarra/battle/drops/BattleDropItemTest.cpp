#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include "content/battle/DropFade.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/drops/DropItem_Weapon.h"
#include "dunvarra/battle/drops/FX_DeadBone.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Weapon.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/WeaponInfo.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleDropItem;
using Dunvarra::Battle::DropItem_Gold;
using Dunvarra::Battle::DropItem_Weapon;
using Dunvarra::Battle::Effect;
using Dunvarra::Battle::FX_DeadBone;
using Dunvarra::Battle::TimeManager;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::Vector3;

// A sum no kill of these stages pays, so its credit is told apart from the fight's gold.
const BigInt Reward{777777};

// The rises of a currency, as its change event reports them.
struct Gains {
    explicit Gains(BigInt start) : last(std::move(start)) {}
    void Add(const BigInt& value) {
        rises.push_back(value - last);
        last = value;
    }
    int CountOf(const BigInt& amount) const {
        return static_cast<int>(std::count(rises.begin(), rises.end(), amount));
    }
    BigInt last;
    std::vector<BigInt> rises;
};

class BattleDropItemTest : public TestSupport::BattleFixture {
protected:
    // A quiet field of stage 2: no wave comes, so no kill pays and no clear sweeps the drops up.
    void SetUp() override {
        BattleFixture::SetUp();
        Manager::SetCurStage(2);
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
        SummonManager().StopEnemySummoning();
        gains = Gains(UserData::Currency().Gold());
        UserData::OnChangedGoldEvent().AddListener([this](const BigInt& gold) { gains.Add(gold); });
    }

    Vector3 PlayerPos() const { return ThePlayer().GetTransform().Position(); }

    // A coin that lies still where it is put: the pop would scatter it from a test's spot.
    DropItem_Gold& DropGoldAt(const Vector3& pos) {
        DropItem_Gold* gold = BattleManager().CreateDropGold(Reward, pos);
        EXPECT_NE(gold, nullptr);
        if (Engine::Rigidbody* rigid = gold->Rigid()) rigid->SetVelocity(Vector3(0.0f));
        return *gold;
    }

    static bool Eaten(const DropItem_Gold& gold) { return !gold.HostFX()->IsAlive(); }
    bool Registered(const Dunvarra::Battle::BattleDropItem& item) const {
        for (auto* lying : BattleManager().DropItmes())
            if (lying == &item) return true;
        return false;
    }
    int RewardCredits() const { return gains.CountOf(Reward); }

    Gains gains{0};
};

// Touching the player does nothing while the coin spreads (2 s of engine time), and eats it at
// once afterwards.
TEST_F(BattleDropItemTest, AGoldDropIsEatenByTouchOnlyAfterItsSpreading) {
    DropItem_Gold& gold = DropGoldAt(PlayerPos());
    auto keepTouching = [&] { gold.GetTransform().SetPosition(PlayerPos()); };
    for (int frame = 0; frame < 114; ++frame) {  // 1.9 s
        keepTouching();
        RunFrame();
    }
    EXPECT_FALSE(Eaten(gold)) << "touching during the spreading";
    EXPECT_TRUE(Registered(gold));
    EXPECT_EQ(RewardCredits(), 0);
    EXPECT_TRUE(RunUntil([&] { return keepTouching(), Eaten(gold); }, 0.2)) << "eaten at once after 2 s";
    EXPECT_FALSE(Registered(gold));
    EXPECT_EQ(RewardCredits(), 1);
}

// A flight lasts 0.05 s of battle time per unit: 0.5 s from 10 units, ten times as long under a
// 0.1 slow motion.
TEST_F(BattleDropItemTest, AFlightLastsByItsDistanceOnBattleTime) {
    struct Case {
        float distance;
        float timeScale;
        int frames;  // at 60 frames per engine second
    };
    const Case cases[] = {{10.0f, 1.0f, 30}, {10.0f, 0.1f, 300}, {4.0f, 1.0f, 12}};
    for (const Case& c : cases) {
        if (c.timeScale < 1.0f) TimeManager::StartSlowMotion(20.0f, c.timeScale);
        DropItem_Gold& gold = DropGoldAt(PlayerPos() + Vector3(0.0f, 0.0f, -c.distance));
        gold.StartEatToPlayer();
        int frames = 0;
        while (!Eaten(gold) && frames < 1000) {
            RunFrame();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1) << c.distance << " units at " << c.timeScale;
        TimeManager::EndSlowMotion();
    }
    EXPECT_EQ(RewardCredits(), 3);
}

// Whichever way a coin is eaten twice - touched while already flying, eaten again after its
// flight, switched off during it - its gold comes once.
TEST_F(BattleDropItemTest, AGoldDropIsCreditedOnceWhenEatenTwice) {
    DropItem_Gold& touched = DropGoldAt(PlayerPos() + Vector3(0.0f, 0.0f, -6.0f));
    RunSeconds(2.1);
    touched.StartEatToPlayer();
    ASSERT_TRUE(RunUntil([&] { return Eaten(touched); }, 1.0));
    EXPECT_EQ(RewardCredits(), 1) << "touched while flying";
    RunSeconds(0.5);
    EXPECT_EQ(RewardCredits(), 1) << "the stopped flight never lands a second time";

    DropItem_Gold& twice = DropGoldAt(PlayerPos() + Vector3(0.0f, 0.0f, -3.0f));
    twice.StartEatToPlayer();
    ASSERT_TRUE(RunUntil([&] { return Eaten(twice); }, 1.0));
    twice.EatItem();
    EXPECT_EQ(RewardCredits(), 2);

    DropItem_Gold& cleared = DropGoldAt(PlayerPos() + Vector3(0.0f, 0.0f, -8.0f));
    cleared.StartEatToPlayer();
    RunFrames(3);
    cleared.HostFX()->Die();  // the field is cleared under a flight
    EXPECT_EQ(RewardCredits(), 3) << "a coin on its way is the player's";
    RunSeconds(0.5);
    EXPECT_EQ(RewardCredits(), 3);
}

// The pool takes a coin back without an eat when its effect's life runs out or the field is
// cleared behind a defeat's fade; whether it still spreads or lies, its gold is credited then, once.
TEST_F(BattleDropItemTest, AGoldDropTakenBackWhileItLiesIsStillCredited) {
    DropItem_Gold& lying = DropGoldAt(PlayerPos() + Vector3(0.0f, 0.0f, -6.0f));
    RunSeconds(2.1);
    lying.HostFX()->Die();
    EXPECT_EQ(RewardCredits(), 1);
    EXPECT_FALSE(Registered(lying));
    DropItem_Gold& spreading = DropGoldAt(PlayerPos() + Vector3(2.0f, 0.0f, -6.0f));
    RunFrames(3);
    spreading.HostFX()->Die();
    EXPECT_EQ(RewardCredits(), 2);

    DropItem_Gold& left = DropGoldAt(PlayerPos() + Vector3(-2.0f, 0.0f, -6.0f));
    RunSeconds(2.1);
    BattleManager().Defeat();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 3.0));
    EXPECT_FALSE(left.HostFX()->IsAlive()) << "the restart took it back";
    EXPECT_EQ(RewardCredits(), 3);
    RunSeconds(0.5);
    EXPECT_EQ(RewardCredits(), 3);
}

// A drop left lying fades out after a while and is then not drawn, yet it lies on where it was:
// touching it still collects it, and a flight brings it back in full before it is credited. The
// weapon card's see-through glows come back at their own alpha.
TEST_F(BattleDropItemTest, ALyingDropFadesAwayButKeepsItsRewardForTouchAndFlight) {
    using Content::Battle::DropFade;
    const double fadeStart = BattleDropItem::DropSpreadingDuration + DropFade::LieBeforeFade;
    DropItem_Gold& flown = DropGoldAt(PlayerPos() + Vector3(3.0f, 0.0f, -6.0f));
    DropItem_Gold& touched = DropGoldAt(PlayerPos() + Vector3(-3.0f, 0.0f, -6.0f));
    DropItem_Weapon* card =
        BattleManager().CreateDropWeapon("W_R_SG", PlayerPos() + Vector3(0.0f, 0.0f, -7.0f));
    ASSERT_NE(card, nullptr);
    const DropFade* fade = flown.GetGameObject().GetComponent<DropFade>();
    const DropFade* cardFade = card->GetGameObject().GetComponent<DropFade>();
    ASSERT_TRUE(fade != nullptr && cardFade != nullptr);
    const auto shapes = flown.GetGameObject().GetComponentsInChildren<Engine::ShapeRenderer>(true);
    const auto cardShapes = card->GetGameObject().GetComponentsInChildren<Engine::ShapeRenderer>(true);
    ASSERT_FALSE(shapes.empty());
    std::vector<float> cardAlpha;
    for (const Engine::ShapeRenderer* shape : cardShapes)
        cardAlpha.push_back(shape->SharedMaterial()->GetColor().a);
    auto drawn = [](const auto& list) {
        return std::all_of(list.begin(), list.end(),
                           [](const Engine::ShapeRenderer* s) { return s->Enabled(); });
    };

    RunSeconds(fadeStart - 0.1);
    EXPECT_EQ(fade->Alpha(), 1.0f);
    EXPECT_TRUE(drawn(shapes));
    RunSeconds(0.1 + DropFade::FadeDuration * 0.5);
    EXPECT_GT(fade->Alpha(), 0.0f);
    EXPECT_LT(fade->Alpha(), 1.0f);
    EXPECT_LT(shapes.front()->SharedMaterial()->GetColor().a, 1.0f) << "drawn see-through";
    RunSeconds(DropFade::FadeDuration * 0.5 + 0.1);
    EXPECT_EQ(fade->Alpha(), 0.0f);
    EXPECT_EQ(cardFade->Alpha(), 0.0f);
    EXPECT_FALSE(std::any_of(shapes.begin(), shapes.end(), [](auto* s) { return s->Enabled(); }));
    EXPECT_TRUE(Registered(flown) && Registered(touched) && Registered(*card)) << "still lying, still owed";
    EXPECT_EQ(RewardCredits(), 0);

    touched.GetTransform().SetPosition(PlayerPos());
    ASSERT_TRUE(RunUntil([&] { return Eaten(touched); }, 0.2)) << "an unseen coin is still taken by touch";
    EXPECT_EQ(RewardCredits(), 1);

    flown.StartEatToPlayer();
    card->StartEatToPlayer();
    RunFrame();
    EXPECT_EQ(fade->Alpha(), 1.0f) << "seen again on its way";
    EXPECT_TRUE(drawn(shapes));
    EXPECT_TRUE(drawn(cardShapes));
    for (std::size_t i = 0; i < cardShapes.size(); ++i)
        EXPECT_EQ(cardShapes[i]->SharedMaterial()->GetColor().a, cardAlpha[i])
            << cardShapes[i]->GetGameObject().Name();
    ASSERT_TRUE(RunUntil([&] { return Eaten(flown); }, 1.0));
    EXPECT_EQ(RewardCredits(), 2);
}

// Picking up a weapon raises 10, 20 or 30 levels by rarity; on stages 1 to 3 the two starter
// weapons take the first slot and push the old one to the second.
TEST_F(BattleDropItemTest, PickingUpAWeaponRaisesLevelsAndEquipsTheStartersEarly) {
    struct Case {
        const char* key;
        int stage;
        int levels;
        const char* slot0;
        const char* slot1;
    };
    const Case cases[] = {
        {"W_R_RV", 2, 20, "W_R_RV", "W_N_RV"},  // the starter gun pushes the first weapon back
        {"W_N_SG", 2, 10, "W_R_RV", "W_N_RV"},  // any other weapon only adds its card
        {"W_L_DB", 4, 30, "W_R_RV", "W_N_RV"},  // too late for the swap
        {"W_L_DB", 3, 30, "W_L_DB", "W_R_RV"},
        {"W_L_DB", 1, 30, "W_L_DB", "W_R_RV"},  // already first: the second slot keeps its weapon
    };
    for (const Case& c : cases) {
        Manager::SetCurStage(c.stage);
        const int level = UserData::Currency().Level();
        const int cards = UserData::GetWeaponOwnInfo(c.key) ? UserData::GetWeaponOwnInfo(c.key)->Count : 0;
        DropItem_Weapon* drop = BattleManager().CreateDropWeapon(c.key, PlayerPos());
        ASSERT_NE(drop, nullptr);
        drop->EatItem();
        drop->EatItem();
        EXPECT_EQ(UserData::Currency().Level(), level + c.levels) << c.key << " on stage " << c.stage;
        EXPECT_EQ(UserData::GetWeaponOwnInfo(c.key)->Count, cards + 1) << c.key << ": one card for two eats";
        const auto& slots = UserData::Weapon().EquipList();
        ASSERT_GE(slots.size(), 2u);
        EXPECT_EQ(slots[0], c.slot0) << c.key << " on stage " << c.stage;
        EXPECT_EQ(slots[1], c.slot1) << c.key << " on stage " << c.stage;
        const auto* held = ThePlayer().CurWeapon();
        ASSERT_TRUE(held != nullptr && held->Info() != nullptr);
        EXPECT_EQ(held->Info()->key, c.slot0) << "the player holds what is equipped";
    }
}

// The glow tells the rarity in three steps; the two starter weapons show as themselves.
TEST_F(BattleDropItemTest, AWeaponDropShowsItsRarityGlowAndModel) {
    struct Case {
        const char* key;
        int glow;
        const char* model;
    };
    const Case cases[] = {{"W_N_SG", 0, "Model"},
                          {"W_M_AR", 0, "Model"},
                          {"W_R_RV", 1, "Model_SampleGun"},
                          {"W_R_SG", 1, "Model"},
                          {"W_L_DB", 2, "Model_SampleSword"},
                          {"W_A_MG", 2, "Model"}};
    for (const Case& c : cases) {
        DropItem_Weapon* drop = BattleManager().CreateDropWeapon(c.key, PlayerPos() + Vector3(0, 0, 3));
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->ShownRarityFx(), c.glow) << c.key;
        ASSERT_NE(drop->ShownModel(), nullptr) << c.key;
        EXPECT_EQ(drop->ShownModel()->Name(), c.model) << c.key;
    }
}

// A bone with experience registers and credits it when the manager sends the bones (after 2 s
// of engine time and the flight); a bone without any never registers and never flies. A flight
// longer than the bone's short life still credits.
TEST_F(BattleDropItemTest, OnlyABoneWithExperienceFliesAndCreditsItOnce) {
    const BigInt boneExp{4321};  // no kill pays this much experience here
    Gains expGains{UserData::Currency().Exp_Acc()};
    UserData::OnChangedExpEvent().AddListener([&expGains](const BigInt& exp) { expGains.Add(exp); });
    struct Case {
        bool withReward;
        float distance;
        int credits;  // counted from the first case on
    };
    const Case cases[] = {{false, 4.0f, 0}, {true, 4.0f, 1}, {true, 40.0f, 2}};
    for (const Case& c : cases) {
        const Vector3 start = PlayerPos() + Vector3(0.0f, 0.0f, -c.distance);
        Effect* effect = BattleManager().CreateEffect("FX_DeadBone", start, {0, 0, 1});
        ASSERT_NE(effect, nullptr);
        auto* bone = effect->GetGameObject().GetComponent<FX_DeadBone>();
        ASSERT_NE(bone, nullptr);
        bone->StartDrop(c.withReward ? boneExp : BigInt(0));
        BattleManager().UnregistAndEatExpBones();
        RunSeconds(1.9);
        EXPECT_EQ(expGains.CountOf(boneExp), c.credits - (c.withReward ? 1 : 0)) << "waiting for 2 s";
        RunSeconds(0.45);
        if (!c.withReward) {
            EXPECT_TRUE(effect->IsAlive());
            EXPECT_LT(glm::length(effect->GetTransform().Position() - start), 0.01f) << "never flies";
        }
        RunSeconds(2.0);
        EXPECT_EQ(expGains.CountOf(boneExp), c.credits) << c.distance;
        bone->StartEatToPlayer();
        RunSeconds(0.5);
        EXPECT_EQ(expGains.CountOf(boneExp), c.credits) << "credited once";
    }
}

// Each level gained shows on the player: its glow (the small one while it walks on between
// waves), a shock wave around it, and the HUD's level-up label with the new level.
TEST_F(BattleDropItemTest, ALevelUpShowsItsGlowAndShockWaveOnThePlayer) {
    auto alive = [](const Engine::GameObject& root, std::string_view key, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        std::vector<T*> found;
        for (T* item : root.GetComponentsInChildren<T>())
            if (item->IsAlive() && item->Info() != nullptr && item->Info()->key == key) found.push_back(item);
        return found;
    };
    struct Case {
        Phase phase;
        const char* glow;
    };
    const Case cases[] = {{Phase::BATTLE, "FX_LevelUp"},
                          {Phase::BATTLE_WAITING_NEXT_WAVE, "FX_LevelUp_Small"}};
    for (const Case& c : cases) {
        if (BattleManager().Phase() != c.phase) BattleManager().ChangePhase(c.phase);
        const auto glowsBefore =
            alive(ThePlayer().GetGameObject(), c.glow, static_cast<Effect*>(nullptr)).size();
        UserData::LevelUp(1);
        EXPECT_EQ(alive(ThePlayer().GetGameObject(), c.glow, static_cast<Effect*>(nullptr)).size(),
                  glowsBefore + 1)
            << c.glow;
        const auto waves = alive(BattleManager().T_BulletLayer()->GetGameObject(), "B_LevelUp_HitBox",
                                 static_cast<Dunvarra::Battle::Bullet*>(nullptr));
        ASSERT_EQ(waves.size(), 1u) << c.glow;
        const Vector3 offset = waves.front()->GetTransform().Position() - PlayerPos();
        EXPECT_LT(glm::length(offset), 0.01f) << "the wave starts at the player";
        ASSERT_NE(Hud().LevelUpFx(), nullptr);
        EXPECT_TRUE(Hud().LevelUpFx()->GetGameObject().ActiveSelf()) << c.glow;
        ASSERT_NE(Hud().TMP_levelUp_CurLevel(), nullptr);
        EXPECT_EQ(Hud().TMP_levelUp_CurLevel()->GetText(),
                  fmt::format("Lv.{}", UserData::Currency().Level()));
        RunSeconds(0.5);  // the wave's life is over
    }
}

}  // namespace
