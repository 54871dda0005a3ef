/*
 * Builds a wagon and a camp fire through the content builders and checks them as time runs. The
 * tests hang their props under a fresh root object, call the prop, advance the clock with
 * RunSeconds and then read the animator, the child object or the flame's material.
 */
#include <gtest/gtest.h>

#include "content/battle/BattleProps.h"
#include "dunvarra/battle/lane/BattleCampFire.h"
#include "dunvarra/battle/lane/BattleWagon.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleCampFire;
using Dunvarra::Battle::BattleWagon;

class BattlePropsTest : public TestSupport::BattleFixture {
protected:
    Engine::Transform& Root() { return Engine::GameObject::Create("Props").GetTransform(); }
};

// A wagon that has fled neither opens its shop nor shows its stall.
TEST_F(BattlePropsTest, TheWagonOpensAndShowsItsPlaceUnlessItFled) {
    for (const bool fled : {false, true}) {
        // A new wagon for each case, so the flee flag and the animator state of the first pass
        // cannot leak into the second.
        BattleWagon& wagon = Content::Battle::BuildBattleWagon(Root(), {});
        Engine::GameObject* place = &wagon.GetTransform().Find("Place")->GetGameObject();
        const Engine::Animator* anim = wagon.GetGameObject().GetComponent<Engine::Animator>();
        wagon.SetIsFlee(fled);
        wagon.OpenShop();
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"), !fled) << fled;
        wagon.WaitAndShowPlace();
        // 1.9 s stops just short of the 2 s delay and the further 0.2 s makes 2.1 s, so the two
        // checks bracket the moment the stall appears.
        RunSeconds(1.9);
        EXPECT_FALSE(place->ActiveSelf()) << "2 s later";
        RunSeconds(0.2);
        EXPECT_EQ(place->ActiveSelf(), !fled) << fled;
        wagon.CloseShop();
        // Closing is ignored after fleeing as well: the animator must be in Close exactly when
        // fled is false.
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("Close"), !fled) << fled;
    }
}

// The flame fades between alpha 0.25 and 0.8 over a second; a new fade takes over from one running.
TEST_F(BattlePropsTest, TheCampFireBrightensAndDims) {
    BattleCampFire& fire = Content::Battle::BuildBattleCampFire(Root(), {});
    const Engine::ShapeRenderer* flame =
        fire.GetTransform().Find("Flame")->GetGameObject().GetComponent<Engine::ShapeRenderer>();
    // Asks the renderer for its material at every call, so the value read after a fade is not an
    // old copy.
    const auto alpha = [flame] { return flame->SharedMaterial()->GetColor().a; };
    EXPECT_FLOAT_EQ(alpha(), BattleCampFire::DimAlpha);
    fire.LightUpFire();
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(alpha(), BattleCampFire::BrightAlpha);
    fire.LightDownFire();
    // The dimming has used half its time when the brightening starts. After another 1.1 s both
    // would have run out, so a dimming left alive could show up in the alpha.
    RunSeconds(0.5);
    fire.LightUpFire();
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(alpha(), BattleCampFire::BrightAlpha) << "the later fade wins";
    EXPECT_FALSE(fire.VisibleFightHud());
    fire.SetVisibleFightHud(true);
    EXPECT_TRUE(fire.VisibleFightHud());
}

}  // namespace
