#include <string>
#include <vector>

#include "dunvarra/battle/weapon/WeaponTestStage.h"

namespace {

using Engine::Vector3;
using TestSupport::Fired;

class BasicAttackTest : public TestSupport::WeaponTestStage {};

// One attack of each weapon type at an enemy straight ahead: the bullets in firing order with
// their turn away from the aim.
TEST_F(BasicAttackTest, EachTypeFiresItsBulletsAtTheTarget) {
    struct Case {
        const char* weaponKey;
        const char* bulletId;
        std::vector<float> yaws;  // degrees off the aim, in firing order
        float spread = 0.0f;      // allowed scatter around each
    };
    const Case cases[] = {
        {"W_N_AR", "B_Pistol", {0.0f}},
        {"W_N_MG", "B_Pistol", {0.0f}},
        {"W_N_RF", "B_Rifle", {0.0f}},
        {"W_N_RV", "B_Pistol", {0.0f}, 6.0f},  // aimed from the muzzle, beside the body, at the hip
        {"W_N_SM", "B_Pistol", {0.0f}, 15.0f},
        {"W_N_SG", "B_ShotGun", {3.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -3.0f}},
        {"W_N_DB", "B_Blade_HitBox", {0.0f}},
    };
    Dunvarra::Battle::Unit& enemy = QuietEnemy({0.0f, 0.0f, 6.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponKey);
        ThePlayer().SetLookVector({1.0f, 0.0f, 0.0f});  // the attack itself turns toward the target
        ClearLogs();
        Hold(c.weaponKey).DoBasicAttack(&ThePlayer(), &enemy);
        const std::vector<Fired>& shots = Bullets();
        EXPECT_NEAR(Yaw(ThePlayer().LookVector()), 0.0f, 1e-3f);
        ASSERT_EQ(shots.size(), c.yaws.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].id, c.bulletId);
            EXPECT_NEAR(Yaw(shots[i].look), c.yaws[i], c.spread + 1e-3f) << i;
        }
        ThePlayer().MoveToDest(Vector3(0.0f));
    }
}

TEST_F(BasicAttackTest, ShotgunMiddlePelletKeepsTheFacingUntouched) {
    ThePlayer().SetLookVector({0.3f, 0.0f, 0.7f});
    Hold("W_N_SG").DoBasicAttack(&ThePlayer(), nullptr);
    const std::vector<Fired>& shots = Bullets();
    ASSERT_EQ(shots.size(), 7u);
    EXPECT_EQ(shots[3].look, ThePlayer().LookVector());
}

// Revolver and sub-machine gun fire from the right hand, then the left: 0.2 to the side of the
// aim each, so two shots along +z start 0.4 apart on x.
TEST_F(BasicAttackTest, TwoHandedGunsAlternateHands) {
    struct Case {
        const char* weaponKey;
        std::size_t flashesPerShot;
    };
    for (const Case& c : {Case{"W_N_RV", 1}, Case{"W_N_SM", 0}}) {
        SCOPED_TRACE(c.weaponKey);
        Dunvarra::Battle::BattleWeapon& weapon = Hold(c.weaponKey);
        std::vector<float> sideways;
        for (int shot = 0; shot < 3; ++shot) {
            ClearLogs();
            weapon.DoBasicAttack(&ThePlayer(), nullptr);
            ASSERT_EQ(Bullets().size(), 1u);
            EXPECT_EQ(Only(Effects(), "FX_PistolMuzzle").size(), c.flashesPerShot);
            sideways.push_back(Bullets()[0].position.x - ThePlayer().Skin()->T_GunFire().Position().x);
        }
        EXPECT_NEAR(sideways[0], 0.2f, 1e-4f);
        EXPECT_NEAR(sideways[1], -0.2f, 1e-4f);
        EXPECT_NEAR(sideways[2], 0.2f, 1e-4f);
    }
}

// The blades lunge toward the target before the blow: the full step when the target is far, to
// its reach when it is near, never back; a short step without a target. Bashes alternate.
TEST_F(BasicAttackTest, BladesLungeAndAlternateTheirBash) {
    struct Case {
        float targetZ;  // <= 0: no target
        float movedZ;
    };
    // The blades' battle range is 1.2: a target at 2.0 is reached at 0.8, one at 1.0 is already in reach.
    const Case cases[] = {{6.0f, 1.5f}, {2.0f, 0.8f}, {1.0f, 0.0f}, {0.0f, 0.6f}};
    Dunvarra::Battle::BattleWeapon& blades = Hold("W_N_DB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetZ);
        ThePlayer().MoveToDest(Vector3(0.0f));
        ThePlayer().SetLookVector(Engine::Axis::Forward);
        Dunvarra::Battle::Unit* target = nullptr;
        if (c.targetZ > 0.0f) target = &QuietEnemy({0.0f, 0.0f, c.targetZ});
        blades.DoBasicAttack(&ThePlayer(), target);
        EXPECT_NEAR(PlayerPos().z, c.movedZ, 1e-4f);
        if (target != nullptr) target->DieImmediately();
    }
    std::vector<std::string> bashes;
    for (const Fired& f : Effects())
        if (f.id.rfind("FX_Bash", 0) == 0) bashes.push_back(f.id);
    EXPECT_EQ(bashes, (std::vector<std::string>{"FX_Bash_R", "FX_Bash_L", "FX_Bash_R", "FX_Bash_L"}));
    EXPECT_EQ(Only(Bullets(), "B_Blade_HitBox").size(), 4u);
}

}  // namespace
