/*
 * Builds the battle layout and checks what combat relies on: which layers collide, where the walls
 * stop a ray, and which nodes are there and active at the start. Each test builds the layout
 * itself, then asks the physics settings, casts rays or walks the returned nodes.
 */
#include <gtest/gtest.h>

#include "content/battle/BattleLayers.h"
#include "content/battle/BattleLayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using namespace Content::Battle;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Vector3;

namespace {

TEST(BattleLayoutTest, LayersAreNamedAndOnlyTheRightSidesTouch) {
    BuildBattleLayout();
    // The lowest accepted index is 1, so a name that resolves to layer 0 fails as well.
    for (const char* name : {"Ground", "Ally", "Enemy", "AllyBullet", "EnemyBullet", "Item"})
        EXPECT_GE(LayerMask::NameToLayer(name), 1) << name;
    struct Pair {
        const char* a;
        const char* b;
        bool touch;
    };
    const Pair pairs[] = {
        {"AllyBullet", "Enemy", true},
        {"AllyBullet", "Ally", false},
        {"EnemyBullet", "Ally", true},
        {"EnemyBullet", "Enemy", false},
        {"AllyBullet", "EnemyBullet", false},
        {"AllyBullet", "Ground", false},
        {"Ally", "Enemy", true},
        {"Enemy", "Enemy", true},
        {"Ally", "Ground", true},
        {"Item", "Ally", true},
        {"Item", "Enemy", false},
        {"Default", "AllyBullet", false},
    };
    // The physics call answers whether a pair is ignored, so it is negated to compare with touch.
    // For AllyBullet and Ally it must return true, which gives false here as the table says.
    for (const Pair& pair : pairs)
        EXPECT_EQ(
            !Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer(pair.a), LayerMask::NameToLayer(pair.b)),
            pair.touch)
            << pair.a << " / " << pair.b;
}

TEST(BattleLayoutTest, WallsStopRaysOnGroundWhileAFlightEndingOnTheFloorDoesNot) {
    BuildBattleLayout();
    // The mask limits the rays to the Ground layer, so colliders on other layers do not affect the
    // results.
    const int ground = LayerMask::GetMask({"Ground"});
    struct Ray {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float distance;
        bool hits;
    };
    // The downward ray starts at height 1 and is 1 long, so it ends exactly at height 0 and must
    // not count as a hit. The last ray stops 0.1 before the right wall.
    const Ray rays[] = {
        {"sideways to the right wall", {0.0f, 0.5f, 20.0f}, {1.0f, 0.0f, 0.0f}, 50.0f, true},
        {"sideways to the left wall", {0.0f, 0.5f, 20.0f}, {-1.0f, 0.0f, 0.0f}, 50.0f, true},
        {"back to the back wall", {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, 100.0f, true},
        {"down the lane", {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 300.0f, false},
        {"down onto the ground plane", {0.0f, 1.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, 1.0f, false},
        {"short of the wall", {0.0f, 0.5f, 20.0f}, {1.0f, 0.0f, 0.0f}, LaneHalfWidth - 0.1f, false},
    };
    for (const Ray& ray : rays) {
        Engine::RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(ray.origin, ray.direction, ray.distance, ground, &hit), ray.hits)
            << ray.what;
        // The side rays start at x = 0, so the distance to either wall is the half width of the
        // lane. The ray to the back wall has no x direction and is left out.
        if (ray.hits && ray.direction.x != 0.0f) {
            EXPECT_NEAR(hit.distance, LaneHalfWidth, 0.01f) << ray.what;
        }
    }
}

TEST(BattleLayoutTest, LayerNodesAreDistinctAndOneBackgroundShowsAtATime) {
    const BattleLayoutNodes nodes = BuildBattleLayout();
    const Engine::Transform* layers[] = {nodes.playerLayer, nodes.enemyLayer,  nodes.bulletLayer,
                                         nodes.itemLayer,   nodes.effectLayer, nodes.groundLayer};
    for (std::size_t i = 0; i < std::size(layers); ++i) {
        ASSERT_NE(layers[i], nullptr);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(layers[i], layers[j]);
    }
    ASSERT_GE(nodes.backGrounds.size(), 2u);
    // The first background is the active one and the others start hidden.
    for (std::size_t i = 0; i < nodes.backGrounds.size(); ++i)
        EXPECT_EQ(nodes.backGrounds[i]->ActiveSelf(), i == 0);
    ASSERT_NE(nodes.portal, nullptr);
    EXPECT_FALSE(nodes.portal->ActiveSelf());
    EXPECT_TRUE(nodes.portal->GetTransform().IsChildOf(*nodes.portalAnchor));
}

}  // namespace
