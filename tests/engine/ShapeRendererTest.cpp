#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"

using namespace Engine;

namespace {

TEST(ShapeRendererTest, OwnMaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Stone", Color::White());
    auto& a = GameObject::Create("a").AddComponent<ShapeRenderer>(ShapeKind::Box, shared);
    auto& b = GameObject::Create("b").AddComponent<ShapeRenderer>(ShapeKind::Sphere, shared);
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

}  // namespace
