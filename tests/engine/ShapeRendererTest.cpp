#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"

using namespace Engine;

namespace {

TEST(ShapeRendererTest, OwnMaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Stone", Color::White());
    auto& a = GameObject::Create("a").AddComponent<ShapeRenderer>(ShapeKind::Box, shared);
    auto& b = GameObject::Create("b").AddComponent<ShapeRenderer>(ShapeKind::Sphere, shared);
    // This call makes the copy and also assigns it to the renderer, so the colour change below
    // reaches neither the shared material nor renderer b.
    const std::shared_ptr<Material> own = a.GetMaterial();
    own->SetColor(Color::Red());
    EXPECT_EQ(a.GetMaterial(), own);  // copied once
    EXPECT_EQ(a.SharedMaterial(), own);
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_EQ(own->Name(), "Stone");
    a.SetSharedMaterial(shared);
    EXPECT_NE(a.GetMaterial(), shared);  // a new shared material is copied again on use
}

// Drawing needs both an enabled renderer and an active hierarchy: the child is hidden through its
// parent, kept through its own flag.
TEST(ShapeRendererTest, RegistryForgetsDestroyedRenderersAndDrawsOnlyVisibleOnes) {
    GameObject& parent = GameObject::Create("parent");
    auto& kept = GameObject::Create("kept").AddComponent<ShapeRenderer>(ShapeKind::Plane);
    auto& child = GameObject::Create("child", &parent.GetTransform()).AddComponent<ShapeRenderer>();
    EXPECT_EQ(kept.Size(), Vector3(10, 0, 10));
    EXPECT_TRUE(child.IsDrawn());
    parent.SetActive(false);
    EXPECT_FALSE(child.IsDrawn());
    kept.SetEnabled(false);
    EXPECT_FALSE(kept.IsDrawn());
    DestroyImmediate(&parent);
    // A disabled renderer stays registered, while the child left together with its destroyed
    // parent.
    EXPECT_EQ(ShapeRenderer::All(), (std::vector<ShapeRenderer*>{&kept}));
}

// Removals in the middle, then more shapes, then removals again: each removal must find its own
// place, also after the list closed up and moved everything behind the first gap.
TEST(ShapeRendererTest, RegistryKeepsCreationOrderThroughRemovalsAndAdditions) {
    std::vector<GameObject*> objects;
    std::vector<ShapeRenderer*> shapes;
    const auto add = [&](const char* name) {
        objects.push_back(&GameObject::Create(name));
        shapes.push_back(&objects.back()->AddComponent<ShapeRenderer>());
    };
    for (const char* name : {"a", "b", "c", "d"})
        add(name);
    DestroyImmediate(objects[1]);
    DestroyImmediate(objects[2]);
    add("e");
    EXPECT_EQ(ShapeRenderer::All(), (std::vector<ShapeRenderer*>{shapes[0], shapes[3], shapes[4]}));
    DestroyImmediate(objects[3]);  // its place changed when the list closed up
    add("f");
    DestroyImmediate(objects[0]);
    EXPECT_EQ(ShapeRenderer::All(), (std::vector<ShapeRenderer*>{shapes[4], shapes[5]}));
}

// The draw scale grows the picture about the pivot, turned and moved as the pivot may be, and
// leaves every transform alone; without a pivot (or once it is gone) the shape draws as placed.
TEST(ShapeRendererTest, DrawScaleGrowsThePictureAboutThePivotAndMovesNoTransform) {
    GameObject& pivot = GameObject::Create("pivot");
    pivot.GetTransform().SetPosition({4.0f, 0.0f, -2.0f});
    pivot.GetTransform().SetRotation(EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    pivot.GetTransform().SetLocalScale(Vector3(1.5f));
    GameObject& part = GameObject::Create("part", &pivot.GetTransform());
    part.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.5f});
    auto& shape = part.AddComponent<ShapeRenderer>();
    const Matrix4x4 placed = part.GetTransform().LocalToWorldMatrix();
    EXPECT_EQ(shape.DrawMatrix(), placed);

    shape.SetDrawScale(&pivot.GetTransform(), 1.2f);
    const Matrix4x4 drawn = shape.DrawMatrix();
    const Vector3 centre = pivot.GetTransform().Position();
    for (const Vector3 local : {Vector3(0.0f), Vector3(0.5f, -0.5f, 0.5f)}) {
        const Vector3 before(placed * Vector4(local, 1.0f));
        const Vector3 after(drawn * Vector4(local, 1.0f));
        const Vector3 expected = centre + (before - centre) * 1.2f;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(after[axis], expected[axis], 1e-5f) << axis;
    }
    EXPECT_EQ(part.GetTransform().LocalToWorldMatrix(), placed) << "the transform is not moved";

    DestroyImmediate(&pivot);
    GameObject& lone = GameObject::Create("lone");
    GameObject& other = GameObject::Create("other");
    auto& loneShape = lone.AddComponent<ShapeRenderer>();
    loneShape.SetDrawScale(&other.GetTransform(), 2.0f);
    DestroyImmediate(&other);
    EXPECT_EQ(loneShape.DrawMatrix(), lone.GetTransform().LocalToWorldMatrix()) << "a pivot that is gone";
}

}  // namespace
