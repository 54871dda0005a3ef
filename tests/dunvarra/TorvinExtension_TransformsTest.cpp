/*
 * Builds small object trees and checks the transform helpers against positions, scales and search
 * results worked out by hand. World and local values are told apart by a moved and scaled parent,
 * and search orders by two objects that share one name at the same depth. The removal tests step
 * frames, because one of the two ways of removing children takes effect only when a frame has run.
 */
#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Transforms.h"
#include "engine/World.h"
#include "support/FrameFixture.h"

using namespace Engine;
namespace TE = Dunvarra::TorvinExtension;

namespace {

TEST(TorvinExtensionTransformsTest, WorldShortcutsWorkThroughAParentAndKeepTheOtherAxes) {
    Transform& parent = GameObject::Create("parent").GetTransform();
    parent.SetPosition({100, 0, 0});
    parent.SetLocalScale(Vector3(2.0f));
    Transform& t = GameObject::Create("t", &parent).GetTransform();
    t.SetLocalPosition({1, 2, 3});
    // The parent sits at x 100 with scale 2, so world x 50 becomes local (50 - 100) / 2 = -25.
    TE::SetX(t, 50);
    EXPECT_FLOAT_EQ(t.Position().x, 50.0f);
    EXPECT_FLOAT_EQ(TE::LocalX(t), -25.0f) << "the world value is mapped through the parent's scale";
    EXPECT_FLOAT_EQ(TE::LocalY(t), 2.0f);
    // World z starts at 2 * 3 = 6, so adding 4 world units gives 10; adding to the local value
    // would give 14.
    TE::AddZ(t, 4);
    EXPECT_FLOAT_EQ(TE::GlobalXYZ(t).z, 10.0f);
    TE::SetLocalY(t, 7);
    EXPECT_EQ(TE::LocalXY0(t), Vector3(-25, 7, 0));
    TE::SetScaleX(t, 3);
    TE::AddScaleX(t, 1);
    EXPECT_EQ(t.LocalScale(), Vector3(4, 1, 1));
    t.SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(TE::LocalDegreeZ(t), 30.0f, 1e-3f);
    TE::Reset(t);
    EXPECT_EQ(t.LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(t.LocalScale(), Vector3(1.0f));
}

TEST(TorvinExtensionTransformsTest, HierarchyLookupsSearchInTheirOwnOrder) {
    Transform& root = GameObject::Create("root").GetTransform();
    Transform& a = GameObject::Create("a", &root).GetTransform();
    Transform& deepTarget = GameObject::Create("target", &a).GetTransform();
    Transform& b = GameObject::Create("b", &root).GetTransform();
    Transform& directTarget = GameObject::Create("target", &b).GetTransform();
    EXPECT_EQ(TE::GetChild1Depth(root), &a);
    EXPECT_EQ(TE::GetChild1Depth(root, "b"), &b);
    // Both targets are grandchildren of the root, one level too deep for this lookup.
    EXPECT_EQ(TE::GetChild1Depth(root, "target"), nullptr);
    EXPECT_EQ(TE::GetChild(root, "target"), &deepTarget) << "depth-first reaches a's child before b's";
    // The search starts with the transform it is given, so a root can find itself by name.
    EXPECT_EQ(TE::GetChild(root, "root"), &root);
    EXPECT_EQ(TE::FindDeepChild(b, "target"), &directTarget);
    EXPECT_EQ(TE::GetChildComponent<Transform>(root, "missing"), nullptr);
    EXPECT_EQ(TE::GetChildren1Depth(root).size(), 2u);
}

class TorvinExtensionDestroyTest : public TestSupport::FrameFixture {};

TEST_F(TorvinExtensionDestroyTest, DeleteWaitsForTheFrameEndAndDestroyIsAtOnce) {
    Transform& root = GameObject::Create("root").GetTransform();
    GameObject::Create("a", &root);
    GameObject::Create("b", &root);
    TE::DeleteChildren(root);
    EXPECT_EQ(root.ChildCount(), 2);
    RunFrame();
    EXPECT_EQ(root.ChildCount(), 0);
    GameObject::Create("c", &root);
    TE::DestroyChildren1Depth(root);
    EXPECT_EQ(root.ChildCount(), 0);
    // Only the root is left in the whole world, which shows that the children were destroyed and
    // not merely detached.
    EXPECT_EQ(World::ObjectCount(), 1);
}

}  // namespace
