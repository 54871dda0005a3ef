/*
 * Tests the poses, parent links and sibling order of transforms against values worked out by hand
 * and, for the cached world values, against matrices multiplied out afresh. ExpectNear allows for
 * rounding in the hand-worked poses; the cache test compares exactly, so its own walk has to
 * repeat the same arithmetic. Objects are created straight in the active scene, and the root
 * counts rely on it holding nothing else.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

using namespace Engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, ChildPoseFollowsParentTranslationRotationAndScale) {
    Transform& parent = GameObject::Create("parent").GetTransform();
    Transform& child = GameObject::Create("child", &parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2.0f));
    child.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns forward (+z) into +x; the parent's scale doubles the offset.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    // The same path backwards: (10, 0, -4) lies (0, 0, -4) from the parent. Yaw 90 turns +x into
    // -z, so undoing it gives (4, 0, 0), and dividing by the parent's scale of 2 leaves (2, 0, 0).
    child.SetPosition({10, 0, -4});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTripInEngineOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 200, 5}};
    for (const Vector3& degrees : cases) {
        const Quaternion q = EulerToQuaternion(degrees);
        const Quaternion back = EulerToQuaternion(QuaternionToEuler(q));
        // Different Euler triples can give one rotation, so the quaternions are compared, not the
        // angles. A quaternion and its negative are the same rotation too, hence the absolute
        // value of the dot product, which is 1 for equal rotations.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f)
            << degrees.x << "," << degrees.y << "," << degrees.z;
    }
    ExpectNear(EulerToQuaternion({90, 0, 0}) * Axis::Forward, {0, -1, 0});  // pitch 90 looks down
    ExpectNear(EulerToQuaternion({0, 0, 90}) * Axis::Right, {0, 1, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseAndMovesBetweenRootsAndChildren) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetPosition({5, 0, 0});
    b.GetTransform().SetEulerAngles({0, 45, 0});
    a.GetTransform().SetParent(&b.GetTransform());
    ExpectNear(a.GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1);
    EXPECT_EQ(b.GetTransform().Find("a"), &a.GetTransform());
    a.GetTransform().SetParent(nullptr);
    ExpectNear(a.GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 2);
    // With b now under a, putting a under b would close a loop, and a walk up the parents would
    // never end; the call leaves a as a root.
    b.GetTransform().SetParent(&a.GetTransform());
    a.GetTransform().SetParent(&b.GetTransform());  // a cycle is refused
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& child = GameObject::Create("child");
    // Reparenting leaves the child's own flag set; it is inactive only through its parent, and
    // Find passes over it for that.
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST(TransformTest, SiblingOrderAndPathLookup) {
    Transform& root = GameObject::Create("root").GetTransform();
    Transform& a = GameObject::Create("a", &root).GetTransform();
    Transform& b = GameObject::Create("b", &root).GetTransform();
    GameObject::Create("leaf", &b);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // From b, a this goes to a, b and back to b, a, so a ends at index 1 again.
    a.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &a);
    EXPECT_NE(root.Find("b/leaf"), nullptr);
    EXPECT_EQ(root.Find("a/leaf"), nullptr);
    EXPECT_EQ(root.GetChild(5), nullptr);
}

// World values are cached; each change anywhere up the chain, read or unread in between, must
// reach every level below, with exactly the values a walk up the chain computes.
TEST(TransformTest, CachedWorldValuesFollowEveryChangeAboveThem) {
    Transform& top = GameObject::Create("top").GetTransform();
    Transform& middle = GameObject::Create("middle", &top).GetTransform();
    Transform& leaf = GameObject::Create("leaf", &middle).GetTransform();
    Transform& other = GameObject::Create("other").GetTransform();
    other.SetPosition({0, 5, 0});
    other.SetEulerAngles({30, 0, 0});
    leaf.SetLocalPosition({0, 0, 1});
    middle.SetLocalPosition({1, 0, 0});
    // The walk: local matrices multiplied from the root down, as the uncached code did.
    const auto walked = [](const Transform& t) {
        std::vector<const Transform*> chain;
        for (const Transform* at = &t; at != nullptr; at = at->Parent())
            chain.insert(chain.begin(), at);
        Matrix4x4 world(1.0f);
        Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
        for (const Transform* at : chain) {
            world =
                world * (glm::translate(Matrix4x4(1.0f), at->LocalPosition()) *
                         glm::mat4_cast(at->LocalRotation()) * glm::scale(Matrix4x4(1.0f), at->LocalScale()));
            // A root's rotation is taken as it is: multiplying by the identity and normalizing
            // could change the last bits and fail the exact comparison below.
            rotation = at->Parent() == nullptr ? at->LocalRotation()
                                               : glm::normalize(rotation * at->LocalRotation());
        }
        return std::pair{world, rotation};
    };
    struct Step {
        const char* label;
        std::function<void()> change;
        bool readMiddle;  // read the level in between first, so its cache is fresh
    };
    const Step steps[] = {
        {"top moves",
         [&] {
             top.SetPosition({3, 0, 0});
         },
         false},
        {"top turns after a read below",
         [&] {
             top.SetEulerAngles({0, 90, 0});
         },
         true},
        {"top scales", [&] { top.SetLocalScale(Vector3(2.0f)); }, true},
        {"middle turns",
         [&] {
             middle.SetLocalEulerAngles({0, 0, 45});
         },
         false},
        {"middle re-parented", [&] { middle.SetParent(&other, false); }, true},
        {"new parent moves",
         [&] {
             other.Translate({0, 1, 0});
         },
         true},
        {"middle becomes a root", [&] { middle.SetParent(nullptr); }, true},
    };
    // The steps build on each other: moving other reaches the leaf only because the step before
    // put middle under it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        (void)leaf.Position();  // every level cached before the change
        if (step.readMiddle) (void)middle.Rotation();
        step.change();
        const auto [world, rotation] = walked(leaf);
        EXPECT_EQ(leaf.LocalToWorldMatrix(), world);
        // The position is expected from the parent's matrix and the local position, the leaf
        // staying under middle throughout; taking it from the leaf's own matrix could round
        // differently.
        EXPECT_EQ(leaf.Position(), Vector3(walked(middle).first * Vector4(leaf.LocalPosition(), 1.0f)));
        EXPECT_EQ(leaf.Rotation(), rotation);
        EXPECT_EQ(leaf.WorldToLocalMatrix(), glm::inverse(world));
    }
}

}  // namespace
